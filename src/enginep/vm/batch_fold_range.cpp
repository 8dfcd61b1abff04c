#include "vm/batch_fold_range.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "output/cell_counters.h"
#include "storage/variable_vbfx.h"
#include "vm/batch_loop.h"
#include "vm/stream_copy.h"
#include "vorengine/exception.h"

namespace vor {

namespace {

// The outside slot of a key (values 0-1023 of three states take the slots below it).
constexpr unsigned kSlotBits = TBatchKeys::kSlotBits;
constexpr unsigned kRecentBits = 12;

bool keeps(TBatchFold::Kind kind) {
  return kind == TBatchFold::Kind::Keep || kind == TBatchFold::Kind::WeightedKeep;
}

// The states of a copy's values [first, last), by the codes it was copied under; an integer
// column's values, which lie there as their bits, become numbers.
void settleFrom(TBatchFoldPart::Values& copy, std::size_t first, std::size_t last) {
  copy.states.resize(copy.numbers.size());
  if (copy.integer) {
    for (std::size_t i = first; i < last; ++i) {
      std::int64_t value = 0;
      std::memcpy(&value, &copy.numbers[i], sizeof value);
      copy.numbers[i] = static_cast<double>(value);
      copy.states[i] = columnState(value, copy.integerMissing, copy.integerNotapp);
    }
  } else {
    for (std::size_t i = first; i < last; ++i) {
      copy.states[i] = columnState(copy.numbers[i], copy.missing, copy.notapp);
    }
  }
  copy.pending = false;
}

// Appends the n values of an integer column's buffer at values as their bits.
void appendBits(BareVector<double>& numbers, const std::int64_t* values, std::int64_t n) {
  static_assert(sizeof(double) == sizeof(std::int64_t));
  const std::size_t size = numbers.size();
  numbers.resize(size + static_cast<std::size_t>(n));
  streamBytes(numbers.data() + size, values, static_cast<std::size_t>(n) * sizeof(double));
}

bool averages(TBatchFold::Kind kind) {
  return kind == TBatchFold::Kind::Operation || kind == TBatchFold::Kind::WeightedOperation || keeps(kind);
}

// The values a median counter keeps: alone, or paired with weights.
TVorUnitValues& keptBy(TVorOperationState& state, bool weighted) {
  return weighted ? state.pendingPairs : state.unitValues;
}

// Whether table t of a range folds its records exactly as table u: counters of the same kind over
// the same operands, filter and keys, whose partial counters then come out the same.
bool foldsAlike(const TBatchFoldLayout& layout, const std::vector<std::vector<TBatchDimension>>& keys, std::size_t t,
                std::size_t u) {
  const TBatchFold& a = layout.folds[t];
  const TBatchFold& b = layout.folds[u];
  switch (a.kind) {
    case TBatchFold::Kind::Count:
    case TBatchFold::Kind::Weighted:
    case TBatchFold::Kind::Operation:
    case TBatchFold::Kind::WeightedOperation:
      break;
    default:
      return false;
  }
  if (a.kind != b.kind || a.combine != b.combine || a.combinePlain != b.combinePlain ||
      !(a.weightConstant == b.weightConstant) || !(a.tallyConstant == b.tallyConstant)) {
    return false;
  }
  const TBatchFoldLayout::Table& x = layout.tables[t];
  const TBatchFoldLayout::Table& y = layout.tables[u];
  if (x.averaged != y.averaged || x.weight != y.weight || x.tally != y.tally || x.filter != y.filter) return false;
  if (keys[t].size() != keys[u].size()) return false;
  for (std::size_t d = 0; d < keys[t].size(); ++d) {
    const TBatchDimension& p = keys[t][d];
    const TBatchDimension& q = keys[u][d];
    if (p.keys != q.keys) return false;
    if (p.keys != nullptr) continue;
    if (p.fixed.value != q.fixed.value || p.fixed.state != q.fixed.state) return false;
    if ((p.fixed.text == nullptr) != (q.fixed.text == nullptr)) return false;
    if (p.fixed.text != nullptr && *p.fixed.text != *q.fixed.text) return false;
  }
  return true;
}

constexpr std::size_t kNoTwin = static_cast<std::size_t>(-1);

}  // namespace

std::size_t TBatchFoldPart::OutsideHash::operator()(const OutsideKey& key) const {
  std::size_t h = 0;
  for (const std::int64_t v : key) h = h * 1000003u ^ std::hash<std::int64_t>()(v);
  return h;
}

TBatchFoldLayout::TBatchFoldLayout(const std::vector<TBatchCells>& cellTables) {
  const auto indexOf = [this](const std::optional<TBatchOperand>& operand) -> std::optional<std::size_t> {
    if (!operand) return std::nullopt;
    for (std::size_t k = 0; k < operands.size(); ++k) {
      const TBatchOperand& known = operands[k];
      if (known.column == operand->column && known.fixed == operand->fixed && known.spread == operand->spread) return k;
    }
    operands.push_back(*operand);
    return operands.size() - 1;
  };
  for (const TBatchCells& cellTable : cellTables) {
    const TBatchFold& fold = cellTable.folding();
    Table& table = tables.emplace_back();
    table.averaged = indexOf(fold.averaged);
    table.weight = indexOf(fold.weight);
    table.tally = indexOf(fold.tally);
    table.filter = cellTable.filter();
    if (table.filter && std::find(filters.begin(), filters.end(), *table.filter) == filters.end()) {
      filters.push_back(*table.filter);
    }
    folds.push_back(fold);
    trees.push_back(cellTable.tree());
  }
  statesRead.assign(operands.size(), 0);
  weightOnly.assign(operands.size(), 0);
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const Table& table = tables[t];
    for (const auto& k : {table.weight, table.tally}) {
      if (k) statesRead[*k] = 1;
      if (k) weightOnly[*k] = 1;
    }
    if (table.averaged && folds[t].kind != TBatchFold::Kind::Operation) statesRead[*table.averaged] = 1;
  }
  for (const Table& table : tables) {
    if (table.averaged) weightOnly[*table.averaged] = 0;
  }
}

