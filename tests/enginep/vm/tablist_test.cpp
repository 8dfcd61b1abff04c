// TABLIST run by the machine over hand-built tables: the three forms, their keys, labels, column
// positions and metadata, and the errors of lists it cannot build.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../output/test_variable.h"
#include "list_support.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vorengine/arealist_metadata.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"

namespace {

using vortest::Cell;
using vortest::TestVariable;
using N = std::monostate;

// An area entity whose code and label columns the test gives.
class AreaEntity : public TVorEntityInternal {
 public:
  AreaEntity() : TVorEntityInternal(nullptr) { setName("Area"); }
  // Openings and closings are counted rather than kept as a flag, so that a test can check that
  // they balance after the run.
  void open() override { ++opens; }
  void close() override { ++closes; }
  // Throws unless the entity is open at that moment, which proves that the list opens it before
  // reading. Each accepted request is recorded. The one name "area@cmpcode" returns the codes, and
  // any other name returns the labels.
  std::vector<std::string> columnAsString(const std::string& column) override {
    if (!opens || opens == closes) throw vor::exception("not open");
    asked.push_back(column);
    return column == "area@cmpcode" ? codes : labels;
  }
  std::vector<std::string> codes;
  std::vector<std::string> labels;
  std::vector<std::string> asked;
  int opens = 0;
  int closes = 0;
};

// A table over the given variables, tallied from rows of values (one per variable); an average
// table averages the last value of each row, keying its levels as the machine does for a real
// averaged variable.
std::unique_ptr<TVorOutputInternal> table(const std::string& name, std::vector<TestVariable*> variables,
                                          const std::vector<std::vector<double>>& rows,
                                          TestVariable* averaged = nullptr) {
  // The class is chosen at construction, because the averaging output takes its averaged variable
  // there. The caller owns the output but the variables stay outside it, so they have to outlive
  // it.
  std::unique_ptr<TVorOutputInternal> output(averaged != nullptr ? new TVorOutputInternalAvg(nullptr, averaged)
                                                                 : new TVorOutputInternal(nullptr));
  output->setName(name);
  output->setMethod(averaged != nullptr ? TABLE_METHOD_AVERAGE : TABLE_METHOD_FREQUENCY);
  output->setDimension(static_cast<int>(variables.size()));
  for (TestVariable* v : variables) output->addVariable(v);
  output->buildCells();
  for (const auto& row : rows) {
    // Each row needs at least one value per variable. An average row carries one more at its end:
    // {1, 5, 1.5} over D and Q sets D to 1, Q to 5 and the averaged variable to 1.5.
    for (std::size_t i = 0; i < variables.size(); ++i) variables[i]->set(row[i]);
    if (averaged != nullptr) {
      averaged->set(row.back());
      output->distribution()->addReal();
    } else {
      output->distribution()->add();
    }
  }
  return output;
}

// Prepares the list as a TABLIST output over the inputs and runs the instruction on it. The inputs
// are passed as plain pointers and remain the test's own. An exception passes through to the
// caller, who still holds the list and can inspect it.
void tablist(TVorOutputInternal& list, std::vector<TVorOutputInternal*> inputs, TVorEntity* area = nullptr) {
  list.setName("l");
  list.setType(OUTPUT_TYPE_TABLIST);
  list.setMethod(TABLE_METHOD_TABLIST);
  list.listEntity = area;
  list.listedOutputs.assign(inputs.begin(), inputs.end());
  vortest::runInstruction("TABLIST", &list);
}

// Returns its argument unchanged. It gives a braced list the type of a row, so that nested braces
// inside Rows{...} are not read as something else.
std::vector<Cell> row(std::vector<Cell> cells) { return cells; }

// A field without a metadata object counts as not having the key.
bool hasKey(TVorDatasetField& field, const std::string& key) {
  return field.metadata() != nullptr && field.metadata()->hasValue(key);
}

// A fresh set for each test, so labels given in one do not reach another. Declare it before the
// tables, which keep pointers to its members.
struct Variables {
  TestVariable d{"D", VAR_TYPE_INTEGER};
  TestVariable r{"R", VAR_TYPE_INTEGER};
  TestVariable q{"Q", VAR_TYPE_INTEGER};
  TestVariable s{"S", VAR_TYPE_STRING};
  TestVariable x{"X", VAR_TYPE_REAL};
};

// Tables without dimensions become one column each, named after the table, and their totals share
// a single row.
TEST(Tablist, ScalarFormListsTotals) {
  std::unique_ptr<TVorOutputInternal> two(TVorOutputInternal::makeScalarOutput(nullptr, 2));
  std::unique_ptr<TVorOutputInternal> ten(TVorOutputInternal::makeScalarOutput(nullptr, 10.5));
  two->setName("two");
  ten->setName("ten");
  TVorOutputInternal list(nullptr);
  tablist(list, {two.get(), ten.get()});
  TVorDataset* dataset = list.dataset();
  EXPECT_EQ(vortest::fieldNames(dataset), (std::vector<std::string>{"two", "ten"}));
  EXPECT_EQ(vortest::rowsOf(dataset), (vortest::Rows{row({2.0, 10.5})}));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(dataset->field(i)->type(), VAR_TYPE_REAL);
    EXPECT_EQ(dataset->field(i)->description(), "group");
    EXPECT_EQ(dataset->field(i)->fieldType(), 2);
  }
  // The run itself empties the list of inputs, also when it succeeds.
  EXPECT_TRUE(list.listedOutputs.empty());
}

