#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "output/distribution.h"
#include "vm/batch_keys.h"
#include "vm/batch_values.h"

class TVorCntSum;
class TVorVariableInternal;

namespace vor {

// The largest whole weight a batch counts at once (its sums of such weights stay exact), and the
// largest running sum whose whole numbers all add exactly.
inline constexpr double kLargestWholeWeight = 4294967296.0;
inline constexpr double kExactWhole = 9007199254740992.0;

// How the records of a batch go into a table's counters: plain counts; a weighted count; the
// sum, minimum or maximum of a variable, unweighted or weighted; an operation that also counts
// the values of an integer-coded variable for a median, unweighted or weighted; the same keeping
// each real value for a median; the values of a statistics table's real variable, kept by its
// tree's level (averaged is the variable, the table has no dimensions); or, for any other counter
// of those kinds (one with a disclosure key), the counter's own add, the record's values placed in
// the variables it reads.
struct TBatchFold {
  enum class Kind { Count, Weighted, Operation, WeightedOperation, Counted, WeightedCounted, Keep, WeightedKeep, Collect, Add };
  Kind kind = Kind::Count;
  std::optional<TBatchOperand> averaged;
  // The weight and the tally: a variable, or a constant when the operand is empty.
  std::optional<TBatchOperand> weight;
  std::optional<TBatchOperand> tally;
  double weightConstant = 1;
  double tallyConstant = 1;
  TVorCombine combine = TVorCombine::Addition;
  bool combinePlain = false;
  // Whether every record weighs a whole number: the weight and the tally are integer-coded
  // variables or whole constants.
  bool wholeWeights = false;
  // For Add: the loop's columns that the counter reads, placed record by record, and the
  // variables of enclosing entities it reads as they stand.
  std::vector<std::size_t> placed;
  std::vector<const TVorVariableInternal*> enclosingReads;
};

// Calls f with an operation counter's fold of one value, as its add makes it (the sum is NaN
// until the first value).
template <typename F>
void batchCombine(TVorCombine combine, F f) {
  switch (combine) {
    case TVorCombine::Maximum: return f([](double sum, double x) { return std::isnan(sum) || sum < x ? x : sum; });
    case TVorCombine::Minimum: return f([](double sum, double x) { return std::isnan(sum) || sum > x ? x : sum; });
    case TVorCombine::Addition: break;
  }
  f([](double sum, double x) { return std::isnan(sum) ? x : sum + x; });
}

// A weight or a tally term as the counters take it: an invalid value weighs 0.
inline double batchTerm(const TBatchOperandValues& values, bool variable, double constant, std::int64_t i) {
  if (!variable) return constant;
  const eVarState state = values.state(i);
  return state == VAR_STATE_MISSING || state == VAR_STATE_NOTAPPL ? 0 : values.number(i);
}

// A table whose batch goes cell by cell: each record that passes the table's filter (if any) is
// folded into the counters that the tree's add would reach for it, in record order. The counters
// of a combination of keys are looked up once and kept while the fixed keys stay the same and the
// tree is not reset: loops of a few records per parent record make batches of a few records.
class TBatchCells {
 public:
  // dimensions[d] as the loop's plain tables take them; filter indexes the loop's filters.
  TBatchCells(TVorDistribution* tree, std::vector<TBatchDimension> dimensions, TBatchFold fold,
              std::optional<std::size_t> filter);

  std::optional<std::size_t> filter() const { return filter_; }
  TVorDistribution* tree() const { return tree_; }
  std::vector<TBatchDimension>& dimensions() { return dimensions_; }
  // How its counters take a record; its operands may be spread by a loop run from enclosing loops.
  TBatchFold& folding() { return fold_; }
  const TBatchFold& folding() const { return fold_; }
  // Keys dimension d per record from then on (a variable of an enclosing loop the loop runs from).
  void keyBy(std::size_t d, TBatchKeys* keys);
  // Forgets the counters kept: the fixed keys changed while the loop folded in ranges.
  void forget() {
    ++generation_;
    cells_.clear();
  }

  // Folds the batch's n records; pass (null when unfiltered) says which count. The fixed keys of
  // dimensions() are the batch's, fixedChanged when they differ from the last batch's.
  void fold(const std::vector<TBatchValues>& columns, std::int64_t n, const std::uint8_t* pass, bool fixedChanged);

 private:
  struct Entry {
    std::uint64_t key = 0;
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::uint64_t generation = 0;
  };
  // Appends the counters of record i to out.
  void collect(std::int64_t i, std::vector<TVorCntSum*>& out);
  // The counters of record i: kept ones, or looked up (and kept when its key packs).
  std::pair<TVorCntSum* const*, std::size_t> cellsOf(std::int64_t i);
  // step(sum, count, i) folds record i into a counter's sum and count.
  template <typename Step>
  void foldWith(std::int64_t n, const std::uint8_t* pass, Step step);
  // take(cell, first, last) folds the records first to last - 1 (those passing) into a counter.
  template <typename Take>
  void foldRuns(std::int64_t n, const std::uint8_t* pass, Take take);
  // A weighted count whose records weigh whole numbers (weights[i], or weight for every record
  // when weights is null): each combination of keys counted and summed over the batch, its
  // counters reached once. False, nothing folded, when a weight is no whole number within bounds,
  // a sum could pass the doubles' exact whole numbers, or the combinations are too many. Without
  // sums (a plain count) only the counters' counts are reached, their sums left as they are.
  bool countWhole(std::int64_t n, const std::uint8_t* pass, const double* weights, double weight, bool sums = true);
  // Operation counters that count an integer-coded variable's values, when the batch's values
  // span a small range of whole numbers and its weights (weights[i], or 1 when null) are whole:
  // each combination of keys' records summed per value, its counters reached once per value.
  // False, nothing folded, when a value or weight is not such, a sum could pass the doubles'
  // exact whole numbers, or the combinations are too many.
  template <typename Counter>
  bool countValues(std::int64_t n, const std::uint8_t* pass, const double* weights, bool plain);
  // The records of operation counters that count an integer-coded variable's values, each record
  // reaching its counters in turn; plain when the operation folds the values unweighted.
  template <typename Counter, typename Valid, typename Weight>
  void foldCounted(std::int64_t n, const std::uint8_t* pass, Valid valid, Weight weightOf, bool plain);

  TVorDistribution* tree_;
  std::vector<TBatchDimension> dimensions_;
  std::vector<TBatchKeys*> varying_;
  TBatchFold fold_;
  std::optional<std::size_t> filter_;
  // Kept counters hold for the fixed keys of their generation.
  std::uint64_t generation_ = 1;
  // The tree's reset count when the kept counters were found.
  std::uint64_t resets_ = 0;
  // The generation whose counters cells_ holds alone, when no key varies.
  std::uint64_t sharedGeneration_ = 0;
  std::vector<Entry> entries_;
  std::vector<TVorCntSum*> cells_;
  std::vector<TVorCntSum*> alone_;
  // countWhole's records and weights per combination of keys, the first record of each, the
  // records going alone and the batch's weights.
  std::vector<std::uint32_t> counted_;
  std::vector<double> summed_;
  std::vector<std::uint32_t> firstOf_;
  std::vector<std::uint32_t> lone_;
  std::vector<double> weights_;
  // countValues' sums of the values per combination of keys and value.
  std::vector<double> valued_;
  // A Collect's values and states.
  std::vector<double> numbers_;
  std::vector<eVarState> states_;
  TBatchOperandValues averaged_, weight_, tally_;
};

}  // namespace vor
