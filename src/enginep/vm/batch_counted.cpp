#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "output/cell_counters.h"
#include "vm/batch_cells.h"
#include "vm/batch_counted.h"
#include "vm/batch_loop.h"

namespace vor {

namespace {

// A batch's values counted at once lie within this many whole numbers, and its combinations of
// keys times that span within the slots counted.
constexpr std::int64_t kValueSpan = 1024;
constexpr std::size_t kMaxSlots = std::size_t{1} << 18;
// Values and weights within these bounds, and any sum of whole numbers below 2^53, add up exactly
// in any grouping.
constexpr double kLargestValue = 1048576.0;
constexpr std::uint32_t kNoRecord = 0xFFFFFFFF;

bool whole(double x, double bound) { return std::fabs(x) <= bound && std::trunc(x) == x; }

// The combinations of keys whose counters addCountedCells keeps while it goes through a batch's
// cells: the value varies fastest or slowest among them, so a few combinations come in turn.
constexpr std::size_t kKeptCombinations = 16;

bool sameKeys(const TBatchCell& a, const TBatchCell& b, std::size_t dimensions) {
  for (std::size_t d = 0; d < dimensions; ++d) {
    const TVorDistribution::IntegerKey& x = a.keys[d];
    const TVorDistribution::IntegerKey& y = b.keys[d];
    if (x.value != y.value || x.state != y.state || x.text != y.text) return false;
  }
  return true;
}

}  // namespace

template <typename Counter>
bool TBatchCells::countValues(std::int64_t n, const std::uint8_t* pass, const double* weights, bool plain) {
  if (fold_.combine != TVorCombine::Addition) return false;
  // A combination's index: each key's slot less the batch's lowest.
  std::array<const std::uint16_t*, TBatchKeys::kMaxDimensions> ids{};
  std::array<std::uint16_t, TBatchKeys::kMaxDimensions> lows{};
  std::array<std::size_t, TBatchKeys::kMaxDimensions> sizes{};
  std::size_t combinations = 1;
  for (std::size_t d = 0; d < varying_.size(); ++d) {
    if (varying_[d]->anyOutside()) return false;
    sizes[d] = varying_[d]->span();
    combinations *= sizes[d];
    if (combinations > kMaxSlots) return false;
    ids[d] = varying_[d]->slots();
    lows[d] = varying_[d]->low();
  }
  const TBatchOperandValues& averaged = averaged_;
  const auto counted = [&](std::int64_t i) {
    if (pass != nullptr && pass[i] == 0) return false;
    const eVarState state = averaged.state(i);
    return state != VAR_STATE_MISSING && state != VAR_STATE_NOTAPPL;
  };
  // The values' range, and the largest magnitude any running sum can gain in the batch.
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -lowest;
  double reach = 0;
  double weighing = 0;
  std::int64_t records = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    if (!counted(i)) continue;
    const double x = averaged.number(i);
    if (!whole(x, kLargestValue)) return false;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    ++records;
    if (weights == nullptr) continue;
    const double w = weights[i];
    if (!whole(w, kLargestWholeWeight)) return false;
    reach += std::fabs(w) * std::max(1.0, std::fabs(x));
    weighing += std::fabs(w);
  }
  if (weights == nullptr) {
    reach = static_cast<double>(records) * std::max({1.0, std::fabs(lowest), std::fabs(highest)});
    weighing = static_cast<double>(records);
  }
  if (records == 0) return true;
  const auto span = static_cast<std::size_t>(highest - lowest) + 1;
  if (span > kValueSpan || combinations * span > kMaxSlots) return false;
  const auto cellOf = [&](std::int64_t i) {
    std::size_t cell = 0;
    for (std::size_t d = varying_.size(); d-- > 0;) cell = cell * sizes[d] + (ids[d][i] - lows[d]);
    return cell;
  };
  // Per combination and value the records and their weights; per combination its first record.
  // The sums start at -0, as a first record's own value would leave them.
  // A zero's sign then comes out as in record order: negative only when every term is.
  // Without weights each record weighs 1 and adds its value, a whole number that is no -0: the
  // records counted give both sums.
  counted_.assign(combinations * span, 0);
  summed_.assign(combinations * span, -0.0);
  valued_.assign(combinations * span, -0.0);
  firstOf_.assign(combinations, kNoRecord);
  const auto base = static_cast<std::int64_t>(lowest);
  for (std::int64_t i = 0; i < n; ++i) {
    if (!counted(i)) continue;
    const std::size_t cell = cellOf(i);
    const double x = averaged.number(i);
    const std::size_t slot = cell * span + static_cast<std::size_t>(static_cast<std::int64_t>(x) - base);
    ++counted_[slot];
    if (firstOf_[cell] == kNoRecord) firstOf_[cell] = static_cast<std::uint32_t>(i);
    if (weights == nullptr) continue;
    const double w = weights[i];
    summed_[slot] += w;
    valued_[slot] += plain ? x : w * x;
  }
  if (weights == nullptr) {
    for (std::size_t slot = 0; slot < counted_.size(); ++slot) {
      if (counted_[slot] == 0) continue;
      summed_[slot] = counted_[slot];
      valued_[slot] = counted_[slot] * (lowest + static_cast<double>(slot % span));
    }
  }
  // Whole numbers add up exactly in any grouping while every running sum stays within 2^53: then
  // each value's records at once give what their single adds in record order give.
  const auto exact = [&](TVorCntSum* const* cells, std::size_t length) {
    for (std::size_t c = 0; c < length; ++c) {
      const double held = cells[c]->heldSum();
      const double count = cells[c]->count();
      if (!std::isnan(held) && (std::trunc(held) != held || std::fabs(held) + reach > kExactWhole)) return false;
      if (std::trunc(count) != count || std::fabs(count) + weighing > kExactWhole) return false;
    }
    return true;
  };
  for (std::size_t cell = 0; cell < combinations; ++cell) {
    if (firstOf_[cell] == kNoRecord) continue;
    const auto [cells, length] = cellsOf(firstOf_[cell]);
    if (!exact(cells, length)) return false;
  }
  for (std::size_t cell = 0; cell < combinations; ++cell) {
    if (firstOf_[cell] == kNoRecord) continue;
    const auto [cells, length] = cellsOf(firstOf_[cell]);
    double weight = -0.0;
    double sum = -0.0;
    for (std::size_t v = 0; v < span; ++v) {
      if (counted_[cell * span + v] == 0) continue;
      weight += summed_[cell * span + v];
      sum += valued_[cell * span + v];
    }
    for (std::size_t c = 0; c < length; ++c) {
      auto* counter = static_cast<Counter*>(cells[c]);
      const double held = counter->heldSum();
      counter->hold(std::isnan(held) ? sum : held + sum, counter->count() + weight);
      TVorOperationState& state = counter->operation();
      if (!state.keepValues) continue;
      for (std::size_t v = 0; v < span; ++v) {
        if (counted_[cell * span + v] != 0) state.counts.add(lowest + static_cast<double>(v), summed_[cell * span + v]);
      }
    }
  }
  return true;
}

