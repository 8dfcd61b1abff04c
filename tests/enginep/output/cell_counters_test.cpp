/*
 * Tests the counters that stand behind single table cells: plain counts, weighted or constant
 * tallies, and the operations average, sum, minimum, maximum and median. Most tests set the
 * current values of test variables and call add(), which takes them in as one record, and then
 * read value() and count(). For the operations the output chooses the counter from its method and
 * weight, so these are set before newCounter() is called. Cloning, resetting and reading between
 * tallies are covered because counters carry state from one record to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "output/cell_counters.h"
#include "vorengine/exception.h"
#include "output/output_internal.h"
#include "test_variable.h"

namespace {

using vortest::TestVariable;

// One record: the averaged value (NaN for a missing one) and the weight (NaN for a missing one).
struct Record {
  double x;
  double w;
};

// An average-like output over x, weighted by w when `weighted`, and the counter it makes.
struct Cell {
  Cell(eTableMethod method, bool weighted, eVarType type = VAR_TYPE_REAL)
      : x("X", type), w("W", VAR_TYPE_REAL), output(nullptr, &x) {
    output.setMethod(method);
    if (weighted) {
      output.setWeight("W");
      output.weightVariable = &w;
    }
    // Comes last, since the method and the weight variable must be in place when the counter is
    // chosen.
    counter.reset(output.newCounter());
  }
  // NaN in a record stands for a missing value and is passed on as a state, not as a number.
  void add(const std::vector<Record>& records) {
    for (const Record& r : records) {
      if (std::isnan(r.x)) x.setMissingState(); else x.set(r.x);
      if (std::isnan(r.w)) w.setMissingState(); else w.set(r.w);
      counter->add();
    }
  }
  // The order of the members matters: output takes the address of x, so x is built before it, and
  // counter goes first on destruction.
  TestVariable x;
  TestVariable w;
  TVorOutputInternalAvg output;
  std::unique_ptr<TVorCntSum> counter;
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(CellCounters, OperationCellsStartAsNaNAndMedianAsNaN) {
  for (const eTableMethod method :
       {TABLE_METHOD_AVERAGE, TABLE_METHOD_MAXIMUM, TABLE_METHOD_MINIMUM, TABLE_METHOD_SUM, TABLE_METHOD_MEDIAN}) {
    for (const bool weighted : {false, true}) {
      Cell cell(method, weighted);
      EXPECT_TRUE(std::isnan(cell.counter->value())) << method << weighted;
      // A missing averaged value changes nothing, not even the count.
      cell.add({{NaN, 2}});
      EXPECT_TRUE(std::isnan(cell.counter->value())) << method << weighted;
      EXPECT_EQ(cell.counter->count(), 0) << method << weighted;
    }
  }
}

TEST(CellCounters, AggregatesByMethod) {
  struct Case {
    eTableMethod method;
    bool weighted;
    std::vector<Record> records;
    double value;
    double count;
  };
  // The unweighted average ignores the weights of 9: (1 + 2 + 6) / 3 = 3. The plain median lies
  // midway between 0.2 and 0.3. In the weighted one half of the weight 4 is 2, which 0.1 with its
  // 1 does not reach, so the result is 0.2.
  const std::vector<Case> cases = {
      {TABLE_METHOD_AVERAGE, false, {{1, 9}, {2, 9}, {6, 9}}, 3, 3},
      {TABLE_METHOD_AVERAGE, true, {{1, 1}, {4, 2}}, 3, 3},  // (1 + 8) / 3
      {TABLE_METHOD_SUM, true, {{1, 1}, {4, 2}}, 9, 3},
      // Weighted MAXIMUM and MINIMUM compare the plain values; the count sums the weights.
      {TABLE_METHOD_MAXIMUM, true, {{5, 1}, {4, 10}}, 5, 11},
      {TABLE_METHOD_MINIMUM, true, {{5, 1}, {4, 10}, {-1, 0.5}}, -1, 11.5},
      {TABLE_METHOD_MAXIMUM, false, {{-5, 1}, {-3, 1}, {-9, 1}}, -3, 3},
      // A missing weight counts with weight 0.
      {TABLE_METHOD_SUM, true, {{1, 1}, {7, NaN}}, 1, 1},
      {TABLE_METHOD_MEDIAN, false, {{0.1, 1}, {0.4, 1}, {0.3, 1}, {0.2, 1}}, 0.25, 4},
      {TABLE_METHOD_MEDIAN, true, {{0.1, 1}, {0.2, 3}}, 0.2, 4},
  };
  for (const Case& c : cases) {
    Cell cell(c.method, c.weighted);
    cell.add(c.records);
    EXPECT_DOUBLE_EQ(cell.counter->value(), c.value) << c.method << " weighted " << c.weighted;
    EXPECT_DOUBLE_EQ(cell.counter->count(), c.count) << c.method << " weighted " << c.weighted;
  }
}

TEST(CellCounters, IntegerCodedMedianIsGrouped) {
  Cell cell(TABLE_METHOD_MEDIAN, false, VAR_TYPE_INTEGER);
  cell.add({{1, 1}, {1, 1}, {2, 1}});
  // Each integer stands for an interval around it, here 0.5 to 1.5 for the two ones. Half of three
  // records is 1.5, so the median is 0.5 + 1.5 / 2 = 1.25.
  EXPECT_DOUBLE_EQ(cell.counter->value(), 1.25);
}

TEST(CellCounters, PlainAndWeightedCounters) {
  TestVariable w("W", VAR_TYPE_INTEGER);
  TestVariable key("KEY", VAR_TYPE_REAL);
  TVorOutputInternal output(nullptr);
  output.setWeight("W");
  output.weightVariable = &w;
  output.sdcKeyVariable = &key;
  TVorCntSumTally tally(&output);
  TVorCntSum plain;

  w.set(3);
  key.set(0.25);
  tally.add();
  plain.add();
  w.setMissingState();  // count + 1, sum + 0
  key.set(0.5);
  tally.add();
  plain.add();
  EXPECT_EQ(tally.count(), 2);
  EXPECT_EQ(tally.value(), 3);
  // The keys of both records are summed, 0.25 + 0.5, also for the one whose weight is missing.
  EXPECT_EQ(tally.sdcKeySum(), 0.75);
  // The plain counter knows no output, so weights do not touch it and two calls give 2.
  EXPECT_EQ(plain.value(), 2);

  // Without weight variable or constant the sum equals the count; a constant multiplies.
  TVorOutputInternal constant(nullptr);
  constant.setTally("2.5");
  constant.tallyConstant = 2.5;
  TVorCntSumTally byConstant(&constant);
  byConstant.add();
  byConstant.add();
  // Two records times the constant 2.5.
  EXPECT_EQ(byConstant.value(), 5);
}

TEST(CellCounters, SetValueResetAndCloneForEveryClass) {
  TestVariable x("X", VAR_TYPE_REAL);
  TVorOutputInternal output(nullptr);
  // The order is used by the checks at the end: 0 is the plain counter, 1 the tally, 2 the plain
  // and 3 the weighted median.
  std::vector<std::unique_ptr<TVorCntSum>> counters;
  counters.emplace_back(new TVorCntSum());
  counters.emplace_back(new TVorCntSumTally(&output));
  Cell plainMedian(TABLE_METHOD_MEDIAN, false);
  Cell weightedMedian(TABLE_METHOD_MEDIAN, true);
  for (Cell* cell : {&plainMedian, &weightedMedian}) {
    cell->add({{1, 1}, {2, 1}, {3, 1}, {5, 1}});
    EXPECT_DOUBLE_EQ(cell->counter->value(), 2.5);
    // A clone reports the same median and goes on independently.
    std::unique_ptr<TVorCntSum> copy(static_cast<TVorCntSum*>(cell->counter->clone()));
    EXPECT_DOUBLE_EQ(copy->value(), 2.5);
    cell->add({{9, 1}});
    // With 9 added the values are 1, 2, 3, 5, 9 and the middle one is 3; the copy must stay at
    // 2.5.
    EXPECT_DOUBLE_EQ(cell->counter->value(), 3);
    EXPECT_DOUBLE_EQ(copy->value(), 2.5);
  }
  counters.push_back(std::move(plainMedian.counter));
  counters.push_back(std::move(weightedMedian.counter));

  for (auto& counter : counters) {
    counter->setValue(42);
    // A set value also replaces the result of a median that already holds records.
    EXPECT_EQ(counter->value(), 42);
    std::unique_ptr<TVorCntSum> copy(static_cast<TVorCntSum*>(counter->clone()));
    EXPECT_EQ(copy->value(), 42);
    counter->reset();
    EXPECT_EQ(counter->count(), 0);
    // The copy was made before the reset and must not share state with the original.
    EXPECT_EQ(copy->value(), 42);
  }
  EXPECT_EQ(counters[0]->value(), 0);
  EXPECT_EQ(counters[1]->value(), 0);
  // Reset operation cells start over: NaN, not 0, and an empty values map.
  EXPECT_TRUE(std::isnan(counters[2]->value()));
  EXPECT_TRUE(std::isnan(counters[3]->value()));
}

TEST(CellCounters, MaximumOfNegativesAfterReset) {
  for (const bool weighted : {false, true}) {
    Cell cell(TABLE_METHOD_MAXIMUM, weighted);
    cell.add({{4, 1}});
    cell.counter->reset();
    cell.add({{-7, 1}, {-2, 1}, {-4, 1}});
    // A reset that left 0 or the old 4 behind would win over these negative values. The minimum
    // below is the mirror case, where 0 or -4 would win over 3.
    EXPECT_EQ(cell.counter->value(), -2) << weighted;
    Cell minimum(TABLE_METHOD_MINIMUM, weighted);
    minimum.add({{-4, 1}});
    minimum.counter->reset();
    minimum.add({{3, 1}, {8, 1}});
    EXPECT_EQ(minimum.counter->value(), 3) << weighted;
  }
}

TEST(CellCounters, UnknownMethodOfAverageLikeOutput) {
  TestVariable x("X", VAR_TYPE_REAL);
  TVorOutputInternalAvg output(nullptr, &x);
  output.setMethod(TABLE_METHOD_GINI);
  // The delete releases the counter should one be returned after all.
  EXPECT_THROW(delete output.newCounter(), vor::exception);
}

// A variable without record values cannot be averaged.
class BareVariable : public TVorVariable {
 public:
  // Overrides only the value label methods with empty answers, so it can be constructed but offers
  // no record values.
  BareVariable() : TVorVariable(nullptr) {}
  bool addValueLabel(const std::string&, const std::string&) override { return false; }
  void setValueLabels(std::map<std::string, std::string>) override {}
  std::string valueLabel(vor::vor_variant) override { return {}; }
  std::string valueLabel(const std::string&) override { return {}; }
};

TEST(CellCounters, AveragedVariableNeedsRecordValues) {
  BareVariable bare;
  // The refusal already comes from the constructor, before a method is set or a counter asked for.
  EXPECT_THROW(TVorOutputInternalAvg(nullptr, &bare), vor::exception);
}

}  // namespace

// The kept values are sorted when the median is read; tallies after a read join the same values.
TEST(CellCounters, MedianReadBetweenTalliesCountsEachWeightOnce) {
  Cell cell(TABLE_METHOD_MEDIAN, true);
  cell.add({{2, 1}, {1, 1}, {2, 2}});
  EXPECT_DOUBLE_EQ(cell.counter->value(), 2);  // 1:1, 2:3
  // A second read without new records must give the same result, so reading may not count the
  // weights again.
  EXPECT_DOUBLE_EQ(cell.counter->value(), 2);
  cell.add({{1, 3}, {3, 1}});
  // The total weight is 8 and its half, 4, ends with value 1, so the median lies midway between 1
  // and 2.
  EXPECT_DOUBLE_EQ(cell.counter->value(), 1.5);  // 1:4, 2:3, 3:1: half met exactly at 1
  std::unique_ptr<TVorCntSum> copy(static_cast<TVorCntSum*>(cell.counter->clone()));
  EXPECT_DOUBLE_EQ(copy->value(), 1.5);
}