void TBatchFoldRange::append(const TBatchFoldLayout& layout, const std::vector<TBatchValues>& columns,
                             const std::vector<TBatchColumn>& loopColumns, const std::vector<std::uint8_t>& raw,
                             const std::vector<std::vector<std::uint8_t>>& stepPasses, std::int64_t at,
                             std::int64_t n) {
  operands.resize(layout.operands.size());
  for (std::size_t k = 0; k < operands.size(); ++k) {
    const TBatchOperand& operand = layout.operands[k];
    TBatchFoldPart::Values& copy = operands[k];
    const std::size_t size = copy.numbers.size();
    if (operand.fixed == nullptr && operand.column < raw.size() && raw[operand.column] != 0) {
      // The values as the column's buffer holds them, with the codes their states come from:
      // should the codes change within the range, the values before keep the states of theirs.
      const TBatchColumn& column = loopColumns[operand.column];
      copy.integer = column.integer != nullptr;
      std::optional<double> missing, notapp;
      std::optional<std::int64_t> integerMissing, integerNotapp;
      if (copy.integer) {
        const auto w = column.integer->window();
        if (w.count < at + n) throw vor::exception("A range copies past its column's buffer");
        appendBits(copy.numbers, w.values + at, n);
        integerMissing = w.missing;
        integerNotapp = w.notapp;
      } else {
        const auto w = column.real->window();
        if (w.count < at + n) throw vor::exception("A range copies past its column's buffer");
        streamAppend(copy.numbers, w.values + at, static_cast<std::size_t>(n));
        missing = w.missing;
        notapp = w.notapp;
      }
      const bool same = copy.missing == missing && copy.notapp == notapp && copy.integerMissing == integerMissing &&
                        copy.integerNotapp == integerNotapp;
      // Codes changed within the range: the values before keep theirs, settled under the codes
      // they came with.
      const bool settle = size != 0 && !(copy.pending && same);
      if (settle && copy.pending) settleFrom(copy, 0, size);
      copy.missing = missing;
      copy.notapp = notapp;
      copy.integerMissing = integerMissing;
      copy.integerNotapp = integerNotapp;
      copy.pending = !settle;
      if (settle) settleFrom(copy, size, copy.numbers.size());
      continue;
    }
    copy.numbers.resize(size + static_cast<std::size_t>(n));
    double* numbers = copy.numbers.data() + size;
    TBatchOperandValues values;
    values.read(operand, columns);
    if (layout.weightOnly[k] != 0) {
      // The terms as the counters take them: a missing or not-applicable weight weighs 0.
      copy.weighs = true;
      const double* from = values.numbers();
      const eVarState* states = values.states();
      // The value read whatever its state, so that the choice is a select, not a branch.
      const auto term = [](double x, eVarState state) {
        return state == VAR_STATE_MISSING || state == VAR_STATE_NOTAPPL ? 0.0 : x;
      };
      if (from != nullptr && states != nullptr) {
        from += at;
        states += at;
        streamMade(numbers, static_cast<std::size_t>(n), [&](std::size_t i) { return term(from[i], states[i]); });
      } else {
        // A variable of an enclosing record: one term for all.
        std::fill(numbers, numbers + n, term(values.number(at), values.state(at)));
      }
      continue;
    }
    copy.states.resize(size + static_cast<std::size_t>(n));
    eVarState* states = copy.states.data() + size;
    if (values.numbers() != nullptr && values.states() != nullptr) {
      streamCopy(numbers, values.numbers() + at, static_cast<std::size_t>(n));
      streamCopy(states, values.states() + at, static_cast<std::size_t>(n));
    } else {
      values.copy(at, n, numbers, states);
    }
  }
  if (passes.size() < stepPasses.size()) passes.resize(stepPasses.size());
  for (const std::size_t f : layout.filters) {
    const std::uint8_t* pass = stepPasses[f].data();
    passes[f].insert(passes[f].end(), pass + at, pass + at + n);
  }
}