TEST(Tablist, OneDimensionFormWithoutAreaEntity) {
  Variables v;
  // Tallied counts: a has 2 cases at key 1 and 1 at key 2, while b has 1 each at keys 1 and 3.
  auto a = table("a", {&v.d}, {{1}, {1}, {2}});
  auto b = table("b", {&v.d}, {{1}, {3}});
  a->options().decimals = 2;
  // A title becomes the column's label, while the field keeps the table's name. Table a has no
  // title, so its name serves as the label too.
  b->options().title = "Bee";
  TVorOutputInternal list(nullptr);
  tablist(list, {a.get(), b.get()});
  TVorDataset* dataset = list.dataset();
  // No value labels: no label column, the first table is the second field.
  EXPECT_EQ(vortest::fieldNames(dataset), (std::vector<std::string>{"D", "a", "b"}));
  // The first table decides the rows. Key 2 is missing from b and gives null, and key 3, found
  // only in b, gets no row.
  EXPECT_EQ(vortest::rowsOf(dataset), (vortest::Rows{row({1.0, 2.0, 1.0}), row({2.0, 1.0, N{}})}));
  auto key = dataset->field(0);
  EXPECT_EQ(key->label(), "D value");
  EXPECT_EQ(key->type(), VAR_TYPE_INTEGER);
  EXPECT_EQ(key->fieldType(), 3);
  ASSERT_TRUE(hasKey(*key, "arealist.variable"));
  // The metadata holds an untyped pointer, so the expected address is first converted to
  // TVorVariable*; the address of the derived object could differ from that of its base.
  EXPECT_EQ(std::get<void*>(key->metadata()->value("arealist.variable")),
            static_cast<void*>(static_cast<TVorVariable*>(&v.d)));
  auto first = dataset->field(1);
  auto second = dataset->field(2);
  EXPECT_EQ(first->label(), "a");
  EXPECT_EQ(second->label(), "Bee");
  EXPECT_EQ(first->type(), VAR_TYPE_INTEGER);
  EXPECT_EQ(first->fieldType(), 3);
  // Decimals travel in the metadata, only where the table has them; nothing points at the table.
  ASSERT_TRUE(hasKey(*first, vor::kArealistDecimalsKey));
  EXPECT_EQ(std::get<std::int64_t>(first->metadata()->value(vor::kArealistDecimalsKey)), 2);
  EXPECT_FALSE(first->metadata()->hasValue("arealist.output"));
  EXPECT_FALSE(hasKey(*second, vor::kArealistDecimalsKey));
  // Both tables are over D, yet it is listed once.
  EXPECT_EQ(list.variables(), (std::vector<TVorVariable*>{&v.d}));
  EXPECT_TRUE(list.listedOutputs.empty());
}

