#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "output/cell_counters.h"
#include "vm/batch_cells.h"
#include "vm/batch_counted.h"
#include "vm/batch_fold_range.h"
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

// A range sums the values of a combination of keys within this many whole numbers from the first,
// over this many slots at most; a range's sums reach this magnitude at most, and a counter's sums
// this one before the ranges to come keep their records (those already tallied, a few dozen at
// most, then stay within the exact whole numbers).
constexpr std::int64_t kSpan = 1024;
constexpr std::size_t kRangeSlots = std::size_t{1} << 15;
constexpr double kRangeReach = 1099511627776.0;  // 2^40
constexpr double kNearExact = 4503599627370496.0;  // 2^52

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

std::optional<TBatchTable> weighedAsPlain(const TBatchCellTable& table) {
  const TBatchFold& fold = table.fold;
  const double weight = fold.weightConstant * fold.tallyConstant;
  if (fold.kind != TBatchFold::Kind::Weighted || table.filter || fold.weight || fold.tally ||
      std::trunc(weight) != weight || std::abs(weight) > kLargestWholeWeight) {
    return std::nullopt;
  }
  TBatchTable plain = table.table;
  plain.weighed = true;
  plain.weight = weight;
  return plain;
}

void addWeighedCells(TVorDistribution* tree, double weight, const std::vector<TBatchCell>& weighed,
                     std::vector<TVorCntSum*>& cells) {
  for (const TBatchCell& cell : weighed) {
    if (cell.count == 0) continue;
    cells.clear();
    tree->collectCells(cell.keys.data(), cells);
    const double records = cell.count;
    for (TVorCntSum* counter : cells) {
      // Whole numbers within 2^53 add up exactly: the records' weights at once give what their
      // single adds give. Else the records are added one by one, each the same weight.
      const double held = counter->heldSum();
      if (std::trunc(held) == held && std::abs(held) + records * std::abs(weight) <= kExactWhole &&
          counter->count() + records <= kExactWhole) {
        counter->hold(held + records * weight, counter->count() + records);
        continue;
      }
      double sum = held;
      double count = counter->count();
      for (double r = 0; r < records; ++r) {
        sum += weight;
        count += 1;
      }
      counter->hold(sum, count);
    }
  }
}

void tallyWeighed(TVorDistribution* tree, double weight, const std::vector<TBatchDimension>& dimensions,
                  std::int64_t n, std::vector<std::uint32_t>& cells) {
  thread_local std::vector<TBatchCell> weighed;
  thread_local std::vector<TVorCntSum*> counters;
  weighed.clear();
  collectBatch(weighed, dimensions, n, cells);
  addWeighedCells(tree, weight, weighed, counters);
}

bool countedInRanges(const TBatchFold& fold) {
  return fold.kind == TBatchFold::Kind::WeightedCounted && fold.wholeWeights && fold.combine == TVorCombine::Addition;
}

std::uint32_t TBatchCountedRange::cellOf(Part& part, const std::vector<TBatchDimension>& dimensions, std::int64_t i) {
  // Fixed keys hold for the whole range: only the varying ones tell its combinations apart.
  const auto [packed, varying, outside] = packedSlotsOf(dimensions, i);
  if (!outside && part.lastKnown && part.lastPacked == packed) return part.last;
  const auto add = [&]() {
    Cell& cell = part.cells.emplace_back();
    for (std::size_t d = 0; d < dimensions.size(); ++d) {
      cell.keys[d] = dimensions[d].keys != nullptr ? dimensions[d].keys->key(i) : dimensions[d].fixed;
    }
    return static_cast<std::uint32_t>(part.cells.size() - 1);
  };
  if (outside) {
    const TBatchOutsideKey key = outsideKeyOf(dimensions, i);
    const auto [it, fresh] = part.outside.try_emplace(key, 0);
    if (fresh) it->second = add();
    return it->second;
  }
  const auto [it, fresh] = part.packed.try_emplace(packed, 0);
  if (fresh) it->second = add();
  part.lastPacked = packed;
  part.last = it->second;
  part.lastKnown = true;
  return it->second;
}

