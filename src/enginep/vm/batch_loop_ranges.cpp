// The loop's ranges on the program's thread: whether a loop goes in ranges, their sources, and
// opening, handing over and adding up the ranges in order.
#include <algorithm>
#include <cmath>

#include "vm/batch_child_count.h"
#include "vm/batch_descent.h"
#include "vm/batch_loop_internal.h"
#include "vm/batch_tally.h"

namespace vor {

namespace {

// The ranges of a loop with folded tables whose partial counters wait to be added: as many as
// keep the workers busy while the program's thread goes on, the same at any number of threads.
constexpr std::size_t kFoldLag = 32;

}  // namespace

bool TBatchLoop::ranged() const {
  // Folded tables go in ranges too, but for counters that count their values (weighted medians of
  // integer columns whose weights are whole aside), that collect a statistics table's values, or
  // that have their own add (which reads the variables itself); their filters are evaluated on the
  // program's thread.
  const bool folded = std::all_of(cellTables_.begin(), cellTables_.end(), [](const TBatchCells& table) {
    const TBatchFold::Kind kind = table.folding().kind;
    return kind == TBatchFold::Kind::Count || kind == TBatchFold::Kind::Weighted ||
           kind == TBatchFold::Kind::Operation || kind == TBatchFold::Kind::WeightedOperation ||
           kind == TBatchFold::Kind::Keep || kind == TBatchFold::Kind::WeightedKeep || countedInRanges(table.folding());
  });
  // Expressions whose records stand alone are computed by the workers of a flat loop of plain
  // counts, which read their columns.
  const bool computed = expressions_.empty() ||
                        (cellTables_.empty() && filters_.empty() && sums_.empty() && childCounts_.empty() && !descent_ &&
                         std::all_of(expressions_.begin(), expressions_.end(),
                                     [this](const TBatchExpression& e) { return e.standsAlone(columns_); }));
  if (!(range_ > 0 && (!tables_.empty() || !cellTables_.empty()) && recodesRanged() && computed &&
        (filters_.empty() || !cellTables_.empty()) && folded)) {
    return false;
  }
  // Counts (plain, or weighed by a whole constant), minima and maxima and the value counts of whole
  // weights are the same whichever way they are added up, and one thread takes them faster on the
  // batch path; other folded tables go in ranges on any number of threads, so that their sums are
  // added range by range whatever the number.
  const bool orderFree = std::all_of(cellTables_.begin(), cellTables_.end(), [](const TBatchCells& table) {
    const TBatchFold& fold = table.folding();
    switch (fold.kind) {
      case TBatchFold::Kind::Count:
        return true;
      case TBatchFold::Kind::Weighted: {
        const double weight = fold.weightConstant * fold.tallyConstant;
        return !fold.weight && !fold.tally && std::trunc(weight) == weight && std::abs(weight) <= kLargestWholeWeight;
      }
      case TBatchFold::Kind::Operation:
        return fold.combine != TVorCombine::Addition;
      case TBatchFold::Kind::WeightedCounted:
        return true;
      default:
        return false;
    }
  });
  // Sums of children fold in record order, as their record-by-record run adds them up: their
  // workers sum the children instead.
  if (!orderFree && std::any_of(childCounts_.begin(), childCounts_.end(), [](const auto& c) { return c->sums(); })) {
    return false;
  }
  // Under a selection a loop run from its enclosing loops has its columns placed and decoded on
  // the program's thread, which would copy each range's values for the workers: that costs it
  // more than the counts the workers take off it.
  if (orderFree && descent_) {
    const std::vector<const TBatchColumn*> read = descent_->columns();
    if (std::any_of(read.begin(), read.end(), [](const TBatchColumn* c) { return c->seeks; })) return false;
  }
  return !orderFree || threads_ > 1;
}

bool TBatchLoop::recodesRanged() const {
  if (recodes_.empty()) return true;
  if (!cellTables_.empty() || !filters_.empty() || !sums_.empty() || !childCounts_.empty()) return false;
  // The column's records in order, none left out.
  for (const TBatchColumn& column : columns_) {
    if (column.seeks) return false;
  }
  return std::all_of(tables_.begin(), tables_.end(), [](const TBatchTable& table) {
    const bool recoded = std::any_of(table.dimensions.begin(), table.dimensions.end(),
                                     [](const TBatchTable::Dimension& d) { return d.recode; });
    return !recoded || (!table.counted && !table.tree->missingAsValues());
  });
}

void TBatchLoop::recodesFrom() {
  recodedFrom_.clear();
  for (const TBatchRecode& recode : recodes_) recodedFrom_.push_back(columns_[recode.column()].integer->row());
}

void TBatchLoop::makeRanges() {
  if (!ranges_) {
    // The sources, once: each keyed column of the loop, and each enclosing level's keys that the
    // loop runs from.
    ranges_ = std::make_shared<Ranges>();
    ranges_->workers = threads_;
    ranges_->coded = recodes_.empty() && expressions_.empty();
    if (threads_ <= 1) {
      for (const TBatchTable& table : tables_) ranges_->trees.push_back(table.counted || table.weighed ? nullptr : table.tree);
    }
    const auto find = [this](const std::vector<TBatchDimension>& dimensions, auto& sourceOf) {
      for (const TBatchDimension& dimension : dimensions) {
        if (dimension.keys == nullptr) {
          sourceOf.emplace_back();
          continue;
        }
        Source source;
        const auto own = std::find_if(keys_.begin(), keys_.end(),
                                      [&dimension](const auto& keys) { return keys.get() == dimension.keys; });
        if (own != keys_.end()) {
          source.column = static_cast<std::size_t>(own - keys_.begin());
        } else {
          source.level = dimension.keys;
          source.parent = descent_ ? descent_->parentColumnOf(dimension.keys) : nullptr;
        }
        const auto known = std::find_if(sources_.begin(), sources_.end(), [&source](const Source& s) {
          return s.level == source.level && (s.level != nullptr || s.column == source.column);
        });
        sourceOf.emplace_back(static_cast<std::size_t>(known - sources_.begin()));
        if (known == sources_.end()) sources_.push_back(source);
      }
    };
    for (const auto& dimensions : tableKeys_) find(dimensions, ranges_->sourceOf.emplace_back());
    for (TBatchCells& table : cellTables_) find(table.dimensions(), ranges_->cellSourceOf.emplace_back());
    if (!recodes_.empty() || !expressions_.empty()) {
      // The sources of the recodes and expressions keyed on are computed from those of their
      // columns, added where no table keys on them.
      const std::size_t recoded = columns_.size();
      const std::size_t first = recoded + recodes_.size();
      ranges_->keyedSources = sources_.size();
      std::vector<std::pair<std::size_t, std::size_t>> keyedRecodes;
      std::vector<std::pair<std::size_t, std::size_t>> keyedExpressions;
      for (std::size_t k = 0; k < sources_.size(); ++k) {
        const std::size_t column = sources_[k].column;
        if (sources_[k].level != nullptr || column < recoded) continue;
        if (column < first) keyedRecodes.emplace_back(column - recoded, k);
        else keyedExpressions.emplace_back(column - first, k);
      }
      const auto sourceOf = [this](std::size_t column) {
        const auto known = std::find_if(sources_.begin(), sources_.end(),
                                        [column](const Source& s) { return s.level == nullptr && s.column == column; });
        if (known != sources_.end()) return static_cast<std::size_t>(known - sources_.begin());
        sources_.push_back(Source{column, nullptr});
        return sources_.size() - 1;
      };
      ranges_->recodes.plan(recodes_, keyedRecodes, sourceOf);
      ranges_->expressions.plan(expressions_, keyedExpressions, columns_.size(), sourceOf);
    }
    if (!cellTables_.empty()) ranges_->layout.emplace(cellTables_);
  }
}

void TBatchLoop::openRange() {
  makeRanges();
  open_ = std::make_unique<Range>();
  {
    // The room of ranges tallied: the copies of the folded tables' operands whoever makes them,
    // the sources' values when the program's thread gathers them.
    const std::lock_guard lock(ranges_->mutex);
    if (!reading_ && !ranges_->spare.empty()) {
      open_->sources = std::move(ranges_->spare.back());
      ranges_->spare.pop_back();
    }
    if (!ranges_->spareFolds.empty()) {
      open_->folds = std::move(ranges_->spareFolds.back());
      ranges_->spareFolds.pop_back();
    }
  }
  if (!reading_ && open_->sources.size() != sources_.size()) {
    // A range holds range_ records, or those of a step more when it ends at an enclosing record's
    // end.
    open_->sources.resize(sources_.size());
    for (TBatchSource& source : open_->sources) source.reserve(std::min<std::int64_t>(range_, 1 << 16) + TBatchKeys::kChunk);
  }
  open_->keys = tableKeys_;
  for (TBatchCells& table : cellTables_) open_->cellKeys.push_back(table.dimensions());
  for (auto* keys : {&open_->keys, &open_->cellKeys}) {
    for (auto& dimensions : *keys) {
      for (TBatchDimension& dimension : dimensions) {
        if (dimension.keys == nullptr && dimension.fixed.text != nullptr) {
          dimension.fixed.text = &open_->texts.emplace_back(*dimension.fixed.text);
        }
      }
    }
  }
}

void TBatchLoop::closeRange() {
  if (!open_) return;
  if (open_->count == 0) {
    open_.reset();
    return;
  }
  {
    const std::lock_guard lock(ranges_->mutex);
    ranges_->list.push_back(std::move(open_));
    ++ranges_->pending;
    ++ranges_->handed;
  }
  ++closed_;
  if (threads_ <= 1) {
    // One thread: the same ranges, in order, on the program's thread.
    ranges_->drain(0);
  } else if (!cellTables_.empty()) {
    // Folded tables: every range goes to the claimers as soon as it is handed over, the runs of a
    // loop run from its enclosing loops (which end at each progress report) being often short. A
    // worker called for it takes the pages to read ahead first: the program's thread waits for
    // those sooner than for a range.
    Ranges::callWorker(ranges_, *workerPool());
    ranges_->drain(threads_ + 2);
  } else if (descent_ && !reading_) {
    // Loops run from their enclosing loops: every range is a worker's task.
    workerPool()->submit([ranges = ranges_] {
      // A page read ahead for the program's thread first: it waits for it sooner than for a range.
      ranges->readWaiting();
      ranges->claimOne();
    });
    ranges_->drain(threads_ + 2);
  } else {
    // A run of the loop of one range tallies it on the program's thread at its end; from the
    // second on, the ranges go to workers.
    if (closed_ >= 2) Ranges::callWorker(ranges_, *workerPool());
    ranges_->drain(threads_ + 2);
    if (reading_ && ranges_->heldCells.load() <= Ranges::kHeldCells) return;
  }
  merge(kFoldLag);
}

void TBatchLoop::merge(std::size_t keep) {
  // The ranges tallied at the head of the list, in order: the cells held wait for a few ranges
  // at most. Folded tables take every range but the last `keep`, waiting for them.
  std::vector<std::unique_ptr<Range>> ready;
  {
    std::unique_lock lock(ranges_->mutex);
    const bool folded = !cellTables_.empty();
    while (!ranges_->list.empty() && (ranges_->list.front()->done || (folded && ranges_->list.size() > keep))) {
      if (!ranges_->list.front()->done) {
        // Helps with the ranges not taken yet, else waits for the first one's worker.
        lock.unlock();
        const bool helped = ranges_->claimOne();
        lock.lock();
        if (!helped) ranges_->done.wait(lock, [this] { return ranges_->list.front()->done; });
        continue;
      }
      if (folded && ranges_->list.size() <= keep) break;
      for (const auto& cells : ranges_->list.front()->cells) ranges_->heldCells -= cells.size();
      ready.push_back(std::move(ranges_->list.front()));
      ranges_->list.pop_front();
      --ranges_->claimed;
    }
  }
  std::vector<TVorCntSum*> counters;
  for (const auto& range : ready) {
    if (range->failure) std::rethrow_exception(range->failure);
    for (std::size_t t = 0; t < tables_.size(); ++t) {
      if (tables_[t].counted) {
        addCountedCells(tables_[t].tree, tables_[t].dimensions.size() - 1, range->cells[t], counters);
        continue;
      }
      if (tables_[t].weighed) {
        addWeighedCells(tables_[t].tree, tables_[t].weight, range->cells[t], counters);
        continue;
      }
      for (const TBatchCell& cell : range->cells[t]) tables_[t].tree->addCounted(cell.keys.data(), cell.count);
    }
    if (ranges_->layout && !range->weighing) range->folds.merge(*ranges_->layout, cellTables_);
    if (ranges_->layout && !range->weighing) range->counted.merge(*ranges_->layout, cellTables_, ranges_->countedNear);
    for (std::size_t t = 0; t < range->weighedCells.size(); ++t) {
      addWeightedCells(cellTables_[t].tree(), weightConstants_[t], range->weighedCells[t], counters);
    }
  }
}

}  // namespace vor