TEST(Tablist, OneDimensionFormLabelsItsKeys) {
  Variables v;
  v.d.setLabel("Dee");
  v.d.setValueLabels({{"1", "one"}, {"2", "two"}});
  v.s.setValueLabels({{"x", "ex"}});
  // Key 7 has no value label on purpose: it must give an empty text in the label column, not a
  // null.
  auto a = table("a", {&v.d}, {{1}, {2}, {7}});
  // Built without rows because table() sets only numbers; the text values are set and tallied by
  // hand below.
  auto t = table("t", {&v.s}, {});
  v.s.setText("x");
  t->distribution()->addString();
  v.s.setText("y");
  t->distribution()->addString();
  TVorOutputInternal byCode(nullptr);
  tablist(byCode, {a.get()});
  // Value labels on the row variable add a second column, which moves the first table to the third
  // field.
  EXPECT_EQ(vortest::fieldNames(byCode.dataset()), (std::vector<std::string>{"D", "D_label", "a"}));
  EXPECT_EQ(byCode.dataset()->field(1)->label(), "Dee");
  EXPECT_EQ(vortest::rowsOf(byCode.dataset()),
            (vortest::Rows{row({1.0, "one", 1.0}), row({2.0, "two", 1.0}), row({7.0, "", 1.0})}));
  // Text keys find their labels too.
  TVorOutputInternal byText(nullptr);
  tablist(byText, {t.get()});
  EXPECT_EQ(vortest::rowsOf(byText.dataset()), (vortest::Rows{row({"x", "ex", 1.0}), row({"y", "", 1.0})}));
}

TEST(Tablist, AreaEntityCodesConvertToEachTablesKeys) {
  Variables v;
  TestVariable code("CODE", VAR_TYPE_STRING);
  TestVariable name("NAME", VAR_TYPE_STRING);
  code.setLabel("Area code");
  name.setLabel("Area name");
  auto a = table("a", {&v.d}, {{1}, {1}, {2}});
  // Key 1 averages (2.5 + 3.5) / 2 = 3.0. Key 2 does not occur here, so the last area shows null
  // in this column.
  auto avg = table("avg", {&v.d}, {{1, 2.5}, {1, 3.5}}, &v.x);
  AreaEntity area;
  area.setCodeVar(&code);
  area.setLabelVar(&name);
  // A code that is not a number and one beyond any key give nulls; a short label column too.
  area.codes = {"1", "A1", "123456789012", "2"};
  area.labels = {"First", "Second"};
  TVorOutputInternal list(nullptr);
  tablist(list, {a.get(), avg.get()}, &area);
  TVorDataset* dataset = list.dataset();
  // The key columns have fixed names; the entity's code and label variables supply only their
  // labels.
  EXPECT_EQ(vortest::fieldNames(dataset), (std::vector<std::string>{"VORCODE", "VORLABEL", "a", "avg"}));
  EXPECT_EQ(dataset->field(0)->label(), "Area code");
  EXPECT_EQ(dataset->field(0)->description(), "VORGEO");
  EXPECT_EQ(dataset->field(0)->fieldType(), 0);
  EXPECT_EQ(dataset->field(1)->label(), "Area name");
  EXPECT_EQ(dataset->field(1)->fieldType(), 1);
  EXPECT_EQ(dataset->field(3)->type(), VAR_TYPE_REAL);
  // Every area keeps its row, in the entity's order and with its code as text, even if no table
  // has a matching key. The code "1" finds the count 2 in one table and the average 3.0 in the
  // other, although the two key their levels differently.
  EXPECT_EQ(vortest::rowsOf(dataset), (vortest::Rows{row({"1", "First", 2.0, 3.0}), row({"A1", "Second", N{}, N{}}),
                                                     row({"123456789012", N{}, N{}, N{}}), row({"2", N{}, 1.0, N{}})}));
  // Each column is requested once, codes first, and the label column is asked for by the
  // variable's name in lower case.
  EXPECT_EQ(area.asked, (std::vector<std::string>{"area@cmpcode", "name"}));
  // Reading while closed would have thrown, so equal counts here mean the entity was opened and
  // then closed again.
  EXPECT_EQ(area.opens, area.closes);

  // Without a label variable there is no label column.
  AreaEntity bare;
  bare.setCodeVar(&code);
  bare.codes = {"2"};
  TVorOutputInternal unlabelled(nullptr);
  tablist(unlabelled, {a.get()}, &bare);
  EXPECT_EQ(vortest::fieldNames(unlabelled.dataset()), (std::vector<std::string>{"VORCODE", "a"}));
  EXPECT_EQ(vortest::rowsOf(unlabelled.dataset()), (vortest::Rows{row({"2", 1.0})}));
}

