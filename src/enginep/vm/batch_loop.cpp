// The batch loop itself: its making, the fixed keys it reads once per batch, a step over a batch
// of records and the end of a run.
#include "vm/batch_loop.h"

#include <algorithm>
#include <string_view>
#include <variant>

#include "foundation/pass_threads.h"
#include "storage/entity_internal_vbfx.h"
#include "vorengine/variable_internal.h"
#include "vm/aggregate_kinds.h"
#include "vm/batch_child_count.h"
#include "vm/batch_counted.h"
#include "vm/batch_descent.h"
#include "vm/batch_loop_internal.h"
#include "vm/batch_tally.h"

namespace vor {

TBatchLoop::TBatchLoop(TVorEntityInternalVbfx* entity, std::vector<TBatchColumn> columns,
                       std::vector<TBatchTable> tables, std::vector<TVorDefineCountImpl*> counts,
                       std::vector<TBatchRecode> recodes, std::vector<TBatchSum> sums,
                       std::vector<TBatchExpression> expressions, std::vector<TBatchFilter> filters,
                       std::vector<TBatchCellTable> cellTables,
                       std::vector<std::unique_ptr<TBatchChildCount>> childCounts)
    : entity_(entity),
      columns_(std::move(columns)),
      tables_(std::move(tables)),
      counts_(std::move(counts)),
      recodes_(std::move(recodes)),
      sums_(std::move(sums)),
      childCounts_(std::move(childCounts)),
      expressions_(std::move(expressions)),
      keys_(columns_.size() + recodes_.size() + expressions_.size()),
      filters_(std::move(filters)),
      passes_(filters_.size()),
      range_(batchRange()),
      rangeStart_(batchRangeStart()) {
  // Unweighted medians of integer columns are counted as plain tables, by their keys and value;
  // counts weighed by a whole constant as plain tables by their keys.
  std::erase_if(cellTables, [this](const TBatchCellTable& table) {
    auto plain = countedAsPlain(table, columns_);
    if (!plain) plain = weighedAsPlain(table);
    if (plain) tables_.push_back(std::move(*plain));
    return plain.has_value();
  });
  for (const TBatchTable& table : tables_) {
    tableKeys_.push_back(keysOf(table.dimensions));
    texts_.emplace_back(table.dimensions.size());
  }
  // Only the columns that filters and counters read are decoded per batch; an integer column that
  // filters only compare with numbers is not (they read its codes).
  decoded_.assign(columns_.size(), 0);
  viewed_.assign(columns_.size(), 0);
  for (const TBatchFilter& filter : filters_) {
    const std::optional<std::size_t> compared = filter.comparedColumn();
    if (compared && *compared < columns_.size() && columns_[*compared].integer != nullptr) {
      viewed_[*compared] = 1;
    } else {
      filter.markColumns(decoded_);
    }
  }
  // The real and integer columns that only folded tables' counters read: in ranges, copied from
  // their buffers as they lie, their states (and an integer's numbers) given by the ranges' workers.
  std::vector<std::uint8_t> readElsewhere = decoded_;
  for (TBatchCellTable& cellTable : cellTables) {
    const TBatchFold& fold = cellTable.fold;
    for (const auto* operand : {&fold.averaged, &fold.weight, &fold.tally}) {
      if (operand->has_value() && (*operand)->fixed == nullptr) decoded_[(*operand)->column] = 1;
    }
    for (const std::size_t column : fold.placed) {
      decoded_[column] = 1;
      readElsewhere[column] = 1;
    }
    const TBatchFold::Kind kind = cellTable.fold.kind;
    keeps_ = keeps_ || kind == TBatchFold::Kind::Keep || kind == TBatchFold::Kind::WeightedKeep ||
             kind == TBatchFold::Kind::Collect;
    // A statistics table keeps at most a value per record of the loop's entity: room for them all
    // at once costs only the pages its values fill.
    if (kind == TBatchFold::Kind::Collect && entity_->population() > 0) {
      cellTable.table.tree->reserveCollected(static_cast<std::size_t>(entity_->population()));
    }
    cellTables_.emplace_back(cellTable.table.tree, keysOf(cellTable.table.dimensions), std::move(cellTable.fold),
                             cellTable.filter);
    cellDimensions_.push_back(cellTable.table.dimensions);
    cellTexts_.emplace_back(cellTable.table.dimensions.size());
  }
  values_.resize(columns_.size());
  raw_.assign(columns_.size(), 0);
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    const bool numeric = columns_[c].real != nullptr || columns_[c].integer != nullptr;
    raw_[c] = decoded_[c] != 0 && readElsewhere[c] == 0 && numeric ? 1 : 0;
  }
}