void TBatchFoldRange::settleStates(const TBatchFoldLayout& layout) {
  for (std::size_t k = 0; k < operands.size(); ++k) {
    TBatchFoldPart::Values& copy = operands[k];
    if (copy.pending && (layout.statesRead[k] != 0 || copy.integer)) settleFrom(copy, 0, copy.numbers.size());
  }
}

void TBatchFoldRange::fold(const TBatchFoldLayout& layout, const std::vector<std::vector<TBatchDimension>>& keys,
                           std::int64_t from, std::int64_t n) {
  parts.resize(layout.tables.size());
  twins.assign(layout.tables.size(), kNoTwin);
  const auto values = [this](const std::optional<std::size_t>& k) { return k ? &operands[*k] : nullptr; };
  for (std::size_t t = 0; t < layout.tables.size(); ++t) {
    // A table folding as an earlier one takes its counters once the range is folded.
    for (std::size_t u = 0; u < t && twins[t] == kNoTwin; ++u) {
      if (twins[u] == kNoTwin && foldsAlike(layout, keys, t, u)) twins[t] = u;
    }
    if (twins[t] != kNoTwin) continue;
    const TBatchFoldLayout::Table& table = layout.tables[t];
    parts[t].fold(layout.folds[t], values(table.averaged), values(table.weight), values(table.tally),
                  table.filter ? passes[*table.filter].data() : nullptr, keys[t], from, n);
  }
}

void TBatchFoldRange::copyKept(const TBatchFoldLayout& layout) {
  for (std::size_t t = 0; t < parts.size() && t < twins.size(); ++t) {
    if (twins[t] != kNoTwin) parts[t].copyCells(parts[twins[t]]);
  }
  // Without weights the totals keep no values (the cells they total do), so nothing is copied.
  for (std::size_t t = 0; t < parts.size(); ++t) {
    if (layout.folds[t].kind == TBatchFold::Kind::WeightedKeep) parts[t].copyKept(*layout.trees[t]);
  }
}