// Two-dimension lists: one column counter for all tables, average values keep their decimals and
// rows keyed by the averaged kind still carry the row variable's type.
TEST(Tablist, TwoDimensionFormSharesOneColumnCounter) {
  Variables v;
  // Cell D=1, Q=5 averages 1.5 and 2.0 to 1.75; cell D=3, Q=5 is 4.0.
  auto avg = table("avg", {&v.d, &v.q}, {{1, 5, 1.5}, {1, 5, 2.0}, {3, 5, 4.0}}, &v.x);
  // D=1 has one case at R=10 and two at R=20; D=2 has one at R=10 and none at R=20.
  auto freq = table("freq", {&v.d, &v.r}, {{1, 10}, {1, 20}, {1, 20}, {2, 10}});
  avg->options().decimals = 1;
  TVorOutputInternal list(nullptr);
  tablist(list, {avg.get(), freq.get()});
  TVorDataset* dataset = list.dataset();
  // The row variable has no value labels: the first value column is the second field.
  EXPECT_EQ(vortest::fieldNames(dataset), (std::vector<std::string>{"D", "Q_0", "R_0", "R_1"}));
  EXPECT_EQ(dataset->field(0)->type(), VAR_TYPE_INTEGER);
  EXPECT_EQ(dataset->field(0)->label(), "D value");
  EXPECT_EQ(dataset->field(1)->type(), VAR_TYPE_REAL);
  EXPECT_EQ(dataset->field(2)->type(), VAR_TYPE_INTEGER);
  EXPECT_EQ(dataset->field(0)->description(), "group");
  // Each table's columns are categories of its second variable, grouped by its full name.
  EXPECT_EQ(dataset->field(1)->description(), v.q.fullName());
  EXPECT_EQ(dataset->field(2)->description(), v.r.fullName());
  EXPECT_EQ(dataset->field(3)->description(), v.r.fullName());
  for (int i = 1; i < 4; ++i) EXPECT_EQ(dataset->field(i)->fieldType(), 3);
  EXPECT_EQ(dataset->field(1)->label(), "5");
  EXPECT_EQ(dataset->field(3)->label(), "20");
  EXPECT_TRUE(hasKey(*dataset->field(1), vor::kArealistDecimalsKey));
  EXPECT_FALSE(hasKey(*dataset->field(2), vor::kArealistDecimalsKey));
  // Rows come from the first table, avg, with keys 1 and 3. Key 2 exists only in freq and is left
  // out, and key 3 has no counts in freq, hence its nulls.
  EXPECT_EQ(vortest::rowsOf(dataset), (vortest::Rows{row({1.0, 1.75, 1.0, 2.0}), row({3.0, 4.0, N{}, N{}})}));
  // Here the list's variables are the ones spread over the columns, not the shared row variable.
  EXPECT_EQ(list.variables(), (std::vector<TVorVariable*>{&v.q, &v.r}));

  // Labels are added after the tally and still show up, since the list looks them up when it is
  // built. The same freq table can be listed again because a run leaves its inputs usable.
  v.d.setValueLabels({{"1", "one"}});
  TVorOutputInternal labelled(nullptr);
  tablist(labelled, {freq.get()});
  EXPECT_EQ(vortest::fieldNames(labelled.dataset()), (std::vector<std::string>{"D", "D_label", "R_0", "R_1"}));
  EXPECT_EQ(vortest::rowsOf(labelled.dataset()),
            (vortest::Rows{row({1.0, "one", 1.0, 2.0}), row({2.0, "", 1.0, N{}})}));

  // A value label replaces the number as the column's label, so R_1 reads "twenty" instead of
  // "20".
  v.r.setValueLabels({{"20", "twenty"}});
  TestVariable code("CODE", VAR_TYPE_STRING);
  TestVariable name("NAME", VAR_TYPE_STRING);
  code.setLabel("Area code");
  name.setLabel("Area name");
  AreaEntity area;
  area.setCodeVar(&code);
  area.setLabelVar(&name);
  // Deliberately not in key order, so that rows sorted by key would fail the comparison.
  area.codes = {"2", "3", "1"};
  area.labels = {"Second", "Third", "First"};
  TVorOutputInternal byArea(nullptr);
  // The inputs are in the opposite order from the first list, so the R columns now come before
  // Q_0.
  tablist(byArea, {freq.get(), avg.get()}, &area);
  // An area entity's list keys its rows by the area codes in file order, labelled as the
  // one-dimension form does.
  EXPECT_EQ(vortest::fieldNames(byArea.dataset()),
            (std::vector<std::string>{"VORCODE", "VORLABEL", "R_0", "R_1", "Q_0"}));
  EXPECT_EQ(byArea.dataset()->field(0)->fieldType(), 0);
  EXPECT_EQ(byArea.dataset()->field(1)->fieldType(), 1);
  EXPECT_EQ(byArea.dataset()->field(3)->label(), "twenty");
  // With an area entity the rows no longer depend on the first table: area 3 is absent from freq
  // but still appears, with the average 4.0.
  EXPECT_EQ(vortest::rowsOf(byArea.dataset()),
            (vortest::Rows{row({"2", "Second", 1.0, N{}, N{}}), row({"3", "Third", N{}, N{}, 4.0}),
                           row({"1", "First", 1.0, 2.0, 1.75})}));
}