std::vector<TBatchDimension> TBatchLoop::keysOf(const std::vector<TBatchTable::Dimension>& dimensions) {
  std::vector<TBatchDimension> keys;
  for (const TBatchTable::Dimension& dimension : dimensions) {
    TBatchDimension key;
    if (dimension.fixed == nullptr) {
      const std::size_t source = dimension.recode       ? columns_.size() + dimension.source
                                 : dimension.expression ? columns_.size() + recodes_.size() + dimension.source
                                                        : dimension.source;
      if (!keys_.at(source)) keys_[source] = std::make_unique<TBatchKeys>();
      key.keys = keys_[source].get();
    }
    keys.push_back(key);
  }
  return keys;
}

bool TBatchLoop::readFixed(const std::vector<TBatchTable::Dimension>& dimensions, std::vector<TBatchDimension>& keys,
                           std::vector<FixedText>& texts) {
  // An enclosing entity's variable is read as a level reads it per record, once for the batch;
  // one of a level the loop descends from has keys per record instead.
  bool changed = false;
  for (std::size_t d = 0; d < dimensions.size(); ++d) {
    TVorVariableInternal* fixed = dimensions[d].fixed;
    if (fixed == nullptr || keys[d].keys != nullptr) continue;
    TVorDistribution::IntegerKey& key = keys[d].fixed;
    if (dimensions[d].text) {
      FixedText& held = texts[d];
      // A variable that counts its text changes tells that its text holds without a comparison.
      if (held.known && fixed->countsTextChanges() && fixed->textChanges() == held.changes) continue;
      const char* text = fixed->asString();
      const std::string_view value(text != nullptr ? text : "");
      if (!held.known || held.text != value) {
        held.text.assign(value);
        changed = true;
      }
      held.known = true;
      held.changes = fixed->textChanges();
      key.text = &held.text;
    } else {
      const std::int64_t value = fixed->asInteger();
      const eVarState state = fixed->state();
      changed = changed || !texts[d].known || key.value != value || key.state != state;
      texts[d].known = true;
      key.value = value;
      key.state = state;
    }
  }
  return changed;
}

bool TBatchLoop::ready() const {
  // A recode or expression holding a value of another type goes on record by record until it
  // holds its own.
  for (const TBatchRecode& recode : recodes_) {
    if (!recode.ready()) return false;
  }
  for (const TBatchExpression& expression : expressions_) {
    if (!expression.ready()) return false;
  }
  return true;
}

TBatchLoop::~TBatchLoop() {
  // A run that stops inside the loop (a fault or a cancel) leaves its ranges untallied; a worker
  // still holding one finishes it before the ranges go.
  if (!ranges_) return;
  ranges_->cutting = false;
  std::unique_lock lock(ranges_->mutex);
  ranges_->pending -= ranges_->list.size() - ranges_->claimed +
                      static_cast<std::size_t>(std::count_if(ranges_->reads.begin(), ranges_->reads.end(),
                                                             [](const Ranges::Ahead& a) { return !a.level; }));
  ranges_->claimed = ranges_->list.size();
  ranges_->reads.clear();
  ranges_->done.wait(lock, [this] { return ranges_->pending == 0; });
}