void TBatchFoldRange::merge(const TBatchFoldLayout& layout, const std::vector<TBatchCells>& tables) {
  std::vector<TVorCntSum*> cells;
  for (std::size_t t = 0; t < parts.size(); ++t) parts[t].merge(tables[t].tree(), layout.folds[t], cells);
}

void TBatchFoldRange::clear() {
  for (TBatchFoldPart::Values& copy : operands) {
    copy.numbers.clear();
    copy.states.clear();
    copy.pending = false;
    copy.integer = false;
    copy.weighs = false;
  }
  for (auto& pass : passes) pass.clear();
  for (TBatchFoldPart& part : parts) part.clear();
  twins.clear();
}

TBatchFoldRange TBatchFoldRange::takeCopies() {
  TBatchFoldRange copies;
  copies.operands = std::move(operands);
  copies.passes = std::move(passes);
  operands.clear();
  passes.clear();
  copies.clear();
  return copies;
}

void TBatchFoldPart::clear() {
  cells_.clear();
  std::fill(direct_.begin(), direct_.end(), 0);
  std::fill(recent_.begin(), recent_.end(), Recent{});
  packed_.clear();
  outside_.clear();
}

std::uint32_t TBatchFoldPart::addCell(const std::vector<TBatchDimension>& dimensions, std::int64_t i, double neutral) {
  Cell& cell = cells_.emplace_back();
  for (std::size_t d = 0; d < dimensions.size(); ++d) {
    cell.keys[d] = dimensions[d].keys != nullptr ? dimensions[d].keys->key(i) : dimensions[d].fixed;
  }
  cell.sum = neutral;
  return static_cast<std::uint32_t>(cells_.size());
}

std::uint32_t TBatchFoldPart::cellOf(const std::vector<TBatchDimension>& dimensions, std::int64_t i, double neutral) {
  // Fixed keys hold for the whole range: only the varying ones tell its combinations apart.
  const auto [packed, varying, outside] = packedSlotsOf(dimensions, i);
  if (outside) {
    const TBatchOutsideKey key = outsideKeyOf(dimensions, i);
    std::uint32_t& index = outside_[key];
    if (index == 0) index = addCell(dimensions, i, neutral);
    return index - 1;
  }
  if (varying <= 1) {
    if (direct_.empty()) direct_.assign(std::size_t{1} << kSlotBits, 0);
    std::uint32_t& index = direct_[packed];
    if (index == 0) index = addCell(dimensions, i, neutral);
    return index - 1;
  }
  std::uint32_t& index = packed_[packed];
  if (index == 0) index = addCell(dimensions, i, neutral);
  return index - 1;
}