// Covers an empty list of inputs, a table with too many dimensions, and one- and two-dimension
// tables mixed in both orders.
TEST(Tablist, ListsItCannotBuild) {
  Variables v;
  auto one = table("one", {&v.d}, {{1}});
  auto two = table("two", {&v.d, &v.r}, {{1, 1}});
  auto three = table("three", {&v.d, &v.r, &v.q}, {{1, 1, 1}});
  struct Case {
    // The first input fixes the form of the list, so in a mixed pair the error names the second
    // table and its dimension.
    std::vector<TVorOutputInternal*> inputs;
    const char* error;
  } cases[] = {
      {{}, "invalid vector subscript"},
      {{three.get()}, "Invalid table dimension [3] in TABLIST three"},
      {{one.get(), two.get()}, "TABLIST: Invalid table dimension two: 2"},
      {{two.get(), one.get()}, "TABLIST: Invalid table dimension one: 1"},
  };
  for (const Case& c : cases) {
    // Declared outside the try block so that its state can still be checked after the exception.
    TVorOutputInternal list(nullptr);
    std::string error;
    // If nothing is thrown, error stays empty and the comparison below fails, so a list that is
    // built by mistake is noticed.
    try {
      tablist(list, c.inputs);
    } catch (const vor::exception& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
    // Whatever happened, the list no longer refers to its tables.
    EXPECT_TRUE(list.listedOutputs.empty()) << c.error;
  }
}

}  // namespace