bool TBatchLoop::readFixedKeys() {
  bool changed = false;
  for (std::size_t t = 0; t < tables_.size(); ++t) changed = readFixed(tables_[t].dimensions, tableKeys_[t], texts_[t]) || changed;
  for (std::size_t t = 0; t < cellTables_.size(); ++t) {
    if (readFixed(cellDimensions_[t], cellTables_[t].dimensions(), cellTexts_[t])) {
      cellTables_[t].forget();
      changed = true;
    }
  }
  return changed;
}

void TBatchLoop::finish(bool all) {
  // Whatever runs after the loop reads the columns' last values, which their passes left unread;
  // those of the enclosing levels too, when the workers read them.
  std::vector<const TBatchColumn*> settled;
  for (const TBatchColumn& column : columns_) settled.push_back(&column);
  if (descent_) settled = descent_->columns();
  for (const TBatchColumn* column : settled) {
    if (column->integer != nullptr) column->integer->settle();
    else if (column->boolean != nullptr) column->boolean->settle();
    else column->real->settle();
  }
  // Asked for again past the run's end (by an area list's row, say), the run stays the last one.
  if (passed_ > 0) lastRun_ = passed_;
  passed_ = 0;
  const bool ran = ranging_;
  ranging_ = false;
  if (ranges_) ranges_->cutting = false;
  // Computed by the workers, a recode or expression define takes the last record's value here.
  for (std::size_t r = 0; r < recodes_.size() && ran; ++r) {
    recodes_[r].settle(*columns_[recodes_[r].column()].integer, recodedFrom_[r]);
  }
  for (TBatchExpression& expression : expressions_) {
    if (ran) expression.settle(columns_);
  }
  if (ran) closeRange();
  // The ranges of folded tables wait past the end of the run of the loop until all are asked for.
  // So do those of a loop run from its enclosing loops whose workers read every column, with
  // workers: its counts come out the same whenever they are added, and a run of a range or two
  // (the persons of one municipality) would else be tallied by the program's thread at its end,
  // one run after the other. The workers are called for them.
  const bool folded = !cellTables_.empty();
  const bool counts = !folded && reading_ && descent_ && levelsRead_.value_or(false) && threads_ > 1;
  if (ranges_ && !all && (folded || counts)) {
    if (counts) {
      waiting_ = true;
      Ranges::callWorker(ranges_, *workerPool());
    }
    return;
  }
  if (!ranges_ || (!folded && !ran && !waiting_)) return;
  waiting_ = false;
  if (folded || threads_ <= 1) {
    ranges_->drain(0);
  } else {
    // The cells of the ranges done are added while the last ones are tallied, before the program's
    // thread takes one of those itself.
    do {
      merge(0);
    } while (ranges_->helpOrWait());
  }
  merge(0);
  closed_ = 0;
  // Decided again for the next run, every range of this one added.
  const bool levels = reading_ && descent_ && levelsRead_.value_or(false);
  levelsRead_.reset();
  const std::lock_guard lock(ranges_->mutex);
  ranges_->ahead.clear();
  if (levels) {
    // A loop run from its enclosing loops runs again further on in the same files (the next
    // province's persons, say): the cursors furthest on stay for it, as many as ranges are out at
    // once, rather than new ones reading from the columns' first pages. A cursor of a column opened
    // again since is let go when next asked for.
    const std::size_t kept = threads_ + 2;
    for (auto* lists : {&ranges_->cursors, &ranges_->weightCursors, &ranges_->filterCursors}) {
      for (auto& free : *lists) {
        if (free.size() <= kept) continue;
        std::sort(free.begin(), free.end(), [](const ColumnRead& a, const ColumnRead& b) { return a.place() < b.place(); });
        free.erase(free.begin(), free.end() - static_cast<std::ptrdiff_t>(kept));
      }
    }
    return;
  }
  // Else the cursors stay with this run of the loop: the next one may read another file.
  ranges_->cursors.clear();
  ranges_->weightCursors.clear();
  ranges_->filterCursors.clear();
}