std::optional<TBatchTable> countedAsPlain(const TBatchCellTable& table, const std::vector<TBatchColumn>& columns) {
  const TBatchFold& fold = table.fold;
  if (fold.kind != TBatchFold::Kind::Counted || table.filter || fold.combine != TVorCombine::Addition ||
      !fold.averaged || table.table.dimensions.size() >= TBatchKeys::kMaxDimensions) {
    return std::nullopt;
  }
  // The value is a key of the loop's own column, read as its other keys are.
  const TBatchOperand& averaged = *fold.averaged;
  if (averaged.fixed != nullptr || averaged.spread != nullptr || averaged.column >= columns.size()) return std::nullopt;
  const TBatchColumn& column = columns[averaged.column];
  if (column.integer == nullptr && column.boolean == nullptr) return std::nullopt;
  TBatchTable plain = table.table;
  TBatchTable::Dimension value;
  value.source = averaged.column;
  plain.dimensions.push_back(value);
  plain.counted = true;
  return plain;
}

void addCountedCells(TVorDistribution* tree, std::size_t dimensions, const std::vector<TBatchCell>& counted,
                     std::vector<TVorCntSum*>& cells) {
  // Per combination of keys kept, its first cell and where its counters lie in cells.
  struct Kept {
    const TBatchCell* cell;
    std::size_t start;
    std::size_t length;
  };
  std::array<Kept, kKeptCombinations> kept{};
  std::size_t keptCount = 0;
  cells.clear();
  for (const TBatchCell& cell : counted) {
    // As the counter's add: a missing or not-applicable value skips the record, which then reaches
    // no counter at all.
    const TVorDistribution::IntegerKey& value = cell.keys[dimensions];
    if (value.state == VAR_STATE_MISSING || value.state == VAR_STATE_NOTAPPL || cell.count == 0) continue;
    std::size_t k = 0;
    while (k < keptCount && !sameKeys(*kept[k].cell, cell, dimensions)) ++k;
    if (k == keptCount) {
      if (keptCount == kKeptCombinations) {
        keptCount = 0;
        cells.clear();
      }
      k = keptCount++;
      const std::size_t start = cells.size();
      tree->collectCells(cell.keys.data(), cells);
      kept[k] = {&cell, start, cells.size() - start};
    }
    // The records' values are whole numbers, their count a whole number too: the count, the sum
    // and the value's count come out as the records' adds one by one give them.
    const double x = static_cast<double>(value.value);
    const double records = cell.count;
    const double sum = records * x;
    for (std::size_t c = kept[k].start; c < kept[k].start + kept[k].length; ++c) {
      auto* counter = static_cast<TVorCntSumOperation*>(cells[c]);
      const double held = counter->heldSum();
      counter->hold(std::isnan(held) ? sum : held + sum, counter->count() + records);
      TVorOperationState& state = counter->operation();
      if (state.keepValues) state.counts.add(x, records);
    }
  }
}

void tallyCounted(TVorDistribution* tree, const std::vector<TBatchDimension>& dimensions, std::int64_t n,
                  std::vector<std::uint32_t>& cells) {
  thread_local std::vector<TBatchCell> counted;
  thread_local std::vector<TVorCntSum*> counters;
  counted.clear();
  collectBatch(counted, dimensions, n, cells);
  addCountedCells(tree, dimensions.size() - 1, counted, counters);
}

template bool TBatchCells::countValues<TVorCntSumOperation>(std::int64_t, const std::uint8_t*, const double*, bool);
template bool TBatchCells::countValues<TVorCntSumOperationTally>(std::int64_t, const std::uint8_t*, const double*,
                                                                  bool);

}  // namespace vor
