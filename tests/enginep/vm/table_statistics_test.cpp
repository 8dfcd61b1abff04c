// GINI, QUANTILE and STATS tables turned into their lists by the machine's instructions.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../output/test_variable.h"
#include "list_support.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vm/tab_gini.h"

namespace {

using vortest::Cell;
using vortest::TestVariable;

// One observation to tally. The default weight lets Record{value} stand for an ordinary case, and
// Table attaches a weight variable only if some record differs from 1.
struct Record {
  double value;
  double weight = 1;
};

// A table of `method` over X, tallied from the records; weighted through W when any weight is not 1.
struct Table {
  // The output keeps pointers to x and w, so both are declared before it and are destroyed after
  // it. For the same reason a Table has to stay where it was built.
  TestVariable x;
  TestVariable w{"W", VAR_TYPE_REAL};
  TVorOutputInternal output{nullptr};

  // Sets up method, dimension, variable and weight first, then builds the cells, then tallies the
  // records one at a time.
  Table(eTableMethod method, eVarType type, const std::vector<Record>& records, std::optional<int> classes)
      : x("X", type) {
    output.setName("t");
    output.setMethod(method);
    output.setDimension(1);
    output.addVariable(&x);
    // Left untouched when no number is given, so that the default number of classes applies;
    // QuantileClassesDefaultToTen depends on this.
    if (classes) output.options().quantiles = *classes;
    bool weighted = false;
    for (const Record& r : records) weighted = weighted || r.weight != 1;
    if (weighted) {
      output.setWeight("W");
      output.weightVariable = &w;
    }
    output.buildCells();
    for (const Record& r : records) {
      // The tally calls take no arguments: they work from the variables' current values, so both
      // must be set before each call.
      x.set(r.value);
      w.set(r.weight);
      // The tally call has to match the variable's type: real values go through addReal, integers
      // through add.
      if (type == VAR_TYPE_REAL) output.distribution()->addReal();
      else output.distribution()->add();
    }
  }
};

// Pairs values with weights by position. Without weights every record weighs 1; otherwise there
// must be at least as many weights as values, since the index is not checked. For example each({2,
// 5}, {3, 1}) is 2 with weight 3 and 5 with weight 1.
std::vector<Record> each(std::vector<double> values, std::vector<double> weights = {}) {
  std::vector<Record> records;
  for (std::size_t i = 0; i < values.size(); ++i) records.push_back({values[i], weights.empty() ? 1 : weights[i]});
  return records;
}

// Repeats one value as n separate records of weight 1. n must not be negative, because the cast
// would turn it into a huge size.
std::vector<Record> times(double value, int n) {
  return std::vector<Record>(static_cast<std::size_t>(n), Record{value});
}

std::vector<Record> join(std::vector<Record> a, const std::vector<Record>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Both ends are included, so range(1, 100) has 100 values; from greater than to gives an empty
// list.
std::vector<double> range(int from, int to) {
  std::vector<double> values;
  for (int v = from; v <= to; ++v) values.push_back(v);
  return values;
}

// Marks a statistic that must come out as NaN. NaN never compares equal to itself, so expectNumber
// tests for it separately.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Q = std::optional<double>;

// One quantile row without its class number and its always-null "empty" column.
struct QuantileRow {
  // expected is the cumulative target n * j / classes, not the size of the class: 10 cases in 2
  // classes give 5 and 10. cases, sum and percent belong to the class alone, while casesAcum and
  // sumAcum run on from class to class.
  double expected, cases, casesAcum, sum, sumAcum, percent;
  // real is the interpolated cut: the last value below the target plus the share of the next
  // value's cases still needed. With 1..4 weighted 1 3 3 3 and target 5, the values 1 and 2 hold 4
  // cases, so the cut is 2 + 1/3. Before the last class maximum is that cut without its fraction,
  // here 2; the last class shows the largest value. These three are null when the table has no
  // values.
  Q minimum, maximum, real;
};

// One line of the table-driven test. Only the expectation member that belongs to the method is
// read; the others stay empty.
struct Case {
  const char* name;
  eTableMethod method;
  eVarType type;
  std::vector<Record> records;
  std::optional<int> classes;
  // GINI: {count, value}; STATS: by row type (NaN expects NaN); QUANTILE: rows.
  std::vector<double> gini;
  // May name just some of the twelve statistics, and those left out are not compared. Without
  // values Count and Sum are 0 and the other ten are NaN.
  std::map<std::string, double> stats;
  std::vector<QuantileRow> quantiles;
};

// The ASSERT leaves only this helper, so the caller goes on with its next cell. It also protects
// the std::get below from a cell of another kind.
void expectNumber(const Cell& cell, double expected, const std::string& what) {
  ASSERT_TRUE(std::holds_alternative<double>(cell)) << what;
  const double got = std::get<double>(cell);
  if (std::isnan(expected)) EXPECT_TRUE(std::isnan(got)) << what << " = " << got;
  else EXPECT_NEAR(got, expected, 1e-9) << what;
}

// An absent expectation demands a null cell; a zero or a NaN would not pass for it.
void expectOptional(const Cell& cell, const Q& expected, const std::string& what) {
  if (!expected) EXPECT_TRUE(std::holds_alternative<std::monostate>(cell)) << what;
  else expectNumber(cell, *expected, what);
}

// Computes the rows for 1..100 in ten classes. Class j holds 10(j-1)+1 up to 10j, so its sum is
// ten times the mean of its ends: 55 for class 1, 155 for class 2.
std::vector<QuantileRow> hundredInTens() {
  std::vector<QuantileRow> rows;
  for (int j = 1; j <= 10; ++j) {
    const double sum = 10.0 * (10 * j - 10 + 1 + 10 * j) / 2;
    rows.push_back({10.0 * j, 10, 10.0 * j, sum, 0, 10, 10.0 * (j - 1) + 1, 10.0 * j, 10.0 * j});
  }
  // Second pass for the running total: acum is raised first and then stored, giving 55, 210 and so
  // on up to 5050.
  double acum = 0;
  for (auto& r : rows) r.sumAcum = acum += r.sum;
  return rows;
}

// Builds a table for each case, runs the instruction for its method and compares the resulting
// list cell by cell.
TEST(TableStatistics, WorkedExamplesAndEdges) {
  // Variance of 2, 2, 2, 5 around the mean 2.75, divided by n and not by n - 1: (3 * 0.5625 +
  // 5.0625) / 4 = 1.6875. The standard error below is this root divided by sqrt(4).
  const double sd = std::sqrt(1.6875);
  // The integer median is interpolated inside its value: half of 4 cases is 2, the value 2 holds 3
  // cases and spans 1.5 to 2.5, hence 1.5 + 2/3. Gini is the sum of all pairwise differences over
  // 2 * n * n * mean: 1 and 3 give 4 / (2 * 4 * 2) = 0.25. A quantile cut can fall below the first
  // value: ten 5s and one 6 have target 5.5, so the cut is 4 + 5.5/10 = 4.55 and the first class
  // gets no cases.
  const std::vector<Case> cases = {
      {"GINI 1 and 3", TABLE_METHOD_GINI, VAR_TYPE_INTEGER, each({1, 3}), {}, {2, 0.25}, {}, {}},
      {"GINI one value", TABLE_METHOD_GINI, VAR_TYPE_INTEGER, times(5, 3), {}, {3, 0}, {}, {}},
      {"GINI 1..4", TABLE_METHOD_GINI, VAR_TYPE_INTEGER, each({4, 2, 3, 1}), {}, {4, 0.25}, {}, {}},
      {"GINI without values", TABLE_METHOD_GINI, VAR_TYPE_INTEGER, {}, {}, {0, 0}, {}, {}},
      {"GINI weighted equals the pairwise form", TABLE_METHOD_GINI, VAR_TYPE_REAL, each({1.5, 4, 10}, {2, 0.5, 1}), {},
       // sum_ij w_i w_j |x_i - x_j| = 2 (2*0.5*2.5 + 2*1*8.5 + 0.5*1*6) = 45; W = 3.5; mean = 15 / 3.5.
       {3.5, 45 / (2 * 3.5 * 3.5 * (15 / 3.5))}, {}, {}},
      {"STATS 2x3 with 5x1", TABLE_METHOD_STATS, VAR_TYPE_INTEGER, join(times(2, 3), times(5, 1)), {}, {},
       {{"Count", 4}, {"Sum", 11}, {"Minimum", 2}, {"Maximum", 5}, {"Range", 3}, {"Mean", 2.75},
        {"Median", 2 - 0.5 + 2.0 / 3}, {"Mode", 2}, {"Variance", 1.6875}, {"Standard deviation", sd},
        {"Variation coefficient", sd / 2.75 * 100}, {"Standard error", sd / 2}},
       {}},
      {"STATS mode tie takes the smaller", TABLE_METHOD_STATS, VAR_TYPE_INTEGER,
       join(join(times(7, 2), times(1, 1)), times(4, 2)), {}, {}, {{"Mode", 4}, {"Count", 5}}, {}},
      {"STATS real values use the real median", TABLE_METHOD_STATS, VAR_TYPE_REAL, each({0.5, 9, 1.5}), {}, {},
       {{"Median", 1.5}, {"Mean", 11.0 / 3}, {"Minimum", 0.5}, {"Maximum", 9}}, {}},
      {"STATS weighted", TABLE_METHOD_STATS, VAR_TYPE_INTEGER, each({2, 5}, {3, 1}), {}, {},
       {{"Count", 4}, {"Sum", 11}, {"Mean", 2.75}, {"Variance", 1.6875}, {"Mode", 2}}, {}},
      {"STATS without values", TABLE_METHOD_STATS, VAR_TYPE_INTEGER, {}, {}, {},
       {{"Count", 0}, {"Sum", 0}, {"Minimum", kNaN}, {"Maximum", kNaN}, {"Range", kNaN}, {"Mean", kNaN},
        {"Median", kNaN}, {"Mode", kNaN}, {"Variance", kNaN}, {"Standard deviation", kNaN},
        {"Variation coefficient", kNaN}, {"Standard error", kNaN}},
       {}},
      {"QUANTILE 1..100 in ten classes", TABLE_METHOD_QUANTILE, VAR_TYPE_INTEGER, each(range(1, 100)), 10, {}, {},
       hundredInTens()},
      {"QUANTILE 1..4 weighted 1 3 3 3", TABLE_METHOD_QUANTILE, VAR_TYPE_INTEGER, each({1, 2, 3, 4}, {1, 3, 3, 3}), 2,
       {}, {},
       {{5, 4, 4, 7, 7, 40, 1, 2, 2 + 1.0 / 3}, {10, 6, 10, 21, 28, 60, 3, 4, 4}}},
      {"QUANTILE classes never overlap", TABLE_METHOD_QUANTILE, VAR_TYPE_INTEGER, each({100, 200, 300, 400}), 2, {},
       {}, {{2, 1, 1, 100, 100, 25, 100, 101, 101}, {4, 3, 4, 900, 1000, 75, 200, 400, 301}}},
      {"QUANTILE first value alone reaches the first target", TABLE_METHOD_QUANTILE, VAR_TYPE_INTEGER,
       join(times(5, 10), times(6, 1)), 2, {}, {},
       {{5.5, 0, 0, 0, 0, 0, 5, 4, 4.55}, {11, 11, 11, 56, 56, 100, 5, 6, 6}}},
      {"QUANTILE cuts negative bounds toward zero", TABLE_METHOD_QUANTILE, VAR_TYPE_INTEGER, each({-3, -2, -1}), 2, {},
       {}, {{1.5, 2, 2, -5, -5, 200.0 / 3, -3, -2, -2.5}, {3, 1, 3, -1, -6, 100.0 / 3, -1, -1, -1}}},
      {"QUANTILE real values", TABLE_METHOD_QUANTILE, VAR_TYPE_REAL, each({1.2, 1.7, 2.9}), 2, {}, {},
       {{1.5, 0, 0, 0, 0, 0, 1.2, 1, 1.7}, {3, 3, 3, 5.8, 5.8, 100, 1.2, 2.9, 2.7}}},
      {"QUANTILE without values", TABLE_METHOD_QUANTILE, VAR_TYPE_INTEGER, {}, 3, {}, {},
       {{0, 0, 0, 0, 0, 0, Q(), Q(), Q()}, {0, 0, 0, 0, 0, 0, Q(), Q(), Q()}, {0, 0, 0, 0, 0, 0, Q(), Q(), Q()}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table(c.method, c.type, c.records, c.classes);
    const char* op = c.method == TABLE_METHOD_GINI    ? "TABGINI"
                     : c.method == TABLE_METHOD_STATS ? "TABSTATS"
                                                      : "TABQUANTILE";
    // The instruction works in place: the same output object becomes the list, changing its type
    // but keeping its method.
    vortest::runInstruction(op, &table.output);
    EXPECT_EQ(table.output.type(), OUTPUT_TYPE_TABLIST);
    EXPECT_EQ(table.output.method(), c.method);
    const vortest::Rows rows = vortest::rowsOf(table.output.dataset());
    if (c.method == TABLE_METHOD_GINI) {
      // An ASSERT in the test body ends the whole test, so the cases after a wrong row count are
      // not run. It keeps the indexing below within range.
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(std::get<std::string>(rows[0][0]), "Count and Gini");
      expectNumber(rows[0][1], c.gini[0], "count");
      expectNumber(rows[0][2], c.gini[1], "value");
    } else if (c.method == TABLE_METHOD_STATS) {
      ASSERT_EQ(rows.size(), 12u);
      std::map<std::string, std::size_t> index;
      // Rows are found by their statistic's name, so their order is not tested. A missing name
      // makes at() throw, which fails the test.
      for (std::size_t r = 0; r < rows.size(); ++r) index[std::get<std::string>(rows[r][0])] = r;
      for (const auto& [type, expected] : c.stats) expectNumber(rows.at(index.at(type))[1], expected, type);
    } else {
      ASSERT_EQ(rows.size(), c.quantiles.size());
      double cases = 0;
      for (std::size_t r = 0; r < rows.size(); ++r) {
        const QuantileRow& q = c.quantiles[r];
        const std::string at = "class " + std::to_string(r + 1);
        expectNumber(rows[r][0], static_cast<double>(r + 1), at + " number");
        expectNumber(rows[r][1], q.expected, at + " expected");
        expectNumber(rows[r][2], q.cases, at + " cases");
        expectNumber(rows[r][3], q.casesAcum, at + " case_acum");
        expectNumber(rows[r][4], q.sum, at + " sum");
        expectNumber(rows[r][5], q.sumAcum, at + " sum_acum");
        expectNumber(rows[r][6], q.percent, at + " percent");
        expectOptional(rows[r][7], q.minimum, at + " minimum");
        expectOptional(rows[r][8], q.maximum, at + " maximum");
        expectOptional(rows[r][9], q.real, at + " real");
        EXPECT_TRUE(std::holds_alternative<std::monostate>(rows[r][10])) << at << " empty";
        cases += std::get<double>(rows[r][2]);
      }
      // Disjoint classes: every case is counted once.
      double n = 0;
      // The sum of weights, not the number of records: weights 1 3 3 3 must match classes of 4 and
      // 6 cases.
      for (const Record& rec : c.records) n += rec.weight;
      EXPECT_DOUBLE_EQ(cases, n);
    }
  }
}

// Checks the shape of the three lists, meaning their field names, labels and types in order,
// without looking at the values.
TEST(TableStatistics, ListColumns) {
  struct Expected {
    const char* op;
    eTableMethod method;
    // Field name and label of each column, in the order of the dataset.
    std::vector<std::pair<std::string, std::string>> columns;
  } lists[] = {
      {"TABGINI", TABLE_METHOD_GINI, {{"desc", "Description"}, {"count", "Count"}, {"value", "Value"}}},
      {"TABSTATS", TABLE_METHOD_STATS, {{"type", "Stat Type"}, {"value", "Stat Value"}}},
      {"TABQUANTILE", TABLE_METHOD_QUANTILE,
       {{"class", "Class number"}, {"expected", "Expected cases"}, {"cases", "Real Cases"}, {"case_acum", "Cases Acum"},
        {"sum", "Sum"}, {"sum_acum", "Sum Acum"}, {"percent", "%"}, {"minimum", "Minimum"}, {"maximum", "Maximum"},
        {"real", "Real"}, {"empty", "Empty"}}},
  };
  for (const auto& list : lists) {
    Table table(list.method, VAR_TYPE_INTEGER, each({1, 2}), std::nullopt);
    vortest::runInstruction(list.op, &table.output);
    TVorDataset* dataset = table.output.dataset();
    // Must hold before the loop, which asks the dataset for one field per expected column.
    ASSERT_EQ(dataset->fieldCount(), list.columns.size()) << list.op;
    for (std::size_t i = 0; i < list.columns.size(); ++i) {
      auto field = dataset->field(static_cast<int>(i));
      EXPECT_EQ(field->name(), list.columns[i].first) << list.op;
      EXPECT_EQ(field->label(), list.columns[i].second) << list.op;
      EXPECT_EQ(field->description(), "") << list.op;
      EXPECT_EQ(field->fieldType(), 2) << list.op;
      // Only the first column departs from REAL: it is text for GINI and STATS and an integer
      // class number for QUANTILE.
      const bool text = i == 0 && list.method != TABLE_METHOD_QUANTILE;
      const bool classNumber = list.method == TABLE_METHOD_QUANTILE && i == 0;
      const eVarType type = text ? VAR_TYPE_STRING : classNumber ? VAR_TYPE_INTEGER : VAR_TYPE_REAL;
      EXPECT_EQ(field->type(), type) << list.op << " " << field->name();
    }
  }
}

// Without a number of its own a QUANTILE table takes the configured default (10 when none is).
TEST(TableStatistics, QuantileClassesDefaultToTen) {
  // Twenty distinct values, so that ten rows can only come from the number of classes and not from
  // the number of values.
  Table table(TABLE_METHOD_QUANTILE, VAR_TYPE_INTEGER, each(range(1, 20)), std::nullopt);
  vortest::runInstruction("TABQUANTILE", &table.output);
  EXPECT_EQ(vortest::rowsOf(table.output.dataset()).size(), 10u);
}

}  // namespace
