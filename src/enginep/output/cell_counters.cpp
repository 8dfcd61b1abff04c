/*
 * Folds the current record into a cell's counter and later reads the cell's number back, either a
 * count, a weighted sum or an aggregate such as a median. An add reads the output's weight and
 * tally variables or the averaged variable directly, so it has to run while the record is current.
 * Operation counters keep a running sum and, when asked, the values themselves in a shared state
 * struct. Medians are worked out only when read and cached until more values arrive.
 */
#include "output/cell_counters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "output/distribution.h"
#include "output/median.h"
#include "output/output_internal.h"
#include "output/value_order.h"
#include "vorengine/variable_internal.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A missing or not-applicable weight or tally counts the record with weight 0.
double term(TVorVariableInternal* variable, const std::optional<double>& constant) {
  if (variable != nullptr) {
    const eVarState state = variable->state();
    if (state == VAR_STATE_MISSING || state == VAR_STATE_NOTAPPL) return 0;
    return variable->asDouble();
  }
  // With neither a variable nor a constant the factor is 1, which leaves the product in
  // recordTerms unchanged.
  return constant.value_or(1);
}

// The averaged value of the current record; empty when the record is to be skipped.
std::optional<double> averagedValue(TVorVariableInternal* averaged) {
  const eVarState state = averaged->state();
  if (state == VAR_STATE_MISSING || state == VAR_STATE_NOTAPPL) return std::nullopt;
  return averaged->asDouble();
}

// Inlined into the counters' add: it runs once per cell and record.
double combined(TVorCombine combine, double sum, double x) {
  // A NaN sum means no value yet; it is tested explicitly because every ordered comparison with
  // NaN is false and the first value would never be taken.
  switch (combine) {
    case TVorCombine::Maximum: return std::isnan(sum) || sum < x ? x : sum;
    case TVorCombine::Minimum: return std::isnan(sum) || sum > x ? x : sum;
    case TVorCombine::Addition: break;
  }
  return std::isnan(sum) ? x : sum + x;
}

// A value fixed by setValue wins over the value function, and the running sum is the fallback.
double reported(TVorOperationState& state, TVorCntSum* cell) {
  if (state.fixed) return *state.fixed;
  return state.valueFunction ? state.valueFunction(cell) : cell->sum();
}

// Drops what was tallied and every cached median, but leaves the settings (averaged variable,
// combine rule, keepValues, totalOf) so that the counter can tally again.
void clearOperation(TVorOperationState& state) {
  state.counts.clear();
  state.values.clear();
  state.pendingPairs.clear();
  state.merged = 0;
  state.pairsMedianKnown = false;
  state.unitValues.clear();
  state.medianOf = 0;
  state.parts.clear();
  state.zeroSeen = false;
  state.zero = 0;
  state.fixed.reset();
}

// The number of values of the cells a total totals, as last found.
std::size_t totalledSize(const TVorOperationState& state) {
  std::size_t n = 0;
  for (const TVorUnitValues* part : state.parts) n += part->size();
  return n;
}

// The same, the cells found again first if the tree changed since.
std::size_t totalledSize(TVorOperationState& state) {
  state.totalOf->resolveTotals();
  // as_const selects the const overload above; without it this function would call itself
  // endlessly.
  return totalledSize(std::as_const(state));
}

}  // namespace

void TVorOperationState::takePendingPairs() {
  if (pendingPairs.empty()) return;
  // Each pair is a value then its weight; a chunk may end between the two.
  values.reserve(values.size() + pendingPairs.size() / 2);
  // Both variables outlive a chunk, so a value at its end waits for the weight opening the next:
  // chunks 3 and 2, 5, 1 give the pairs (3, 2) and (5, 1).
  bool weight = false;
  double value = 0;
  // The vector's pages are touched as the chunks copied into it go.
  pendingPairs.drain([&](const double* begin, const double* end) {
    for (const double* at = begin; at != end; ++at) {
      if (weight) values.emplace_back(value, *at);
      else value = *at;
      weight = !weight;
    }
  });
}

