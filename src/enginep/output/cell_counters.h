#pragma once

// The counters at the leaves of a cell tree: a plain count, a weighted sum, and the aggregate of
// one variable's values (average, maximum, median, minimum, sum), unweighted or weighted.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "columnar/large_buffer.h"
#include "output/unit_values.h"
#include "output/value_counts.h"
#include "vorengine/output.h"

class TVorDistribution;
class TVorOutputInternal;
class TVorVariableInternal;

class TVorCntSum : public TVorTabDimension {
 public:
  TVorCntSum() = default;
  void add() override;
  bool isCell() override { return true; }
  void reset() override;
  TVorTabDimension* clone() override;

  virtual double value();
  virtual void setValue(double value);
  virtual double sum();
  virtual void setSum(double value);

  double count() const { return count_; }
  // n records at once; counts are whole numbers, so this equals n calls of this class's add.
  void addCount(double n) { count_ += n; }
  // The running sum and count as add leaves them, for a batch of records folded in at once.
  double heldSum() const { return sum_; }
  void hold(double sum, double count) {
    sum_ = sum;
    count_ = count;
  }

 protected:
  double count_ = 0;
  double sum_ = 0;
};

// What the output's weight, tally and disclosure-control settings give for the current record.
struct TVorRecordTerms {
  double weight = 1;  // w·t
  double sdcKey = 0;
};
TVorRecordTerms recordTerms(TVorOutputInternal* output);

class TVorCntSumTally : public TVorCntSum {
 public:
  explicit TVorCntSumTally(TVorOutputInternal* output) : output_(output) {}
  void add() override;
  void reset() override;
  TVorTabDimension* clone() override;
  double value() override;
  void setValue(double value) override;

  double sdcKeySum() const { return sdcKeySum_; }
  TVorOutputInternal* output() const { return output_; }
  void setOutput(TVorOutputInternal* output) { output_ = output; }

 protected:
  TVorOutputInternal* output_;
  double sdcKeySum_ = 0;
};

// How an operation cell folds each value into its running sum (NaN until the first value).
enum class TVorCombine { Addition, Maximum, Minimum };
using TVorValueFunction = std::function<double(TVorCntSum*)>;

// The aggregate fields shared by the unweighted and the weighted operation counter.
struct TVorOperationState {
  TVorVariableInternal* averaged = nullptr;
  TVorCombine combine = TVorCombine::Addition;
  TVorValueFunction valueFunction;
  // MAXIMUM and MINIMUM compare the plain values, not the weighted ones.
  bool combinePlain = false;
  bool keepValues = false;
  // Whether the averaged variable is integer-coded (integer or boolean): the median is grouped.
  bool integerCoded = false;
  // The values of an integer-coded variable, weighted or not: a weight sum per value.
  TVorValueCounts counts;
  // (value, weight) as tallied by a weighted counter over a real variable, in record order;
  // ascendingValues sorts and merges them once.
  vor::LargeVector<std::pair<double, double>> values;
  // The pairs tallied since values last took them, each value then its weight, in chunks that grow
  // without moving what is stored: a counter tallying millions of pairs touches each page once
  // instead of copying its vector at every doubling, and values takes them at their exact count
  // where they are read (on a worker when the table settles its medians).
  TVorUnitValues pendingPairs;
  // How many leading pairs of values are already sorted and merged.
  std::size_t merged = 0;
  // The median of the merged pairs, while no merge happened since: a table reads it more than once.
  bool pairsMedianKnown = false;
  double pairsMedian = 0;
  // The values of a real variable tallied by a counter without weights, each of weight 1, and
  // the median of the first `medianOf` of them once read.
  TVorUnitValues unitValues;
  std::size_t medianOf = 0;
  double median = 0;
  // A total of a table without weights over a real variable (its row's, its column's, the whole
  // table's) keeps no values: each value is kept once, by the one cell of the table's finest
  // level its record reaches, and a total's median is found over the values of the cells it
  // totals. The tree that finds those cells for it (null for a counter that keeps its own), the
  // cells' values, and the tree's shape they were found for.
  TVorDistribution* totalOf = nullptr;
  std::vector<const TVorUnitValues*> parts;
  // The first zero a total tallied, with its sign (the median of a run of zeros is its first);
  // while ranges merge, the merge that set it and the record of that range it came from.
  bool zeroSeen = false;
  double zero = 0;
  std::uint64_t zeroMerge = 0;
  std::int64_t zeroAt = 0;
  // Set by setValue: what value() reports until reset.
  std::optional<double> fixed;

  // Keeps a record's value (a number, not NaN) as the unweighted and the weighted counter do.
  void keepPlain(double x) {
    if (integerCoded) {
      counts.add(x, 1.0);
    } else if (totalOf == nullptr) {
      unitValues.push(x);
    } else if (x == 0 && !zeroSeen) {
      zeroSeen = true;
      zero = x;
    }
  }
  void keepWeighted(double x, double weight) {
    if (integerCoded) {
      counts.add(x, weight);
    } else {
      pendingPairs.push(x);
      pendingPairs.push(weight);
    }
  }
  // Appends the pending pairs to values, in record order.
  void takePendingPairs();
};

namespace vor {
namespace col {
class WorkerPool;
}
// The kept values ascending, each value once with the sum of its weights added in record order
// (as a value → weight map would have them), sorted only when pairs came since the last call;
// sorted with the pool's threads when one is given.
const vor::LargeVector<std::pair<double, double>>& ascendingValues(TVorOperationState& state,
                                                                   col::WorkerPool* pool = nullptr);
// The median of the kept values, by the one median rule.
double keptMedian(TVorOperationState& state, col::WorkerPool* pool = nullptr);
// Whether keptMedian has work to do, and the number of values it would go through.
bool keptMedianPending(const TVorOperationState& state);
std::size_t keptSize(const TVorOperationState& state);
}  // namespace vor

class TVorCntSumOperation : public TVorCntSum {
 public:
  TVorCntSumOperation(TVorVariableInternal* averaged, TVorCombine combine,
                      TVorValueFunction valueFunction);
  void add() override;
  void reset() override;
  TVorTabDimension* clone() override;
  double value() override;
  void setValue(double value) override;

  TVorOperationState& operation() { return state_; }

 private:
  TVorOperationState state_;
};

class TVorCntSumOperationTally : public TVorCntSumTally {
 public:
  TVorCntSumOperationTally(TVorOutputInternal* output, TVorVariableInternal* averaged,
                           TVorCombine combine, TVorValueFunction valueFunction);
  void add() override;
  void reset() override;
  TVorTabDimension* clone() override;
  double value() override;
  void setValue(double value) override;

  TVorOperationState& operation() { return state_; }

 private:
  TVorOperationState state_;
};

namespace vor {

// The operation state of an operation counter of either kind, null for other counters.
TVorOperationState* operationState(TVorCntSum* cell);

}  // namespace vor
