// A loop run from the loops of its enclosing levels: their variables spread over its records as
// keys and values, and the ranges whose workers read the loop's and its parent's columns.
#include <algorithm>
#include <cmath>

#include "storage/entity_internal_vbfx.h"
#include "vorengine/exception.h"
#include "vorengine/variable_internal.h"
#include "vm/batch_descent.h"
#include "vm/batch_loop_internal.h"
#include "vm/batch_tally.h"

namespace vor {

bool TBatchLoop::descend(std::vector<TBatchLevel> levels) {
  levels.push_back({entity_, columns_});
  auto descent = std::make_unique<TBatchDescent>(std::move(levels));
  // An expression reads its enclosing inputs once per batch, which a span would change under it.
  for (const TBatchExpression& expression : expressions_) {
    for (const TVorVariableInternal* input : expression.enclosingInputs()) {
      if (descent->encloses(input->entity())) return false;
    }
  }
  // Variables of the levels run together become keys or values per record; every change is made
  // on copies, kept only when all of them can be.
  const auto keyed = [&descent](const std::vector<TBatchTable::Dimension>& dimensions,
                                std::vector<TBatchDimension>& keys) {
    for (std::size_t d = 0; d < dimensions.size(); ++d) {
      const TVorVariableInternal* fixed = dimensions[d].fixed;
      if (fixed == nullptr || !descent->encloses(fixed->entity())) continue;
      keys[d].keys = descent->keysOf(fixed);
      if (keys[d].keys == nullptr) return false;
    }
    return true;
  };
  const auto spread = [&descent](TBatchOperand& operand) {
    if (operand.fixed == nullptr || !descent->encloses(operand.fixed->entity())) return true;
    operand.spread = descent->valuesOf(operand.fixed);
    return operand.spread != nullptr;
  };
  auto tableKeys = tableKeys_;
  for (std::size_t t = 0; t < tables_.size(); ++t) {
    if (!keyed(tables_[t].dimensions, tableKeys[t])) return false;
  }
  auto filters = filters_;
  for (TBatchFilter& filter : filters) {
    for (TBatchOperand& operand : filter.operands()) {
      if (!spread(operand)) return false;
    }
  }
  auto cellTables = cellTables_;
  for (std::size_t t = 0; t < cellTables.size(); ++t) {
    TBatchCells& table = cellTables[t];
    std::vector<TBatchDimension> keys = table.dimensions();
    if (!keyed(cellDimensions_[t], keys)) return false;
    for (std::size_t d = 0; d < keys.size(); ++d) {
      if (keys[d].keys != table.dimensions()[d].keys) table.keyBy(d, keys[d].keys);
    }
    TBatchFold& fold = table.folding();
    // A counter taking records through its own add reads enclosing variables as they stand.
    for (const TVorVariableInternal* read : fold.enclosingReads) {
      if (descent->encloses(read->entity())) return false;
    }
    for (auto* operand : {&fold.averaged, &fold.weight, &fold.tally}) {
      if (operand->has_value() && !spread(**operand)) return false;
    }
  }
  tableKeys_ = std::move(tableKeys);
  filters_ = std::move(filters);
  cellTables_ = std::move(cellTables);
  descent_ = std::move(descent);
  return true;
}

bool TBatchLoop::levelsRead() {
  if (!levelsRead_) levelsRead_ = levelsReadable();
  return *levelsRead_;
}

bool TBatchLoop::levelsReadable() {
  weightColumns_.clear();
  weightConstants_.clear();
  filtering_ = false;
  if (!descent_ || (tables_.empty() && cellTables_.empty()) || !expressions_.empty() || !sums_.empty() ||
      !childCounts_.empty() || !counts_.empty() || threads_ <= 1) {
    return false;
  }
  // Under a selection the columns are placed record by record.
  for (const TBatchColumn* column : descent_->columns()) {
    if (column->seeks) return false;
  }
  const auto readable = [this](const std::vector<TBatchDimension>& dimensions) {
    for (const TBatchDimension& dimension : dimensions) {
      if (dimension.keys == nullptr) continue;
      const bool own =
          std::any_of(keys_.begin(), keys_.end(), [&dimension](const auto& keys) { return keys.get() == dimension.keys; });
      const TBatchColumn* parent = own ? nullptr : descent_->parentColumnOf(dimension.keys);
      if (!own && (parent == nullptr || parent->integer == nullptr)) return false;
    }
    return true;
  };
  for (const auto& dimensions : tableKeys_) {
    if (!readable(dimensions)) return false;
  }
  // Folded tables take one of two forms. Counts weighed by the parent's integer column (times a
  // whole constant), unfiltered, add their records' weights into cells of their own. Counts,
  // filtered or not, are folded as the program's thread folds them, their filters evaluated by
  // the workers over the loop's own integer columns. Other folded tables, and the two kinds
  // together, stay with the program's thread: a copy of every record's operands for each range
  // out at once would hold more than its single thread does.
  std::vector<const TBatchColumn*> weights;
  std::vector<double> constants;
  bool weighing = !cellTables_.empty();
  bool counting = !cellTables_.empty();
  for (TBatchCells& table : cellTables_) {
    const TBatchFold& fold = table.folding();
    if (!readable(table.dimensions())) return false;
    if (fold.kind == TBatchFold::Kind::Weighted && fold.weight && !fold.tally && fold.weight->fixed != nullptr &&
        !table.filter()) {
      // A variable weight stands in for the weight constant; the tally's constant multiplies it.
      const double constant = fold.tallyConstant;
      if (std::trunc(constant) != constant || std::abs(constant) > kLargestWholeWeight) return false;
      const TBatchColumn* column = descent_->parentColumnOf(fold.weight->fixed);
      if (column == nullptr || column->integer == nullptr) return false;
      const auto bounds = column->integer->integerBounds();
      if (!bounds) return false;
      const double largest =
          std::max(std::abs(static_cast<double>(bounds->first)), std::abs(static_cast<double>(bounds->second)));
      if (largest * std::abs(constant) * static_cast<double>(entity_->population()) > kExactWhole) return false;
      weights.push_back(column);
      constants.push_back(constant);
      counting = false;
      continue;
    }
    weighing = false;
    if (fold.kind != TBatchFold::Kind::Count || fold.averaged || fold.weight || fold.tally) return false;
  }
  if (cellTables_.empty() ? !filters_.empty() : !weighing && !counting) return false;
  if (counting) {
    for (TBatchFilter& filter : filters_) {
      for (const TBatchOperand& operand : filter.operands()) {
        if (operand.fixed != nullptr || operand.column >= columns_.size() ||
            columns_[operand.column].integer == nullptr) {
          return false;
        }
      }
    }
  } else if (!filters_.empty()) {
    return false;
  }
  filtering_ = counting;
  weightColumns_ = std::move(weights);
  weightConstants_ = std::move(constants);
  return true;
}

TBatchLoop::ColumnRead TBatchLoop::readerAt(const TBatchColumn& column, bool parent, CursorKind kind, std::size_t k,
                                            std::int64_t row) {
  ColumnRead read;
  read.row = row;
  if (parent) {
    read.parent = true;
    read.parents = descent_->parentEntity()->population();
    read.ends = descent_->loopEntity()->pointerStarts(read.parents).values;
    read.next = std::upper_bound(read.ends, read.ends + read.parents, row) - read.ends;
  }
  if (column.integer == nullptr) throw vor::exception("A range's worker reads integer columns only");
  // A free cursor of the column as it is open now, standing before the first row it reads.
  const std::int64_t first = parent ? read.next : row;
  const std::uint64_t opens = column.integer->opens();
  {
    const std::lock_guard lock(ranges_->mutex);
    auto& lists = kind == CursorKind::Source   ? ranges_->cursors
                  : kind == CursorKind::Weight ? ranges_->weightCursors
                                               : ranges_->filterCursors;
    if (lists.size() <= k) lists.resize(k + 1);
    auto& free = lists[k];
    std::erase_if(free, [opens](const ColumnRead& r) { return r.opens != opens; });
    auto best = free.end();
    for (auto it = free.begin(); it != free.end(); ++it) {
      if (it->place() <= first && (best == free.end() || it->place() > best->place())) best = it;
    }
    if (best != free.end()) {
      read.integer = std::move(best->integer);
      free.erase(best);
    }
  }
  if (!read.integer) read.integer = column.integer->cursor();
  read.opens = opens;
  read.integerMissing = column.integer->missingCode();
  read.integerNotapp = column.integer->notappCode();
  return read;
}

void TBatchLoop::gatherLevels(std::int64_t n) {
  if (readFixedKeys()) closeRange();
  const bool starting = !ranging_;
  ranging_ = true;
  if (starting) recodesFrom();
  if (!open_) openRange();
  const std::int64_t first = descent_->loopStart();
  // The columns the folded counts' filters read, which the workers read too.
  filterColumns_.clear();
  if (filtering_) {
    std::vector<std::uint8_t> read(columns_.size(), 0);
    for (const std::size_t f : ranges_->layout->filters) filters_[f].markColumns(read);
    for (std::size_t c = 0; c < read.size(); ++c) {
      if (read[c] != 0) filterColumns_.push_back(c);
    }
    // What the workers read is set once for the loop (it never changes), before any range uses
    // it: ranges of a run before may still be folded.
    if (!ranges_->filtersSet) {
      ranges_->filters = filters_;
      ranges_->filterColumns = filterColumns_;
      ranges_->columns = columns_.size();
      ranges_->filtersSet = true;
    }
  }
  for (const Source& source : sources_) {
    if (source.level != nullptr || source.column >= columns_.size()) continue;
    const TBatchColumn& column = columns_[source.column];
    const std::int64_t row = column.integer != nullptr ? column.integer->row() : column.boolean->row();
    if (row != first) throw vor::exception("A column of the loop stands away from the loop's records");
  }
  const std::shared_ptr<col::WorkerPool> pool = workerPool();
  if (starting) {
    // As many workers as the run's ranges keep busy: a run of a range or two (the persons of one
    // municipality, say) wakes nobody, and waking all of them for each run costs the program's
    // thread more than the run.
    const std::int64_t left = std::max<std::int64_t>(descent_->rowsLeft(), 0);
    Ranges::wake(ranges_, *pool, static_cast<std::size_t>(left / std::max<std::int64_t>(range_, 1)));
  }
  // The ranges of a span end with it: the records the machine reads by hand come between spans.
  for (std::int64_t at = 0; at < n;) {
    if (!open_) openRange();
    Range& range = *open_;
    range.reads.clear();
    for (std::size_t k = 0; k < sources_.size(); ++k) {
      range.reads.push_back(sources_[k].level != nullptr
                                ? readerAt(*sources_[k].parent, true, CursorKind::Source, k, first + at)
                                : cursorAt(k, first + at));
    }
    range.weighing = !cellTables_.empty() && !filtering_;
    range.weightReads.clear();
    for (std::size_t t = 0; t < weightColumns_.size(); ++t) {
      range.weightReads.push_back(readerAt(*weightColumns_[t], true, CursorKind::Weight, t, first + at));
    }
    range.weighedCells.assign(weightColumns_.size(), {});
    range.filterReads.clear();
    for (std::size_t k = 0; k < filterColumns_.size(); ++k) {
      range.filterReads.push_back(readerAt(columns_[filterColumns_[k]], false, CursorKind::Filter, k, first + at));
    }
    const std::int64_t take = std::min(n - at, range_);
    range.count = take;
    at += take;
    closeRange();
  }
  countRanged(n);
}

}  // namespace vor