TVorRecordTerms recordTerms(TVorOutputInternal* output) {
  TVorRecordTerms terms;
  // Weight and tally multiply: 2.5 and 4 count the record as 10, and a missing one of either makes
  // it 0.
  terms.weight = term(output->weightVariable, output->weightConstant) *
                 term(output->tallyVariable, output->tallyConstant);
  if (output->sdcKeyVariable != nullptr) terms.sdcKey = output->sdcKeyVariable->asDouble();
  return terms;
}

// Plain counter.

void TVorCntSum::add() { count_ += 1; }
void TVorCntSum::reset() { count_ = sum_ = 0; }
TVorTabDimension* TVorCntSum::clone() { return new TVorCntSum(*this); }
double TVorCntSum::value() { return count_; }
void TVorCntSum::setValue(double value) { count_ = value; }
double TVorCntSum::sum() { return sum_; }
void TVorCntSum::setSum(double value) { sum_ = value; }

// Weighted counter.

void TVorCntSumTally::add() {
  const TVorRecordTerms terms = recordTerms(output_);
  // The count stays a plain number of records, even for weight 0; value() reports the weighted sum
  // instead.
  count_ += 1;
  sum_ += terms.weight;
  sdcKeySum_ += terms.sdcKey;
}

void TVorCntSumTally::reset() {
  TVorCntSum::reset();
  sdcKeySum_ = 0;
}

TVorTabDimension* TVorCntSumTally::clone() { return new TVorCntSumTally(*this); }
double TVorCntSumTally::value() { return sum_; }
void TVorCntSumTally::setValue(double value) { sum_ = value; }

// Operation counter.

TVorCntSumOperation::TVorCntSumOperation(TVorVariableInternal* averaged, TVorCombine combine,
                                         TVorValueFunction valueFunction) {
  state_.averaged = averaged;
  state_.combine = combine;
  state_.valueFunction = std::move(valueFunction);
  // NaN marks the empty cell. Starting from 0 would make the maximum of -3 and -5 come out as 0.
  sum_ = kNaN;
}

void TVorCntSumOperation::add() {
  std::optional<double> x = averagedValue(state_.averaged);
  if (!x) return;
  sum_ = combined(state_.combine, sum_, *x);
  // A NaN has no place among ordered values.
  if (state_.keepValues && *x == *x) state_.keepPlain(*x);
  count_ += 1;
}

void TVorCntSumOperation::reset() {
  count_ = 0;
  // The base reset is not used here, since its sum of 0 would pass for a tallied value.
  sum_ = kNaN;
  clearOperation(state_);
}

TVorTabDimension* TVorCntSumOperation::clone() { return new TVorCntSumOperation(*this); }
double TVorCntSumOperation::value() { return reported(state_, this); }
void TVorCntSumOperation::setValue(double value) { state_.fixed = value; }

// Weighted operation counter.

TVorCntSumOperationTally::TVorCntSumOperationTally(TVorOutputInternal* output, TVorVariableInternal* averaged,
                                                   TVorCombine combine, TVorValueFunction valueFunction)
    : TVorCntSumTally(output) {
  state_.averaged = averaged;
  state_.combine = combine;
  state_.valueFunction = std::move(valueFunction);
  sum_ = kNaN;
}

void TVorCntSumOperationTally::add() {
  std::optional<double> x = averagedValue(state_.averaged);
  if (!x) return;
  const TVorRecordTerms terms = recordTerms(output_);
  // With weight 3 and value 5 an addition folds in 15, while combinePlain folds in 5.
  const double value = state_.combinePlain ? *x : terms.weight * *x;
  sum_ = combined(state_.combine, sum_, value);
  // The count adds up weights, so sum over count is the weighted mean: values 4 and 10 with
  // weights 1 and 3 give 34 / 4 = 8.5.
  count_ += terms.weight;
  sdcKeySum_ += terms.sdcKey;
  if (state_.keepValues && *x == *x) state_.keepWeighted(*x, terms.weight);
}

void TVorCntSumOperationTally::reset() {
  count_ = 0;
  sum_ = kNaN;
  sdcKeySum_ = 0;
  clearOperation(state_);
}