void TBatchLoop::startRun() {
  threads_ = loopThreads(descent_ ? entity_->population() : entity_->recordsLeft());
  if (!ranges_) return;
  // One thread tallies the ranges straight into the tables' trees; with workers they keep their
  // cells for the merge. The trees change only while no range is out: a run of one thread leaves
  // none, having tallied each in turn, and a flat loop whose run before had workers and left
  // ranges waiting keeps its ranges' cells for this run too.
  const bool direct = threads_ <= 1;
  if (!direct && !ranges_->trees.empty()) ranges_->drain(0);
  const std::lock_guard lock(ranges_->mutex);
  ranges_->workers = threads_;
  if (direct == !ranges_->trees.empty() || ranges_->pending != 0) return;
  if (direct) {
    for (const TBatchTable& table : tables_) ranges_->trees.push_back(table.counted || table.weighed ? nullptr : table.tree);
  } else {
    ranges_->trees.clear();
  }
}

std::int64_t TBatchLoop::step(std::int64_t limit) {
  std::int64_t n = 0;
  bool inRanges = false;
  if (passed_ == 0 && !ranging_) startRun();
  if (descent_) {
    reading_ = false;
    if (!ready()) return 0;
    // Its records are not known before they are run: ranges start once enough have passed.
    // Folded tables go in ranges from the run's first record (the records before would be folded
    // on the program's thread) when the run before held a sixteenth of a range at least: runs of
    // a few records each would pay for a range each. In ranges the workers make the keys.
    // So do the loops whose workers read every column (their ranges cost the program's thread
    // nothing but the hand-over).
    // Recodes only their workers compute.
    const bool ranges = ranged() && (recodes_.empty() || levelsRead());
    const bool early = (!cellTables_.empty() || (ranges && levelsRead())) && lastRun_ >= range_ / 16;
    inRanges = ranges && (ranging_ || passed_ >= (early ? 0 : rangeStart_));
    if (inRanges && levelsRead()) {
      // The workers read every column: the span is only passed by.
      reading_ = true;
      n = descent_->spanRows(limit);
      if (n < 0) return 0;
      if (n > 0) {
        gatherLevels(n);
        batchStepColumns(columns_, n, true);
        passed_ += n;
      }
      return descent_->finish(true);
    }
    n = descent_->span(limit, !inRanges);
    if (n < 0) return 0;
    if (n == 0) return descent_->finish();
    if (!inRanges && keeps_) readAhead();
  } else {
    // A loop tallied in ranges takes what its windows hold; any other a batch at most. A run of
    // the loop starts in ranges when it holds two at least.
    const bool canRange = ranged() && (ranging_ || passed_ + entity_->recordsLeft() >= rangeStart_);
    // In ranges, and with no sum to add up here, the workers read the columns themselves: the
    // step takes every record the limit lets pass, and the columns are only stepped past them.
    // So do they for folded counts whose filters only compare the loop's integer columns: the
    // workers evaluate the filters too.
    reading_ = canRange && ((sums_.empty() && cellTables_.empty() && filters_.empty()) || filtersRead());
    n = std::min({limit, entity_->recordsLeft(),
                  reading_ ? limit : canRange ? TVorVariableVbfx<std::int64_t>::kBatch : TBatchKeys::kChunk});
    if (n <= 0) return 0;
    for (const TBatchColumn& column : columns_) {
      if (column.seeks) column.variable->seek(entity_->currentRecord() + 1);
    }
    for (const auto& count : childCounts_) count->place(limit);
    // Every column's window first: the batch ends where the shortest buffer does.
    for (const TBatchColumn& column : columns_) {
      if (reading_) break;
      if (column.integer != nullptr) n = std::min(n, column.integer->window().count);
      else if (column.boolean != nullptr) n = std::min(n, column.boolean->window().count);
      else n = std::min(n, column.real->window().count);
    }
    if (!ready()) return 0;
    inRanges = canRange;
    if (!inRanges && keeps_) readAhead();
    if (!inRanges) n = std::min(n, TBatchKeys::kChunk);
    // The children of the records counted pass too: all of them within the limit.
    for (const auto& count : childCounts_) n = count->fit(n, limit);
    if (n == 0) return 0;
  }
  // The columns that filters and counters read, and the filters, before a range takes the values;
  // none when the workers read the columns.
  for (std::size_t c = 0; c < values_.size() && !(inRanges && reading_); ++c) {
    if (decoded_[c] != 0 && !(inRanges && raw_[c] != 0)) {
      values_[c].decode(columns_[c], n);
    } else if (viewed_[c] != 0) {
      values_[c].view(columns_[c]);
    }
  }
  for (std::size_t f = 0; f < filters_.size() && !(inRanges && reading_); ++f) filters_[f].evaluate(values_, n, passes_[f]);
  if (inRanges && reading_) gatherRows(n);
  else if (inRanges) gather(n);
  for (std::size_t r = 0; r < recodes_.size() && !inRanges; ++r) {
    TBatchRecode& recode = recodes_[r];
    const auto w = columns_[recode.column()].integer->window();
    recode.compute(w.values, w.missing, w.notapp, n);
    if (TBatchKeys* keys = keys_[columns_.size() + r].get()) keys->fillStated(recode.values(), recode.states(), n);
  }
  for (std::size_t e = 0; e < expressions_.size() && !inRanges; ++e) {
    TBatchExpression& expression = expressions_[e];
    expression.compute(columns_, n);
    if (TBatchKeys* keys = keys_[columns_.size() + recodes_.size() + e].get()) {
      keys->fillStated(expression.values(), expression.states(), n);
    }
  }
  for (std::size_t c = 0; c < columns_.size() && !inRanges; ++c) {
    TBatchKeys* keys = keys_[c].get();
    if (keys == nullptr) continue;
    if (columns_[c].integer != nullptr) {
      const auto w = columns_[c].integer->window();
      keys->fill(w.values, w.missing, w.notapp, n);
    } else {
      const auto w = columns_[c].boolean->window();
      keys->fill(w.values, w.missing, w.notapp, n);
    }
  }
  for (std::size_t t = 0; t < tables_.size() && !inRanges; ++t) {
    readFixed(tables_[t].dimensions, tableKeys_[t], texts_[t]);
    if (tables_[t].counted) tallyCounted(tables_[t].tree, tableKeys_[t], n, cells_);
    else if (tables_[t].weighed) tallyWeighed(tables_[t].tree, tables_[t].weight, tableKeys_[t], n, cells_);
    else tallyBatch(tables_[t].tree, tableKeys_[t], n, cells_);
  }
  for (std::size_t t = 0; t < cellTables_.size() && !inRanges; ++t) {
    TBatchCells& table = cellTables_[t];
    const bool changed = readFixed(cellDimensions_[t], table.dimensions(), cellTexts_[t]);
    const std::optional<std::size_t> filter = table.filter();
    table.fold(values_, n, filter ? passes_[*filter].data() : nullptr, changed);
  }
  // The weight once per record as the machine adds it, without a call each: the sum stays the same
  // sum. The weight is a constant.
  for (TVorDefineCountImpl* count : counts_) {
    const double w = count->weightValue();
    if (w == 0 || n == 0) continue;
    double& total = std::get<double>(count->currentValue);
    for (std::int64_t k = 0; k < n; ++k) total += w;
    count->setState(VAR_STATE_REGULAR);
    count->counted = true;
  }
  for (TBatchSum& sum : sums_) sum.add(columns_[sum.column()], n);
  for (auto& keys : keys_) {
    if (keys) keys->forget();
  }
  for (std::size_t r = 0; r < recodes_.size() && !inRanges; ++r) recodes_[r].finish();
  for (TBatchExpression& expression : expressions_) {
    if (!inRanges) expression.finish();
  }
  batchStepColumns(columns_, n, reading_ && inRanges);
  passed_ += n;
  if (descent_) return descent_->finish();
  entity_->advance(n);
  std::int64_t records = n;
  for (const auto& count : childCounts_) records += count->finish(n);
  return records;
}

}  // namespace vor
