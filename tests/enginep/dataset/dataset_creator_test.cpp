/*
 * Fills table outputs by hand and checks the dataset made from their cells. A test sets its
 * variables' current values, adds them to the output's distribution, and reads the result back as
 * text through a helper that finishes the output first. Weights and tallies are set before the
 * cells are built, and values are added only afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../output/test_variable.h"
#include "dataset/dataset_creator.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vorengine/dataset.h"
#include "vorengine/exception.h"

namespace {

using vortest::TestVariable;
using V = vor::vor_variant;

// The fixed text on the normal path makes a comparison with an expected message fail when nothing
// is thrown.
std::string failure(const std::function<void()>& call) {
  try {
    call();
  } catch (std::exception& e) {
    return e.what();
  }
  return "no exception";
}

// The built dataset as lines of "field|field|...", nulls as "-", after a header of field names.
std::vector<std::string> rows(TVorOutputInternal& output) {
  output.finish(nullptr);
  TVorDataset* dataset = output.dataset();
  std::vector<std::string> lines;
  std::string header;
  for (size_t i = 0; i < dataset->fieldCount(); ++i)
    header += (i ? "|" : "") + dataset->field(static_cast<int>(i))->name();
  lines.push_back(header);
  dataset->rewind();
  while (dataset->next()) {
    std::string line;
    for (size_t i = 0; i < dataset->fieldCount(); ++i) {
      auto field = dataset->field(static_cast<int>(i));
      // Nulls need their own branch, because asString gives the text "null" for them, which a
      // string cell could hold as well.
      line += (i ? "|" : "") + (field->isNull() ? std::string("-") : field->asString());
    }
    lines.push_back(line);
  }
  return lines;
}

// Takes the dimension from the number of variables, so the two agree unless a test changes one
// later. The output reads the variables through their pointers at each add, so they must outlive
// it. Building the cells is left to the test, which may set a weight or tally first.
struct Frequency {
  explicit Frequency(std::vector<TestVariable*> variables) : output(nullptr) {
    output.setName("F");
    output.setDimension(static_cast<int>(variables.size()));
    for (TestVariable* v : variables) output.addVariable(v);
  }
  TVorOutputInternal output;
};

TEST(DatasetCreator, OneDimensionFrequency) {
  TestVariable sex("SEX", VAR_TYPE_INTEGER);
  sex.setLabel("Sex");
  sex.addValueLabel("1", "Male");
  Frequency table({&sex});
  table.output.buildCells();
  sex.set(1);
  for (int i = 0; i < 10; ++i) table.output.distribution()->add();
  sex.set(2);
  table.output.distribution()->add();
  // The eleven adds leave 10 in category 1, 1 in category 2 and 11 in the total. Zeroing category
  // 2 and lowering the total to 10 leaves a cell that exists but counts 0, and such a cell gets no
  // row.
  table.output.distribution()->findCell({V(std::int64_t{2})})->setValue(0);
  static_cast<TVorCntSum*>(table.output.distribution()->findNode({}))->setValue(10);

  EXPECT_EQ(rows(table.output), (std::vector<std::string>{"SEX1_value|SEX1_label|SEX1_mask|value",
                                                          "-|__tot__|1|10", "1|Male|0|10"}));
  TVorDataset* dataset = table.output.dataset();
  EXPECT_EQ(dataset->field(2)->label(), "SEX1 mask");
  EXPECT_EQ(dataset->field(1)->label(), "Sex");
  EXPECT_EQ(dataset->field(0)->fieldType(), 3);
  EXPECT_EQ(dataset->field(3)->type(), VAR_TYPE_INTEGER);
  // Only the regular rows count as distinct values.
  EXPECT_EQ(dataset->distinctValues(0), (std::vector<V>{V(std::int64_t{1})}));
}

TEST(DatasetCreator, OperationCellsKeepZeroRowsAndSkipNaN) {
  // A sum, minimum or average of 0 is a result, weighted or not: its row must stay.
  for (const bool weighted : {false, true}) {
    SCOPED_TRACE(weighted ? "weighted" : "unweighted");
    TestVariable x("X", VAR_TYPE_REAL), a("A", VAR_TYPE_INTEGER);
    TVorOutputInternalAvg output(nullptr, &x);
    output.setName("S");
    output.setType(OUTPUT_TYPE_TABOP);
    output.setMethod(TABLE_METHOD_SUM);
    output.setDimension(1);
    output.addVariable(&a);
    if (weighted) {
      // The weight is given as text and as a number. With 2.0 the sum 4 becomes 8, while 0 stays
      // 0.
      output.setWeight(std::string("2"));
      output.weightConstant = 2.0;
    }
    output.buildCells();
    for (auto [category, value] : std::vector<std::pair<int, double>>{{1, 4}, {2, 0}}) {
      a.set(category);
      x.set(value);
      output.distribution()->add();
    }
    // "$mv$" and "$na$" never saw a value: NaN, no rows.
    const std::string four = weighted ? "8.000000" : "4.000000";
    EXPECT_EQ(rows(output), (std::vector<std::string>{"A1_value|A1_label|A1_mask|value", "-|__tot__|1|" + four,
                                                      "1|1|0|" + four, "2|2|0|0.000000"}));
    output.setType(OUTPUT_TYPE_TABLE);  // so that the output deletes its tree
  }
}

// Without a tally the value column is an integer although the weights are real, so 2.5 gives 3 and
// -2.5 gives -3, where truncation would give 2 and -2. With a real tally the fractions stay.
TEST(DatasetCreator, ValuesRoundHalvesAwayFromZeroForIntegerOutputs) {
  TestVariable a("A", VAR_TYPE_REAL), w("W", VAR_TYPE_REAL), t("T", VAR_TYPE_REAL);
  for (const bool realTally : {false, true}) {
    Frequency table({&a});
    table.output.setWeight("W");
    table.output.weightVariable = &w;
    if (realTally) {
      table.output.setTally("T");
      table.output.tallyVariable = &t;
      t.set(1);
    }
    table.output.buildCells();
    for (auto [category, weight] : std::vector<std::pair<double, double>>{{2.5, 2.5}, {12, -2.5}}) {
      a.set(category);
      w.set(weight);
      table.output.distribution()->addReal();
    }
    const std::vector<std::string> expected =
        realTally ? std::vector<std::string>{"A1_value|A1_label|A1_mask|value", "2.500000|2.500000|0|2.500000",
                                             "12.000000|12.000000|0|-2.500000"}
                  : std::vector<std::string>{"A1_value|A1_label|A1_mask|value", "2.500000|2.500000|0|3",
                                             "12.000000|12.000000|0|-3"};
    // The total is 0 and gives no row.
    EXPECT_EQ(rows(table.output), expected) << realTally;
  }
}

// The position number in the field names keeps the two uses of AGE apart. One add fills four
// cells: total or 12 in each dimension, totals first.
TEST(DatasetCreator, SameVariableInTwoDimensions) {
  TestVariable age("AGE", VAR_TYPE_INTEGER);
  Frequency table({&age, &age});
  table.output.buildCells();
  age.set(12);
  table.output.distribution()->add();
  const auto lines = rows(table.output);
  EXPECT_EQ(lines.front(), "AGE1_value|AGE1_label|AGE1_mask|AGE2_value|AGE2_label|AGE2_mask|value");
  EXPECT_EQ(lines, (std::vector<std::string>{lines.front(), "-|__tot__|1|-|__tot__|1|1", "-|__tot__|1|12|12|0|1",
                                             "12|12|0|-|__tot__|1|1", "12|12|0|12|12|0|1"}));
}

TEST(DatasetCreator, Failures) {
  TestVariable s("S", VAR_TYPE_INTEGER);
  Frequency table({&s});
  table.output.buildCells();
  s.set(3);
  table.output.distribution()->add();
  // The type changes only after the cell for 3 exists, so the failure comes from making the
  // dataset, not from building or filling cells.
  s.setType(VAR_TYPE_STRING);
  EXPECT_EQ(failure([&] { table.output.distribution()->toDataset(); }), "Invalid 0 column type for variable S(string)");

  TestVariable a("A", VAR_TYPE_INTEGER);
  Frequency mismatch({&a});
  mismatch.output.buildCells();
  // The cells were built for one dimension, so claiming two makes the conversion throw, and the
  // dataset is left without any fields.
  mismatch.output.setDimension(2);
  EXPECT_THROW(mismatch.output.distribution()->toDataset(), vor::exception);
  EXPECT_EQ(mismatch.output.dataset()->fieldCount(), 0u);
}

}  // namespace