void TBatchFoldPart::fold(const TBatchFold& fold, const Values* averaged, const Values* weight, const Values* tally,
                          const std::uint8_t* pass, const std::vector<TBatchDimension>& dimensions,
                          std::int64_t from, std::int64_t n) {
  // Each record as the counter's add would fold it, into its combination's partial counter, in
  // record order; the sum of an average, minimum or maximum is NaN until its first value.
  const double neutral = averages(fold.kind) ? std::numeric_limits<double>::quiet_NaN() : 0.0;
  const auto at = [from](const Values* values) {
    if (values == nullptr) return std::pair<const double*, const eVarState*>{nullptr, nullptr};
    return std::pair{values->numbers.data() + from,
                     values->pending || values->weighs ? nullptr : values->states.data() + from};
  };
  // Plain names, not bindings: the lambdas below take them.
  const auto averagedAt = at(averaged);
  const auto weightAt = at(weight);
  const auto tallyAt = at(tally);
  const double* const xs = averagedAt.first;
  const eVarState* const xStates = averagedAt.second;
  const double* const ws = weightAt.first;
  const eVarState* const wStates = weightAt.second;
  const double* const ts = tallyAt.first;
  const eVarState* const tStates = tallyAt.second;
  if (pass != nullptr) pass += from;
  const double weightConstant = fold.weightConstant;
  const double tallyConstant = fold.tallyConstant;
  const auto invalid = [](eVarState state) { return state == VAR_STATE_MISSING || state == VAR_STATE_NOTAPPL; };
  const auto weightOf = [&](std::int64_t i) {
    // Terms copied as weights carry no states: a missing or not-applicable one is 0 already.
    const double w = ws == nullptr ? weightConstant : wStates != nullptr && invalid(wStates[i]) ? 0 : ws[i];
    const double t = ts == nullptr ? tallyConstant : tStates != nullptr && invalid(tStates[i]) ? 0 : ts[i];
    return w * t;
  };
  // The records' partial counters: one for all when no key varies, by the slot when one does
  // (and no value lies outside the slots), else by the combination of keys.
  const TBatchKeys* only = nullptr;
  std::array<const std::uint16_t*, TBatchKeys::kMaxDimensions> slots{};
  std::size_t varying = 0;
  bool outside = false;
  for (const TBatchDimension& dimension : dimensions) {
    if (dimension.keys == nullptr) continue;
    only = dimension.keys;
    slots[varying++] = dimension.keys->slots();
    outside = outside || dimension.keys->anyOutside();
  }
  // Plain counts and unweighted operations fold faster into a counter of their own; the weighted
  // ones, which read more per record, did not.
  const bool holds = fold.kind == TBatchFold::Kind::Count || fold.kind == TBatchFold::Kind::Operation;
  const auto each = [&](auto step) {
    if (varying == 0) {
      std::int64_t first = 0;
      while (first < n && pass != nullptr && pass[first] == 0) ++first;
      if (first == n) return;
      Cell& cell = cells_[cellOf(dimensions, first, neutral)];
      const auto run = [&](Cell& counter) {
        for (std::int64_t i = first; i < n; ++i) {
          if (pass == nullptr || pass[i] != 0) step(counter, i);
        }
      };
      if (holds) {
        // The counter's running sum and count held in a counter of the loop's own, which no value
        // read can change, and put back: the same steps in the same order.
        Cell held = std::move(cell);
        run(held);
        cell = std::move(held);
      } else {
        run(cell);
      }
    } else if (varying == 1 && !outside) {
      if (direct_.empty()) direct_.assign(std::size_t{1} << kSlotBits, 0);
      const std::uint16_t* slot = only->slots();
      for (std::int64_t i = 0; i < n; ++i) {
        if (pass != nullptr && pass[i] == 0) continue;
        std::uint32_t index = direct_[slot[i]];
        if (index == 0) index = direct_[slot[i]] = addCell(dimensions, i, neutral);
        step(cells_[index - 1], i);
      }
    } else if (!outside) {
      // The packed slots looked up in a direct-mapped table first, a collision only costing a
      // lookup again.
      if (recent_.empty()) recent_.assign(std::size_t{1} << kRecentBits, Recent{});
      for (std::int64_t i = 0; i < n; ++i) {
        if (pass != nullptr && pass[i] == 0) continue;
        std::uint64_t packed = 0;
        for (std::size_t d = 0; d < varying; ++d) packed = (packed << kSlotBits) | slots[d][i];
        Recent& recent = recent_[(packed * 0x9E3779B97F4A7C15ULL) >> (64 - kRecentBits)];
        if (recent.index == 0 || recent.packed != packed) {
          std::uint32_t& index = packed_[packed];
          if (index == 0) index = addCell(dimensions, i, neutral);
          recent = {packed, index};
        }
        step(cells_[recent.index - 1], i);
      }
    } else {
      for (std::int64_t i = 0; i < n; ++i) {
        if (pass != nullptr && pass[i] == 0) continue;
        step(cells_[cellOf(dimensions, i, neutral)], i);
      }
    }
  };
  // A value's state, from the codes of the column it was copied from when the copy is as it lay.
  const auto stateOf = [&](std::int64_t i) {
    return xStates != nullptr ? xStates[i] : columnState(xs[i], averaged->missing, averaged->notapp);
  };
  switch (fold.kind) {
    case TBatchFold::Kind::Count:
      if (varying == 1 && !outside && n > 0) {
        // Counted per slot first, without a branch: the counts are whole numbers, which come out
        // the same added at once; the partial counters are made in the order their keys are
        // first seen.
        if (direct_.empty()) direct_.assign(std::size_t{1} << kSlotBits, 0);
        const std::uint16_t* slot = only->slots();
        const std::uint16_t low = only->low();
        const std::size_t span = only->span();
        constexpr std::size_t kLanes = 4;
        counts_.assign(span * kLanes, 0);
        std::uint32_t* lanes = counts_.data();
        std::int64_t i = 0;
        if (pass != nullptr) {
          for (; i + 4 <= n; i += 4) {
            for (std::size_t l = 0; l < kLanes; ++l) {
              lanes[l * span + (slot[i + l] - low)] += pass[i + l];
            }
          }
          for (; i < n; ++i) lanes[slot[i] - low] += pass[i];
        } else {
          for (; i + 4 <= n; i += 4) {
            for (std::size_t l = 0; l < kLanes; ++l) ++lanes[l * span + (slot[i + l] - low)];
          }
          for (; i < n; ++i) ++lanes[slot[i] - low];
        }
        std::size_t fresh = 0;
        for (std::size_t s = 0; s < span; ++s) {
          for (std::size_t l = 1; l < kLanes; ++l) lanes[s] += lanes[l * span + s];
          if (lanes[s] != 0 && direct_[low + s] == 0) ++fresh;
        }
        for (std::int64_t r = 0; r < n && fresh > 0; ++r) {
          if ((pass != nullptr && pass[r] == 0) || direct_[slot[r]] != 0) continue;
          direct_[slot[r]] = addCell(dimensions, r, neutral);
          --fresh;
        }
        for (std::size_t s = 0; s < span; ++s) {
          if (lanes[s] != 0) cells_[direct_[low + s] - 1].count += static_cast<double>(lanes[s]);
        }
        break;
      }
      each([](Cell& cell, std::int64_t) { cell.count += 1; });
      break;
    case TBatchFold::Kind::Weighted:
      each([&](Cell& cell, std::int64_t i) {
        cell.count += 1;
        cell.sum += weightOf(i);
      });
      break;
    case TBatchFold::Kind::Operation:
      batchCombine(fold.combine, [&](auto combine) {
        if (xStates == nullptr) {
          // Copied as they lie: a value equal to the missing or the not-applicable code is left
          // out (NaN, for a code the column has not, equals no value).
          const double missing = averaged->missing.value_or(std::numeric_limits<double>::quiet_NaN());
          const double notapp = averaged->notapp.value_or(std::numeric_limits<double>::quiet_NaN());
          each([&](Cell& cell, std::int64_t i) {
            const double x = xs[i];
            if (x == missing || x == notapp) return;
            cell.sum = combine(cell.sum, x);
            cell.count += 1;
          });
          return;
        }
        each([&](Cell& cell, std::int64_t i) {
          if (invalid(xStates[i])) return;
          cell.sum = combine(cell.sum, xs[i]);
          cell.count += 1;
        });
      });
      break;
    case TBatchFold::Kind::WeightedOperation: {
      const bool plain = fold.combinePlain;
      batchCombine(fold.combine, [&](auto combine) {
        each([&](Cell& cell, std::int64_t i) {
          if (invalid(xStates[i])) return;
          const double w = weightOf(i);
          cell.sum = combine(cell.sum, plain ? xs[i] : w * xs[i]);
          cell.count += w;
        });
      });
      break;
    }
    case TBatchFold::Kind::Keep:
    case TBatchFold::Kind::WeightedKeep: {
      // As the counter's add: the running sum and count, and each value that is a number kept
      // (with its weight, when weighted).
      const bool weighted = fold.kind == TBatchFold::Kind::WeightedKeep;
      const bool plain = fold.combinePlain;
      batchCombine(fold.combine, [&](auto combine) {
        each([&](Cell& cell, std::int64_t i) {
          if (invalid(stateOf(i))) return;
          const double x = xs[i];
          if (weighted) {
            const double w = weightOf(i);
            cell.sum = combine(cell.sum, plain ? x : w * x);
            cell.count += w;
            if (x == x) {
              cell.kept.push(x);
              cell.kept.push(w);
            }
          } else {
            cell.sum = combine(cell.sum, x);
            cell.count += 1;
            if (x == x) cell.kept.push(x);
            if (x == 0 && cell.zeroAt < 0) {
              cell.zeroAt = from + i;
              cell.zero = x;
            }
          }
        });
      });
      break;
    }
    case TBatchFold::Kind::Counted:  // counters that count their values: in ranges of their own
    case TBatchFold::Kind::WeightedCounted:
    case TBatchFold::Kind::Collect:
    case TBatchFold::Kind::Add:
      break;
  }
}