void TBatchCountedRange::fold(const TBatchFoldLayout& layout, const TBatchFoldRange& copies,
                              const std::vector<std::vector<TBatchDimension>>& keys, std::int64_t from, std::int64_t n,
                              const std::atomic<bool>& near) {
  for (std::size_t t = 0; t < layout.tables.size(); ++t) {
    const TBatchFold& fold = layout.folds[t];
    if (!countedInRanges(fold)) continue;
    if (parts_.size() < layout.tables.size()) parts_.resize(layout.tables.size());
    const TBatchFoldLayout::Table& table = layout.tables[t];
    Part& part = parts_[t];
    if (from == 0 && near.load(std::memory_order_relaxed)) part.keeping = true;
    const auto at = [&copies](const std::optional<std::size_t>& k) -> const TBatchFoldPart::Values* {
      return k ? &copies.operands[*k] : nullptr;
    };
    const TBatchFoldPart::Values* averaged = at(table.averaged);
    const TBatchFoldPart::Values* weight = at(table.weight);
    const TBatchFoldPart::Values* tally = at(table.tally);
    const std::uint8_t* pass = table.filter ? copies.passes[*table.filter].data() + from : nullptr;
    const auto invalid = [](eVarState state) { return state == VAR_STATE_MISSING || state == VAR_STATE_NOTAPPL; };
    // A weight or tally term as the counter's add takes it: a constant, or the variable's value
    // (0 when missing or not applicable).
    const auto term = [&invalid, from](const TBatchFoldPart::Values* values, double constant, std::int64_t i) {
      if (values == nullptr) return constant;
      const auto k = static_cast<std::size_t>(from + i);
      if (values->weighs) return values->numbers[k];
      return invalid(values->states[k]) ? 0.0 : values->numbers[k];
    };
    const std::vector<TBatchDimension>& dimensions = keys[t];
    for (std::int64_t i = 0; i < n; ++i) {
      if (pass != nullptr && pass[i] == 0) continue;
      const auto k = static_cast<std::size_t>(from + i);
      if (invalid(averaged->states[k])) continue;
      const double x = averaged->numbers[k];
      const double w = term(weight, fold.weightConstant, i) * term(tally, fold.tallyConstant, i);
      const std::uint32_t cell = cellOf(part, dimensions, i);
      if (!part.keeping) {
        if (!part.based && whole(x, kLargestValue)) {
          part.base = static_cast<std::int64_t>(x) - kSpan / 2;
          part.based = true;
        }
        // Room for the combination's values, unless the range has slots for too many.
        if (cell == part.summed && part.slots.size() + kSpan <= kRangeSlots) {
          part.slots.resize(part.slots.size() + kSpan);
          ++part.summed;
        }
        const double gain = std::fabs(w) * std::max(1.0, std::fabs(x));
        const double offset = x - static_cast<double>(part.base);
        if (cell < part.summed && whole(x, kLargestValue) && whole(w, kLargestWholeWeight) && offset >= 0 &&
            offset < static_cast<double>(kSpan) && part.reach + gain <= kRangeReach) {
          Slot& slot = part.slots[static_cast<std::size_t>(cell) * kSpan + static_cast<std::size_t>(offset)];
          slot.weight += w;
          slot.valued += fold.combinePlain ? x : w * x;
          ++slot.records;
          part.reach += gain;
          continue;
        }
        part.keeping = true;
      }
      part.records.push_back({cell, x, w});
    }
  }
}

void TBatchCountedRange::merge(const TBatchFoldLayout& layout, const std::vector<TBatchCells>& tables,
                               std::atomic<bool>& near) const {
  std::vector<TVorCntSum*> cells;
  // Per combination of keys where its counters lie in cells, found once.
  std::vector<std::pair<std::size_t, std::size_t>> found;
  constexpr std::size_t kUnfound = ~std::size_t{0};
  for (std::size_t t = 0; t < parts_.size(); ++t) {
    const TBatchFold& fold = layout.folds[t];
    if (!countedInRanges(fold)) continue;
    const Part& part = parts_[t];
    TVorDistribution* tree = tables[t].tree();
    cells.clear();
    found.assign(part.cells.size(), {kUnfound, 0});
    const auto countersOf = [&](std::uint32_t cell) {
      auto& at = found[cell];
      if (at.first == kUnfound) {
        at.first = cells.size();
        tree->collectCells(part.cells[cell].keys.data(), cells);
        at.second = cells.size() - at.first;
      }
      return at;
    };
    const auto watch = [&near](TVorCntSum* counter) {
      if (std::fabs(counter->heldSum()) > kNearExact || std::fabs(counter->count()) > kNearExact) near.store(true);
    };
    // The combinations in the order their first records came, each value's sums at once.
    for (std::uint32_t cell = 0; cell < part.summed; ++cell) {
      const Slot* slots = part.slots.data() + static_cast<std::size_t>(cell) * kSpan;
      double weight = -0.0;
      double sum = -0.0;
      bool any = false;
      for (std::int64_t v = 0; v < kSpan; ++v) {
        if (slots[v].records == 0) continue;
        weight += slots[v].weight;
        sum += slots[v].valued;
        any = true;
      }
      if (!any) continue;
      const auto [start, length] = countersOf(cell);
      for (std::size_t c = start; c < start + length; ++c) {
        auto* counter = static_cast<TVorCntSumOperationTally*>(cells[c]);
        watch(counter);
        const double held = counter->heldSum();
        counter->hold(std::isnan(held) ? sum : held + sum, counter->count() + weight);
        watch(counter);
        TVorOperationState& state = counter->operation();
        if (!state.keepValues) continue;
        for (std::int64_t v = 0; v < kSpan; ++v) {
          if (slots[v].records != 0) state.counts.add(static_cast<double>(part.base + v), slots[v].weight);
        }
      }
    }
    // Then the records kept, one by one in record order, as the counter's add takes them.
    for (const Record& record : part.records) {
      const auto [start, length] = countersOf(record.cell);
      for (std::size_t c = start; c < start + length; ++c) {
        auto* counter = static_cast<TVorCntSumOperationTally*>(cells[c]);
        const double held = counter->heldSum();
        const double term = fold.combinePlain ? record.x : record.w * record.x;
        counter->hold(std::isnan(held) ? term : held + term, counter->count() + record.w);
        TVorOperationState& state = counter->operation();
        if (state.keepValues && record.x == record.x) state.counts.add(record.x, record.w);
      }
    }
  }
}

template bool TBatchCells::countValues<TVorCntSumOperation>(std::int64_t, const std::uint8_t*, const double*, bool);
template bool TBatchCells::countValues<TVorCntSumOperationTally>(std::int64_t, const std::uint8_t*, const double*,
                                                                  bool);

}  // namespace vor