TVorTabDimension* TVorCntSumOperationTally::clone() { return new TVorCntSumOperationTally(*this); }
double TVorCntSumOperationTally::value() { return reported(state_, this); }
void TVorCntSumOperationTally::setValue(double value) { state_.fixed = value; }

namespace vor {

const LargeVector<std::pair<double, double>>& ascendingValues(TVorOperationState& state, col::WorkerPool* pool) {
  state.takePendingPairs();
  auto& values = state.values;
  // Newly taken pairs make the vector longer than its merged part, so equal sizes mean nothing
  // came since the last merge.
  if (state.merged == values.size()) return values;
  // Stable: equal values keep their record order, so each weight sum adds up as the map did,
  // starting from the pairs merged before.
  if (pool != nullptr) stableSortByValue(values, *pool, sortThreads(values.size()));
  else stableSortByValue(values);
  state.pairsMedianKnown = false;
  std::size_t out = 0;
  // Merges each run of equal values in place: sorted pairs (1, 4), (2, 1), (2, 3) become (1, 4),
  // (2, 4). out never overtakes i, so only pairs already read are overwritten. The values must
  // hold no NaN, which the adds filter out: it is unequal to itself, and i would never advance.
  for (std::size_t i = 0; i < values.size(); ++out) {
    const double value = values[i].first;
    double weight = 0.0;
    for (; i < values.size() && values[i].first == value; ++i) weight += values[i].second;
    values[out] = {value, weight};
  }
  values.resize(out);
  state.merged = values.size();
  return values;
}

double keptMedian(TVorOperationState& state, col::WorkerPool* pool) {
  if (!state.counts.empty()) return medianValue(state.counts.ascending(), state.integerCoded);
  if (state.totalOf != nullptr) {
    const std::size_t n = totalledSize(state);
    // The number of values serves as the cache key, as values are only added between resets. An
    // empty total matches the initial 0, computes nothing and answers NaN below.
    if (state.medianOf != n) {
      state.median = unitMedian(state.parts, state.integerCoded, state.zero, pool);
      state.medianOf = n;
    }
    return n == 0 ? std::numeric_limits<double>::quiet_NaN() : state.median;
  }
  if (state.unitValues.empty()) {
    const auto& ascending = ascendingValues(state, pool);
    if (!state.pairsMedianKnown) {
      state.pairsMedian = medianValue(ascending, state.integerCoded);
      state.pairsMedianKnown = true;
    }
    return state.pairsMedian;
  }
  const std::size_t n = state.unitValues.size();
  if (state.medianOf != n) {
    state.median = unitMedian(state.unitValues, state.integerCoded, pool);
    state.medianOf = n;
  }
  return state.median;
}

// Follows the same order of cases as keptMedian, so a new case there needs its counterpart here.
bool keptMedianPending(const TVorOperationState& state) {
  if (!state.counts.empty()) return false;
  // The const state selects the overload that does not resolve the totals, so this compares with
  // the cells as last found.
  if (state.totalOf != nullptr) return state.medianOf != totalledSize(state);
  if (state.unitValues.empty()) {
    return state.merged != state.values.size() || !state.pendingPairs.empty() || !state.pairsMedianKnown;
  }
  return state.medianOf != state.unitValues.size();
}

std::size_t keptSize(const TVorOperationState& state) {
  if (state.totalOf != nullptr) return totalledSize(state);
  // Pending pairs take two entries each, hence the half. Integer-coded values held in counts are
  // not included.
  return state.values.size() + state.pendingPairs.size() / 2 + state.unitValues.size();
}

TVorOperationState* operationState(TVorCntSum* cell) {
  // The two operation counters share no base that holds the state, so each type is tried in turn;
  // a null cell also gives null.
  if (auto* plain = dynamic_cast<TVorCntSumOperation*>(cell)) return &plain->operation();
  if (auto* weighted = dynamic_cast<TVorCntSumOperationTally*>(cell)) return &weighted->operation();
  return nullptr;
}

}  // namespace vor