void TBatchFoldPart::copyKept(const TVorDistribution& tree) {
  // Each copy in one chunk of the values' exact size.
  for (Cell& cell : cells_) cell.copies.assign(tree.cellsReached(cell.keys.data()) - 1, cell.kept);
}

void TBatchFoldPart::merge(TVorDistribution* tree, const TBatchFold& fold, std::vector<TVorCntSum*>& cells) {
  // Counts and weights add; a sum combines as one more value would (a partial sum that took no
  // value, NaN, adds nothing); minima and maxima combine.
  // This merge, among all: a total's first zero is the first of the range that first has one.
  static std::atomic<std::uint64_t> merges{0};
  const std::uint64_t merge = ++merges;
  const auto combineAll = [&](auto combine) {
    for (Cell& part : cells_) {
      cells.clear();
      tree->collectCells(part.keys.data(), cells);
      // The last counter that keeps values of its own (a total without weights keeps none).
      std::size_t last = cells.size();
      if (keeps(fold.kind)) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
          if (operationState(cells[c])->totalOf == nullptr) last = c;
        }
      }
      for (std::size_t c = 0; c < cells.size(); ++c) {
        TVorCntSum* cell = cells[c];
        double sum = cell->heldSum();
        if (fold.kind == TBatchFold::Kind::Weighted) sum += part.sum;
        else if (averages(fold.kind) && !std::isnan(part.sum)) sum = combine(sum, part.sum);
        cell->hold(sum, cell->count() + part.count);
        if (keeps(fold.kind)) {
          TVorOperationState& state = *operationState(cell);
          if (state.totalOf != nullptr) {
            if (part.zeroAt < 0) continue;
            const bool earlier = state.zeroMerge == merge && part.zeroAt < state.zeroAt;
            if (!state.zeroSeen || earlier) {
              state.zeroSeen = true;
              state.zero = part.zero;
              state.zeroMerge = merge;
              state.zeroAt = part.zeroAt;
            }
            continue;
          }
          // Each counter takes the values after its own, as its add would have kept them: the
          // last the chunks themselves, the others a copy each.
          TVorUnitValues& into = keptBy(state, fold.kind == TBatchFold::Kind::WeightedKeep);
          if (c == last) {
            into.splice(std::move(part.kept));
          } else if (c < part.copies.size()) {
            into.splice(std::move(part.copies[c]));
          } else {
            part.kept.forEachSpan([&into](const double* begin, const double* end) { into.append(begin, end); });
          }
        }
      }
    }
  };
  batchCombine(fold.combine, combineAll);
}

}  // namespace vor
