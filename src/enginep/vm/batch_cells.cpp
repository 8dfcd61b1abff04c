#include "vm/batch_cells.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "output/cell_counters.h"

namespace vor {

namespace {

// Kept combinations of keys: a direct-mapped table, a collision only costs a lookup again.
constexpr std::size_t kEntryBits = 12;
// Counters kept at most before all are forgotten.
constexpr std::size_t kMaxKept = 1 << 20;
// Combinations of keys counted at once at most, and the fewest records worth counting so.
constexpr std::size_t kMaxCounted = 1 << 16;
constexpr std::int64_t kFewest = 32;
constexpr std::uint32_t kNoRecord = 0xFFFFFFFF;

}  // namespace

TBatchCells::TBatchCells(TVorDistribution* tree, std::vector<TBatchDimension> dimensions, TBatchFold fold,
                         std::optional<std::size_t> filter)
    : tree_(tree),
      dimensions_(std::move(dimensions)),
      fold_(std::move(fold)),
      filter_(filter),
      entries_(std::size_t{1} << kEntryBits) {
  for (const TBatchDimension& d : dimensions_) {
    if (d.keys != nullptr) varying_.push_back(d.keys);
  }
}

void TBatchCells::keyBy(std::size_t d, TBatchKeys* keys) {
  dimensions_.at(d).keys = keys;
  varying_.clear();
  for (const TBatchDimension& dimension : dimensions_) {
    if (dimension.keys != nullptr) varying_.push_back(dimension.keys);
  }
  // Kept counters were found by the keys as they were.
  ++generation_;
  cells_.clear();
}

void TBatchCells::collect(std::int64_t i, std::vector<TVorCntSum*>& out) {
  std::array<TVorDistribution::IntegerKey, TBatchKeys::kMaxDimensions> key{};
  for (std::size_t d = 0; d < dimensions_.size(); ++d) {
    key[d] = dimensions_[d].keys != nullptr ? dimensions_[d].keys->key(i) : dimensions_[d].fixed;
  }
  tree_->collectCells(key.data(), out);
}

std::pair<TVorCntSum* const*, std::size_t> TBatchCells::cellsOf(std::int64_t i) {
  // Without varying keys every record of a generation reaches the same counters.
  if (varying_.empty() && sharedGeneration_ == generation_) return {cells_.data(), cells_.size()};
  std::uint64_t packed = 0;
  for (const TBatchKeys* keys : varying_) {
    const std::uint16_t slot = keys->slots()[i];
    if (slot == TBatchKeys::kOutsideSlot) {
      // A value outside the slots keeps its own key: looked up alone.
      alone_.clear();
      collect(i, alone_);
      return {alone_.data(), alone_.size()};
    }
    packed = (packed << TBatchKeys::kSlotBits) | slot;
  }
  Entry& entry = entries_[(packed * 0x9E3779B97F4A7C15ULL) >> (64 - kEntryBits)];
  if (entry.generation != generation_ || entry.key != packed) {
    const std::size_t start = cells_.size();
    collect(i, cells_);
    entry = {packed, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(cells_.size() - start), generation_};
    if (varying_.empty()) sharedGeneration_ = generation_;
  }
  return {cells_.data() + entry.start, entry.length};
}

template <typename Step>
void TBatchCells::foldWith(std::int64_t n, const std::uint8_t* pass, Step step) {
  // A counter's fields held in registers while its records fold in, in record order.
  const auto run = [&step](TVorCntSum* cell, auto&& records) {
    double sum = cell->heldSum();
    double count = cell->count();
    records([&](std::int64_t i) { step(sum, count, i); });
    cell->hold(sum, count);
  };
  if (varying_.empty()) {
    // Every record reaches the same counters: each counter takes the whole batch at once.
    std::int64_t first = 0;
    while (first < n && pass != nullptr && pass[first] == 0) ++first;
    if (first == n) return;
    const auto [cells, length] = cellsOf(first);
    for (std::size_t c = 0; c < length; ++c) {
      run(cells[c], [&](auto&& one) {
        for (std::int64_t i = first; i < n; ++i) {
          if (pass == nullptr || pass[i] != 0) one(i);
        }
      });
    }
    return;
  }
  for (std::int64_t i = 0; i < n; ++i) {
    if (pass != nullptr && pass[i] == 0) continue;
    const auto [cells, length] = cellsOf(i);
    for (std::size_t c = 0; c < length; ++c) run(cells[c], [i](auto&& one) { one(i); });
  }
}

template <typename Take>
void TBatchCells::foldRuns(std::int64_t n, const std::uint8_t* pass, Take take) {
  if (varying_.empty()) {
    std::int64_t first = 0;
    while (first < n && pass != nullptr && pass[first] == 0) ++first;
    if (first == n) return;
    const auto [cells, length] = cellsOf(first);
    for (std::size_t c = 0; c < length; ++c) take(cells[c], first, n);
    return;
  }
  for (std::int64_t i = 0; i < n; ++i) {
    if (pass != nullptr && pass[i] == 0) continue;
    const auto [cells, length] = cellsOf(i);
    for (std::size_t c = 0; c < length; ++c) take(cells[c], i, i + 1);
  }
}

bool TBatchCells::countWhole(std::int64_t n, const std::uint8_t* pass, const double* weights, double weight,
                             bool sums) {
  // A combination's index: each key's slot less the batch's lowest when the slots' ranges make a
  // small enough array (no numbering pass), else its number among the batch's distinct slots.
  std::array<const std::uint16_t*, TBatchKeys::kMaxDimensions> ids{};
  std::array<std::uint16_t, TBatchKeys::kMaxDimensions> lows{};
  std::array<std::size_t, TBatchKeys::kMaxDimensions> sizes{};
  std::size_t count = 1;
  for (std::size_t d = 0; d < varying_.size() && count <= kMaxCounted; ++d) {
    sizes[d] = varying_[d]->span();
    count *= sizes[d];
  }
  if (count <= kMaxCounted) {
    for (std::size_t d = 0; d < varying_.size(); ++d) {
      ids[d] = varying_[d]->slots();
      lows[d] = varying_[d]->low();
    }
  } else {
    count = 1;
    for (std::size_t d = 0; d < varying_.size(); ++d) {
      sizes[d] = varying_[d]->distinctCount();
      count *= sizes[d];
      if (count > kMaxCounted) return false;
      ids[d] = varying_[d]->ids();
      lows[d] = 0;
    }
  }
  counted_.assign(count, 0);
  summed_.assign(count, 0.0);
  firstOf_.assign(count, kNoRecord);
  lone_.clear();
  bool outside = false;
  for (const TBatchKeys* keys : varying_) outside = outside || keys->anyOutside();
  const auto cellOf = [&](std::int64_t i) {
    std::size_t cell = 0;
    for (std::size_t d = varying_.size(); d-- > 0;) cell = cell * sizes[d] + (ids[d][i] - lows[d]);
    return cell;
  };
  // The largest magnitude any running sum of the batch can reach beyond a counter's own.
  double reach = 0;
  if (weights == nullptr && !outside) {
    // One weight for all: the records counted per combination, then the first of each found.
    if (std::trunc(weight) != weight || std::abs(weight) > kLargestWholeWeight) return false;
    std::int64_t passing = 0;
    if (pass == nullptr && varying_.size() == 1) {
      const std::uint16_t* slot = ids[0];
      const std::uint16_t low = lows[0];
      for (std::int64_t i = 0; i < n; ++i) ++counted_[slot[i] - low];
      passing = n;
    } else if (varying_.size() == 1) {
      // Each record adds whether it passes: no branch to mispredict on a filter's answers.
      const std::uint16_t* slot = ids[0];
      const std::uint16_t low = lows[0];
      for (std::int64_t i = 0; i < n; ++i) {
        const std::uint32_t passes = pass[i] != 0 ? 1 : 0;
        counted_[slot[i] - low] += passes;
        passing += passes;
      }
    } else {
      for (std::int64_t i = 0; i < n; ++i) {
        if (pass != nullptr && pass[i] == 0) continue;
        ++counted_[cellOf(i)];
        ++passing;
      }
    }
    std::size_t left = 0;
    for (std::size_t cell = 0; cell < count; ++cell) {
      if (counted_[cell] == 0) continue;
      summed_[cell] = counted_[cell] * weight;
      ++left;
    }
    for (std::int64_t i = 0; i < n && left > 0; ++i) {
      if (pass != nullptr && pass[i] == 0) continue;
      std::uint32_t& first = firstOf_[cellOf(i)];
      if (first != kNoRecord) continue;
      first = static_cast<std::uint32_t>(i);
      --left;
    }
    reach = static_cast<double>(passing) * std::abs(weight);
  } else {
    for (std::int64_t i = 0; i < n; ++i) {
      if (pass != nullptr && pass[i] == 0) continue;
      const double w = weights != nullptr ? weights[i] : weight;
      if (std::trunc(w) != w || std::abs(w) > kLargestWholeWeight) return false;
      reach += std::abs(w);
      if (outside) {
        bool alone = false;
        for (const TBatchKeys* keys : varying_) alone = alone || keys->outside(i);
        if (alone) {
          // A value outside the slots has a key of its own: its record goes alone.
          lone_.push_back(static_cast<std::uint32_t>(i));
          continue;
        }
      }
      const std::size_t cell = cellOf(i);
      if (counted_[cell]++ == 0) firstOf_[cell] = static_cast<std::uint32_t>(i);
      summed_[cell] += w;
    }
  }
  // Whole numbers add up exactly in any grouping while every running sum stays within 2^53: then
  // each combination's records at once give what their single adds in record order give. A
  // counter holding a fraction (weights of an earlier batch) would round otherwise.
  const double records = static_cast<double>(n);
  const auto exact = [reach, records](TVorCntSum* const* cells, std::size_t length) {
    for (std::size_t c = 0; c < length; ++c) {
      const double held = cells[c]->heldSum();
      if (std::trunc(held) != held || std::abs(held) + reach > kExactWhole || cells[c]->count() + records > kExactWhole) {
        return false;
      }
    }
    return true;
  };
  for (std::size_t cell = 0; cell < count; ++cell) {
    if (counted_[cell] == 0) continue;
    const auto [cells, length] = cellsOf(firstOf_[cell]);
    if (!exact(cells, length)) return false;
  }
  for (const std::uint32_t i : lone_) {
    const auto [cells, length] = cellsOf(i);
    if (!exact(cells, length)) return false;
  }
  for (std::size_t cell = 0; cell < count; ++cell) {
    const double counted = counted_[cell];
    if (counted == 0) continue;
    const auto [cells, length] = cellsOf(firstOf_[cell]);
    for (std::size_t c = 0; c < length; ++c) {
      const double sum = cells[c]->heldSum();
      cells[c]->hold(sums ? sum + summed_[cell] : sum, cells[c]->count() + counted);
    }
  }
  for (const std::uint32_t i : lone_) {
    const double w = weights != nullptr ? weights[i] : weight;
    const auto [cells, length] = cellsOf(i);
    for (std::size_t c = 0; c < length; ++c) {
      const double sum = cells[c]->heldSum();
      cells[c]->hold(sums ? sum + w : sum, cells[c]->count() + 1);
    }
  }
  return true;
}

template <typename Counter, typename Valid, typename Weight>
void TBatchCells::foldCounted(std::int64_t n, const std::uint8_t* pass, Valid valid, Weight weightOf, bool plain) {
  // As the counter's add takes a valid value: the operation folds it, the count takes its weight
  // and the value's weight goes to the value counts, in record order per counter.
  const TVorCombine combine = fold_.combine;
  const TBatchOperandValues& averaged = averaged_;
  batchCombine(combine, [&](auto combined) {
    for (std::int64_t i = 0; i < n; ++i) {
      if ((pass != nullptr && pass[i] == 0) || !valid(i)) continue;
      const double x = averaged.number(i);
      const double w = weightOf(i);
      const auto [cells, length] = cellsOf(i);
      for (std::size_t c = 0; c < length; ++c) {
        auto* counter = static_cast<Counter*>(cells[c]);
        counter->hold(combined(counter->heldSum(), plain ? x : w * x), counter->count() + w);
        TVorOperationState& state = counter->operation();
        if (state.keepValues && x == x) state.counts.add(x, w);
      }
    }
  });
}

void TBatchCells::fold(const std::vector<TBatchValues>& columns, std::int64_t n, const std::uint8_t* pass,
                       bool fixedChanged) {
  // A reset tree (an area list's row taken, for one) has freed the counters kept.
  if (fixedChanged || cells_.size() >= kMaxKept || tree_->resets() != resets_) {
    resets_ = tree_->resets();
    ++generation_;
    cells_.clear();
  }
  if (fold_.kind == TBatchFold::Kind::Add) {
    // The counter reads its variables itself: the record's values are placed in them first. The
    // counters of the batch's first record serve all when every key is fixed.
    std::pair<TVorCntSum* const*, std::size_t> shared{nullptr, 0};
    for (std::int64_t i = 0; i < n; ++i) {
      if (pass != nullptr && pass[i] == 0) continue;
      for (const std::size_t column : fold_.placed) columns[column].place(i);
      if (shared.first == nullptr || !varying_.empty()) shared = cellsOf(i);
      for (std::size_t c = 0; c < shared.second; ++c) shared.first[c]->add();
    }
    return;
  }
  if (fold_.averaged) averaged_.read(*fold_.averaged, columns);
  if (fold_.weight) weight_.read(*fold_.weight, columns);
  if (fold_.tally) tally_.read(*fold_.tally, columns);
  const bool weightVariable = fold_.weight.has_value();
  const bool tallyVariable = fold_.tally.has_value();
  const auto weightOf = [&](std::int64_t i) {
    return batchTerm(weight_, weightVariable, fold_.weightConstant, i) * batchTerm(tally_, tallyVariable, fold_.tallyConstant, i);
  };
  const TBatchOperandValues& averaged = averaged_;
  const auto valid = [&averaged](std::int64_t i) {
    const eVarState state = averaged.state(i);
    return state != VAR_STATE_MISSING && state != VAR_STATE_NOTAPPL;
  };
  // Each kind as its counter's add folds a record: the same operations in the same order.
  const TVorCombine combine = fold_.combine;
  switch (fold_.kind) {
    case TBatchFold::Kind::Count:
      // Counts of whole records: each combination's records at once give what their single adds give.
      if (!varying_.empty() && n >= kFewest && countWhole(n, pass, nullptr, 1, false)) break;
      foldWith(n, pass, [](double&, double& count, std::int64_t) { count += 1; });
      break;
    case TBatchFold::Kind::Weighted:
      if (!varying_.empty() && n >= kFewest) {
        // Whole weights (a constant, or a variable's values) count each combination at once.
        if (!weightVariable && !tallyVariable) {
          if (countWhole(n, pass, nullptr, fold_.weightConstant * fold_.tallyConstant)) break;
        } else {
          weights_.resize(static_cast<std::size_t>(n));
          for (std::int64_t i = 0; i < n; ++i) weights_[static_cast<std::size_t>(i)] = weightOf(i);
          if (countWhole(n, pass, weights_.data(), 0)) break;
        }
      }
      foldWith(n, pass, [&](double& sum, double& count, std::int64_t i) {
        count += 1;
        sum += weightOf(i);
      });
      break;
    case TBatchFold::Kind::Operation:
      batchCombine(combine, [&](auto fold) {
        foldWith(n, pass, [&](double& sum, double& count, std::int64_t i) {
          if (!valid(i)) return;
          sum = fold(sum, averaged.number(i));
          count += 1;
        });
      });
      break;
    case TBatchFold::Kind::WeightedOperation: {
      const bool plain = fold_.combinePlain;
      batchCombine(combine, [&](auto fold) {
        foldWith(n, pass, [&](double& sum, double& count, std::int64_t i) {
          if (!valid(i)) return;
          const double w = weightOf(i);
          const double x = averaged.number(i);
          sum = fold(sum, plain ? x : w * x);
          count += w;
        });
      });
      break;
    }
    case TBatchFold::Kind::Counted:
      if (n >= kFewest && countValues<TVorCntSumOperation>(n, pass, nullptr, true)) break;
      foldCounted<TVorCntSumOperation>(n, pass, valid, [](std::int64_t) { return 1.0; }, true);
      break;
    case TBatchFold::Kind::WeightedCounted:
      if (n >= kFewest && fold_.wholeWeights) {
        weights_.resize(static_cast<std::size_t>(n));
        for (std::int64_t i = 0; i < n; ++i) weights_[static_cast<std::size_t>(i)] = weightOf(i);
        if (countValues<TVorCntSumOperationTally>(n, pass, weights_.data(), fold_.combinePlain)) break;
      }
      foldCounted<TVorCntSumOperationTally>(n, pass, valid, weightOf, fold_.combinePlain);
      break;
    case TBatchFold::Kind::Keep:
    case TBatchFold::Kind::WeightedKeep: {
      // As the counter's add: the running sum and count, and each value that is a number kept.
      const bool weighted = fold_.kind == TBatchFold::Kind::WeightedKeep;
      const bool plain = fold_.combinePlain;
      batchCombine(combine, [&](auto fold) {
        foldRuns(n, pass, [&](TVorCntSum* cell, std::int64_t first, std::int64_t last) {
          double sum = cell->heldSum();
          double count = cell->count();
          if (weighted) {
            TVorOperationState& state = static_cast<TVorCntSumOperationTally*>(cell)->operation();
            for (std::int64_t i = first; i < last; ++i) {
              if ((pass != nullptr && pass[i] == 0) || !valid(i)) continue;
              const double w = weightOf(i);
              const double x = averaged.number(i);
              sum = fold(sum, plain ? x : w * x);
              count += w;
              if (x == x) state.keepWeighted(x, w);
            }
          } else {
            TVorOperationState& state = static_cast<TVorCntSumOperation*>(cell)->operation();
            for (std::int64_t i = first; i < last; ++i) {
              if ((pass != nullptr && pass[i] == 0) || !valid(i)) continue;
              const double x = averaged.number(i);
              sum = fold(sum, x);
              count += 1;
              if (x == x) state.keepPlain(x);
            }
          }
          cell->hold(sum, count);
        });
      });
      break;
    }
    case TBatchFold::Kind::Collect: {
      // The column's numbers and states as they lie, copied only where the operand has none per
      // record; the weights as the counters take them.
      const auto size = static_cast<std::size_t>(n);
      const double* numbers = averaged.numbers();
      const eVarState* states = averaged.states();
      if (numbers == nullptr || states == nullptr) {
        numbers_.resize(size);
        states_.resize(size);
        averaged.copy(0, n, numbers_.data(), states_.data());
        numbers = numbers_.data();
        states = states_.data();
      }
      weights_.resize(size);
      if (!weightVariable && !tallyVariable) {
        std::fill(weights_.begin(), weights_.end(), weightOf(0));
      } else {
        for (std::int64_t i = 0; i < n; ++i) weights_[static_cast<std::size_t>(i)] = weightOf(i);
      }
      tree_->addRealBatch(numbers, states, weights_.data(), pass, n);
      break;
    }
    case TBatchFold::Kind::Add:  // folded above
      break;
  }
}

}  // namespace vor
