/*
 * Tallies hand-set records into frequency tables and checks what their cell trees then hold. A
 * table takes pointers to its test variables, so a test puts values or a missing state into the
 * variables, calls tally() to count that record, and changes them for the next one. Results are
 * read back as the full ordered list of cells or by looking up single keys, where $mv$, $na$ and
 * $tot$ stand beside the keys taken from the data. Later tests reset, clone and refill trees to
 * check that old children are not reached again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/config_internal.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "test_variable.h"

namespace {

using vortest::TestVariable;
using V = vor::vor_variant;

// The test installs this before it builds its table and releases it straight after, so the switch
// must be read while the cells are built; the records are tallied without it.
class SwitchedConfig : public TVorConfigImpl {
 public:
  bool tab_mn_as_values() override { return true; }
};

// A frequency table over the given variables with its cell tree built.
struct Table {
  explicit Table(std::vector<TestVariable*> variables) : output(nullptr) {
    output.setDimension(static_cast<int>(variables.size()));
    for (TestVariable* v : variables) output.addVariable(v);
    output.buildCells();
  }
  TVorDistribution* tree() { return output.distribution(); }
  // Tallies the current record as the machine does: by the type of the first dimension.
  void tally() {
    // Only the type of the first dimension picks the entry point; a table without dimensions takes
    // the integer one, and a type other than integer or real goes to addString().
    if (output.dimensions.empty() || output.dimensions[0]->type() == VAR_TYPE_INTEGER) tree()->add();
    else if (output.dimensions[0]->type() == VAR_TYPE_REAL) tree()->addReal();
    else tree()->addString();
  }
  // Every cell as "key key ...=value*" (the star marks cells in a total).
  std::vector<std::string> cells() {
    std::vector<std::string> result;
    tree()->forEachCell([&result](const TVorCellKey& keys, TVorCntSum* cell, bool inTotal) {
      std::string text;
      for (const V& key : keys) text += vor::variant_to_string(key) + " ";
      text += "=" + std::to_string(static_cast<int>(cell->value())) + (inTotal ? "*" : "");
      result.push_back(text);
    });
    return result;
  }
  // Gives -1 both when no node has these keys and when the node is an inner one, so an absent cell
  // can't be mistaken for a count of 0. The cast is valid only after isCell().
  double node(const TVorCellKey& keys) {
    TVorTabDimension* found = tree()->findNode(keys);
    return found != nullptr && found->isCell() ? static_cast<TVorCntSum*>(found)->value() : -1;
  }
  TVorOutputInternal output;
};

TEST(CellTree, WithoutDimensionsOneTotalCell) {
  Table table({});
  table.tally();
  table.tally();
  EXPECT_EQ(table.cells(), (std::vector<std::string>{"$tot$ =2*"}));
  EXPECT_EQ(table.node({}), 2);
}

// The missing record counts in $mv$ alone, so $tot$ is 3 after four records. $na$ is listed even
// at 0, and 3 comes before 12 although 12 was tallied first.
TEST(CellTree, OneDimensionSpecialsFirstThenKeys) {
  TestVariable a("A", VAR_TYPE_INTEGER);
  Table table({&a});
  for (double v : {12.0, 3.0, 3.0}) {
    a.set(v);
    table.tally();
  }
  a.setMissingState();
  table.tally();
  EXPECT_EQ(table.cells(), (std::vector<std::string>{"$mv$ =1*", "$na$ =0*", "$tot$ =3*", "3 =2", "12 =1"}));
  EXPECT_EQ(table.output.cellValue({V(std::int64_t{3})}), 2);
  EXPECT_EQ(table.output.cellValueOrTotal({V("$mv$")}), 1);
  EXPECT_FALSE(table.output.cellValue({V(std::int64_t{4})}));
  EXPECT_THROW(table.tree()->findCell({}), std::out_of_range);
}

TEST(CellTree, MissingAndNotApplicableAsValuesWhenConfigured) {
  vor::installConfig(std::make_shared<SwitchedConfig>());
  TestVariable a("A", VAR_TYPE_INTEGER);
  Table table({&a});
  vor::releaseConfig();
  a.set(9);
  // The missing state leaves the 9 in place, so with the switch on this record counts under key 9
  // and in the total.
  a.setMissingState();
  table.tally();
  a.set(9);
  table.tally();
  EXPECT_EQ(table.cells(), (std::vector<std::string>{"$mv$ =0*", "$na$ =0*", "$tot$ =2*", "9 =2"}));
}

// The expected order is that of the bytes: B (0x42), a, ab, b, then the two-byte letter starting
// with 0xC3.
TEST(CellTree, StringsKeyedByBytesAndNeverMissing) {
  TestVariable s("S", VAR_TYPE_STRING);
  Table table({&s});
  for (const char* text : {"b", "ab", "\xc3\xa9", "B", "a"}) {
    s.setText(text);
    table.tally();
  }
  s.setMissingState();
  table.tally();  // keyed by its text "a" all the same
  EXPECT_EQ(table.cells(), (std::vector<std::string>{"$mv$ =0*", "$na$ =0*", "$tot$ =6*", "B =1", "a =2", "ab =1",
                                                      "b =1", "\xc3\xa9 =1"}));
}

TEST(CellTree, IntegerAndRealKeysDiffer) {
  TestVariable r("R", VAR_TYPE_REAL);
  Table table({&r});
  r.set(5.0);
  table.tally();
  EXPECT_EQ(table.tree()->findCell({V(std::int64_t{5})}), nullptr);
  ASSERT_NE(table.tree()->findCell({V(5.0)}), nullptr);
  // NaN has no place among ordered keys: it is counted as missing.
  r.set(std::numeric_limits<double>::quiet_NaN());
  table.tally();
  EXPECT_EQ(table.node({V("$mv$")}), 1);
}

TEST(CellTree, TwoDimensionsLookups) {
  TestVariable a("A", VAR_TYPE_INTEGER);
  TestVariable b("B", VAR_TYPE_INTEGER);
  Table table({&a, &b});
  const std::vector<std::pair<double, double>> records = {{7, 5}, {7, 15}, {8, 5}, {1, 5}};
  for (auto [x, y] : records) {
    a.set(x);
    b.set(y);
    table.tally();
  }
  a.setNotApplicableState();
  b.set(5);
  table.tally();  // reaches $na$ of A only, no total of A

  EXPECT_EQ(table.node({V("$tot$")}), 4);
  EXPECT_EQ(table.node({V("$tot$"), V(std::int64_t{5})}), 3);
  // A key list shorter than the tree ends at the total over the rest: 7 has the records with B 5
  // and 15, so 2.
  EXPECT_EQ(table.node({V(std::int64_t{7})}), 2);
  EXPECT_EQ(table.node({V("$na$"), V(std::int64_t{5})}), 1);
  EXPECT_EQ(table.node({V(std::int64_t{7}), V(std::int64_t{15})}), 1);
  // findCell() returns nothing for keys through $tot$, though findNode() has just reached that
  // cell and its count of 3.
  EXPECT_EQ(table.tree()->findCell({V("$tot$"), V(std::int64_t{5})}), nullptr);
  EXPECT_EQ(table.tree()->findNode({V(std::int64_t{99})}), nullptr);
  TVorTabDimension* rootTotal = table.tree()->findNode({});
  ASSERT_NE(rootTotal, nullptr);
  EXPECT_FALSE(rootTotal->isCell());
}

// In each of the three dimensions the record goes to its own key and to $tot$, so it lands in 2 *
// 2 * 2 = 8 cells.
TEST(CellTree, OneRecordReachesTwoToTheDCounters) {
  TestVariable a("A", VAR_TYPE_INTEGER), b("B", VAR_TYPE_REAL), c("C", VAR_TYPE_STRING);
  Table table({&a, &b, &c});
  a.set(1);
  b.set(2.5);
  c.setText("x");
  table.tally();
  int reached = 0;
  table.tree()->forEachCell([&reached](const TVorCellKey& keys, TVorCntSum* cell, bool) {
    EXPECT_EQ(keys.size(), 3u);
    reached += static_cast<int>(cell->value());
  });
  EXPECT_EQ(reached, 8);
}

TEST(CellTree, CloneResetAndIndex) {
  TestVariable a("A", VAR_TYPE_INTEGER);
  TestVariable b("B", VAR_TYPE_INTEGER);
  Table table({&a, &b});
  for (int i = 0; i < 200; ++i) {
    a.set(i % 13);
    b.set(i % 7);
    table.tally();
  }
  const std::vector<std::string> before = table.cells();
  std::unique_ptr<TVorDistribution> copy(static_cast<TVorDistribution*>(table.tree()->clone()));
  table.tree()->reset();
  for (const std::string& cell : table.cells()) EXPECT_EQ(cell.back(), '*') << "only totals survive a reset";
  // The clone is independent, and its index of 0..9 agrees with its map: tallying reuses children.
  a.set(3);
  b.set(4);
  // The pair 3, 4 was tallied at i = 81 and i = 172, so the clone already has a cell for it and
  // the number of cells stays the same.
  copy->add();
  TVorCntSum* cell = copy->findCell({V(std::int64_t{3}), V(std::int64_t{4})});
  ASSERT_NE(cell, nullptr);
  TVorOutputInternal* owner = copy->output();
  EXPECT_EQ(owner, &table.output);
  size_t count = 0;
  copy->forEachCell([&count](const TVorCellKey&, TVorCntSum*, bool) { ++count; });
  EXPECT_EQ(count, before.size());
  // The original starts again from the reset: its cell holds 1, whatever was added to the clone.
  table.tally();
  EXPECT_EQ(table.output.cellValue({V(std::int64_t{3}), V(std::int64_t{4})}), 1);
}

TEST(CellTree, LargeTreeBuiltClonedResetAndFreed) {
  TestVariable a("A", VAR_TYPE_INTEGER), b("B", VAR_TYPE_REAL), c("C", VAR_TYPE_STRING);
  Table table({&a, &b, &c});
  for (int i = 0; i < 60000; ++i) {
    a.set(i % 997);
    b.set((i % 41) * 0.5);
    c.setText(std::to_string(i % 3));
    if (i % 101 == 0) b.setMissingState();
    table.tally();
  }
  // Multiples of 101 below 60000 run from 0 to 59994, which makes 595 records with B missing; they
  // stay out of the $tot$ of B.
  EXPECT_EQ(table.node({V("$tot$"), V("$tot$"), V("$tot$")}), 60000 - 595);
  std::unique_ptr<TVorTabDimension> copy(table.tree()->clone());
  table.tree()->reset();
  EXPECT_EQ(table.node({V("$tot$"), V("$tot$"), V("$tot$")}), 0);
  auto* tree = static_cast<TVorDistribution*>(copy.get());
  TVorTabDimension* total = tree->findNode({V("$tot$"), V("$mv$"), V("$tot$")});
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(static_cast<TVorCntSum*>(total)->value(), 595);
}

}  // namespace

// Repeated text keys and integer keys around the directly indexed range reach the same child as
// a map lookup, also across a reset that frees the children.
TEST(CellTree, RepeatedKeysAndIndexEdgesAcrossAReset) {
  TestVariable s("S", VAR_TYPE_STRING);
  TestVariable i("I", VAR_TYPE_INTEGER);
  Table texts({&s});
  Table integers({&i});
  // Both rounds expect the same counts, so the reset must also drop whatever way to the old
  // children the tree remembers.
  for (int round = 0; round < 2; ++round) {
    for (const char* text : {"x", "x", "y", "x", "y", "y"}) {
      s.setText(text);
      texts.tally();
    }
    for (const std::int64_t value : {-1, 0, 1023, 1024, 5000, 1023, -1, 0}) {
      i.set(static_cast<double>(value));
      integers.tally();
    }
    EXPECT_EQ(texts.cells(), (std::vector<std::string>{"$mv$ =0*", "$na$ =0*", "$tot$ =6*", "x =3", "y =3"}));
    EXPECT_EQ(integers.cells(), (std::vector<std::string>{"$mv$ =0*", "$na$ =0*", "$tot$ =8*", "-1 =2", "0 =2",
                                                         "1023 =2", "1024 =1", "5000 =1"}));
    texts.tree()->reset();
    integers.tree()->reset();
  }
}

// A text variable that counts its text changes, as the record-file kinds do: its level reuses the
// last child while the count stands, and must still find the right child when the text returns to
// an earlier value, at the first level, below another level, and after a reset.
class CountingText : public TestVariable {
 public:
  explicit CountingText(const std::string& name) : TestVariable(name, VAR_TYPE_STRING) { countTextChanges(); }
  // Each call counts as a change, even with the same text: the second x in a row must still find
  // the child of the first.
  void setString(const char* value) override {
    TestVariable::setString(value);
    textChanged();
  }
};

TEST(CellTree, CountedTextKeysThatChangeBack) {
  CountingText s("S");
  TestVariable a("A", VAR_TYPE_INTEGER);
  Table first({&s});
  Table second({&a, &s});
  for (int round = 0; round < 2; ++round) {
    int n = 0;
    // Under A = 0 the texts arrive as x, y, y, z and under A = 1 as x, x, y, x, so a child
    // remembered in one branch must not serve the other.
    for (const char* text : {"x", "x", "y", "x", "y", "y", "z", "x"}) {
      s.setString(text);
      a.set(n++ % 2);
      first.tally();
      second.tally();
    }
    EXPECT_EQ(first.cells(),
              (std::vector<std::string>{"$mv$ =0*", "$na$ =0*", "$tot$ =8*", "x =4", "y =3", "z =1"}));
    // A: 0 1 0 1 0 1 0 1
    EXPECT_EQ(second.node({V(std::int64_t{0}), V(std::string("x"))}), 1);
    EXPECT_EQ(second.node({V(std::int64_t{1}), V(std::string("x"))}), 3);
    EXPECT_EQ(second.node({V(std::int64_t{0}), V(std::string("y"))}), 2);
    EXPECT_EQ(second.node({V(std::int64_t{1}), V(std::string("y"))}), 1);
    EXPECT_EQ(second.node({V(std::int64_t{0}), V(std::string("z"))}), 1);
    first.tree()->reset();
    second.tree()->reset();
  }
}
