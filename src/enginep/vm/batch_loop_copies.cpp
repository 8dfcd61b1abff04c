// The copies of a step's records into the open range: the values of its keys, or the rows from
// which its worker reads them, and the pages of the columns read ahead.
#include <algorithm>

#include "storage/entity_internal_vbfx.h"
#include "vorengine/exception.h"
#include "vm/batch_descent.h"
#include "vm/batch_loop_internal.h"
#include "vm/batch_tally.h"

namespace vor {

namespace {

// The pages of a real column decoded on the program's thread that the workers read ahead of it.
constexpr std::size_t kPagesAhead = 3;
// The pages of a flat loop's column read ahead on the workers when a run starts: its first ranges'
// workers would else wait, one page after the other, for the one among them loading it (a page of
// a few-valued column holds many ranges). Later steps read the page after the column's ahead.
constexpr std::int64_t kStartAhead = 8;

}  // namespace

TBatchLoop::ColumnRead TBatchLoop::cursorAt(std::size_t k, std::int64_t row) {
  ColumnRead read;
  if (sources_[k].column >= columns_.size()) return read;
  const TBatchColumn& column = columns_[sources_[k].column];
  const std::uint64_t opens = column.integer != nullptr ? column.integer->opens() : column.boolean->opens();
  {
    const std::lock_guard lock(ranges_->mutex);
    if (ranges_->cursors.size() < sources_.size()) ranges_->cursors.resize(sources_.size());
    auto& free = ranges_->cursors[k];
    // Cursors of the column as it was open before (kept from an earlier run) read another file.
    std::erase_if(free, [opens](const ColumnRead& r) { return r.opens != opens; });
    auto best = free.end();
    for (auto it = free.begin(); it != free.end(); ++it) {
      if (it->place() <= row && (best == free.end() || it->place() > best->place())) best = it;
    }
    if (best != free.end()) {
      read = std::move(*best);
      free.erase(best);
    }
  }
  if (!read.integer && !read.boolean) {
    if (column.integer != nullptr) read.integer = column.integer->cursor();
    else read.boolean = column.boolean->cursor();
    read.opens = opens;
  }
  read.row = row;
  if (column.integer != nullptr) {
    read.integerMissing = column.integer->missingCode();
    read.integerNotapp = column.integer->notappCode();
  } else {
    read.booleanMissing = column.boolean->missingCode();
    read.booleanNotapp = column.boolean->notappCode();
  }
  return read;
}

bool TBatchLoop::filtersRead() const {
  if (descent_ || threads_ <= 1 || cellTables_.empty() || !sums_.empty() || !childCounts_.empty() ||
      !counts_.empty() || !recodes_.empty() || !expressions_.empty()) {
    return false;
  }
  // Under a selection the columns are placed record by record.
  for (const TBatchColumn& column : columns_) {
    if (column.seeks) return false;
  }
  for (const TBatchCells& table : cellTables_) {
    const TBatchFold& fold = table.folding();
    if (fold.kind != TBatchFold::Kind::Count || fold.averaged || fold.weight || fold.tally || !fold.placed.empty()) {
      return false;
    }
  }
  for (const TBatchFilter& filter : filters_) {
    if (filter.operands().empty()) return false;
    for (const TBatchOperand& operand : filter.operands()) {
      if (operand.fixed != nullptr || operand.column >= columns_.size() || columns_[operand.column].integer == nullptr) {
        return false;
      }
    }
  }
  return true;
}

void TBatchLoop::gatherRows(std::int64_t n) {
  if (readFixedKeys()) closeRange();
  const bool starting = !ranging_;
  ranging_ = true;
  if (starting) recodesFrom();
  // The first range of the loop finds its sources.
  if (!open_) openRange();
  // The columns the folded counts' filters read, which the workers read too; set once for the
  // loop, before any range uses them.
  if (!cellTables_.empty() && filterColumns_.empty()) {
    std::vector<std::uint8_t> read(columns_.size(), 0);
    for (const std::size_t f : ranges_->layout->filters) filters_[f].markColumns(read);
    for (std::size_t c = 0; c < read.size(); ++c) {
      if (read[c] != 0) filterColumns_.push_back(c);
    }
  }
  if (!cellTables_.empty() && !ranges_->filtersSet) {
    ranges_->filters = filters_;
    ranges_->filterColumns = filterColumns_;
    ranges_->columns = columns_.size();
    ranges_->filtersSet = true;
  }
  // Where each source column stands for this step.
  std::vector<std::int64_t> rows(sources_.size());
  const std::shared_ptr<col::WorkerPool> pool = threads_ > 1 ? workerPool() : nullptr;
  for (std::size_t k = 0; k < sources_.size(); ++k) {
    if (sources_[k].column >= columns_.size()) continue;
    const TBatchColumn& column = columns_[sources_[k].column];
    rows[k] = column.integer != nullptr ? column.integer->row() : column.boolean->row();
    // The page after the one the column stands in is read ahead on a worker, so that neither the
    // record the machine reads by hand after the step nor the ranges wait for it to be checked; at
    // the run's start several, at rows a page apart (the pages of a column hold about as many
    // values each).
    const std::int64_t next = column.integer != nullptr ? column.integer->pageEnd() : column.boolean->pageEnd();
    const std::int64_t stop = rows[k] + entity_->recordsLeft();
    const std::int64_t ahead = starting ? kStartAhead : 1;
    const std::int64_t page = std::max<std::int64_t>(next - rows[k], 1);
    for (std::int64_t i = 0; i < ahead && pool; ++i) {
      const std::int64_t row = next + i * page;
      if (ranges_->wantsAhead(k, row, stop)) Ranges::readAhead(ranges_, *pool, k, cursorAt(k, row), row);
    }
  }
  // The same for the columns the filters read.
  for (std::size_t k = 0; k < filterColumns_.size() && pool; ++k) {
    const TBatchColumn& column = columns_[filterColumns_[k]];
    const std::int64_t row = column.integer->row();
    const std::int64_t next = column.integer->pageEnd();
    const std::int64_t stop = row + entity_->recordsLeft();
    const std::int64_t ahead = starting ? kStartAhead : 1;
    const std::int64_t page = std::max<std::int64_t>(next - row, 1);
    for (std::int64_t i = 0; i < ahead; ++i) {
      const std::int64_t at = next + i * page;
      if (ranges_->wantsAhead(sources_.size() + k, at, stop)) {
        Ranges::readAhead(ranges_, *pool, k, readerAt(column, false, CursorKind::Filter, k, at), at, true);
      }
    }
  }
  if (starting && pool) {
    Ranges::wake(ranges_, *pool, static_cast<std::size_t>(entity_->recordsLeft() / std::max<std::int64_t>(range_, 1)));
  }
  for (std::int64_t at = 0; at < n;) {
    if (!open_) openRange();
    Range& range = *open_;
    if (range.count == 0) {
      range.reads.clear();
      for (std::size_t k = 0; k < sources_.size(); ++k) range.reads.push_back(cursorAt(k, rows[k] + at));
      range.filterReads.clear();
      for (std::size_t k = 0; k < filterColumns_.size(); ++k) {
        const TBatchColumn& column = columns_[filterColumns_[k]];
        range.filterReads.push_back(readerAt(column, false, CursorKind::Filter, k, column.integer->row() + at));
      }
    } else {
      // A range goes on where it ended, or past the record the machine read by hand after the
      // step before, with the codes it began with; else the next one starts.
      bool goesOn = true;
      std::int64_t gap = -1;
      for (std::size_t k = 0; k < sources_.size() && goesOn; ++k) {
        if (sources_[k].column >= columns_.size()) continue;
        const ColumnRead& read = range.reads[k];
        const TBatchColumn& column = columns_[sources_[k].column];
        ColumnRead now;
        if (column.integer != nullptr) {
          now.integerMissing = column.integer->missingCode();
          now.integerNotapp = column.integer->notappCode();
        } else {
          now.booleanMissing = column.boolean->missingCode();
          now.booleanNotapp = column.boolean->notappCode();
        }
        const std::int64_t past = rows[k] + at - (read.row + range.count + range.skipped);
        goesOn = (past == 0 || past == 1) && (gap < 0 || gap == past) && read.sameCodes(now);
        gap = past;
      }
      // The same for the columns the filters read.
      for (std::size_t k = 0; k < filterColumns_.size() && goesOn; ++k) {
        const ColumnRead& read = range.filterReads[k];
        const TBatchColumn& column = columns_[filterColumns_[k]];
        const std::int64_t past = column.integer->row() + at - (read.row + range.count + range.skipped);
        goesOn = (past == 0 || past == 1) && (gap < 0 || gap == past) &&
                 read.integerMissing == column.integer->missingCode() &&
                 read.integerNotapp == column.integer->notappCode();
        gap = past;
      }
      if (!goesOn) {
        closeRange();
        continue;
      }
      if (gap > 0) {
        range.gaps.push_back({range.count, gap});
        range.skipped += gap;
      }
    }
    const std::int64_t take = std::min(n - at, range_ - range.count);
    range.count += take;
    at += take;
    if (range.count >= range_) closeRange();
  }
  countRanged(n);
}

void TBatchLoop::readAhead() {
  // The program's thread decodes the columns of every level for the spans; the pages after the
  // one each column stands in are read ahead on the workers, each by a cursor of its own, which
  // holds it (checked and decompressed) until the column has come to it: a worker decompresses
  // a page of reals more slowly than the program's thread decodes it, so several are read at
  // once, a page's rows guessed from the page the column came into last.
  if (threads_ <= 1) return;
  const std::shared_ptr<col::WorkerPool> pool = workerPool();
  makeRanges();
  std::vector<const TBatchColumn*> columns;
  if (descent_) {
    columns = descent_->columns();
  } else {
    for (const TBatchColumn& column : columns_) columns.push_back(&column);
  }
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const TBatchColumn& column = *columns[k];
    // Only the reals: their values lie plain, a page of them costs its decompression, where codes
    // come as short indices into a dictionary, many to a page that decodes fast.
    if (column.real == nullptr) continue;
    const std::int64_t next = column.real->pageEnd();
    if (next <= 0) continue;
    const std::int64_t row = column.real->row();
    const std::uint64_t opens = column.real->opens();
    std::vector<std::pair<std::int64_t, ColumnRead>> jobs;
    {
      const std::lock_guard lock(ranges_->mutex);
      Ranges& r = *ranges_;
      if (r.levelCursors.size() < columns.size()) r.levelCursors.resize(columns.size());
      for (auto* sized : {&r.levelAhead, &r.levelEnd, &r.levelPage}) {
        if (sized->size() < columns.size()) sized->resize(columns.size(), 0);
      }
      if (r.levelOpens.size() < columns.size()) r.levelOpens.resize(columns.size(), 0);
      if (r.levelMade.size() < columns.size()) r.levelMade.resize(columns.size(), 0);
      auto& free = r.levelCursors[k];
      // A column opened again reads from its start, its cursors of before another reader (a read
      // still out for them comes back to be let go here).
      if (r.levelOpens[k] != opens) {
        r.levelAhead[k] = 0;
        r.levelMade[k] = 0;
        r.levelEnd[k] = 0;
        r.levelPage[k] = 0;
      }
      r.levelOpens[k] = opens;
      std::erase_if(free, [opens](const ColumnRead& read) { return read.opens != opens; });
      if (next > r.levelEnd[k]) {
        if (r.levelEnd[k] > 0) r.levelPage[k] = next - r.levelEnd[k];
        r.levelEnd[k] = next;
      }
      const std::int64_t page = r.levelPage[k] > 0 ? r.levelPage[k] : TVorVariableVbfx<double>::kBatch;
      for (std::size_t i = 0; i < kPagesAhead; ++i) {
        const std::int64_t target = next + static_cast<std::int64_t>(i) * page;
        if (target <= r.levelAhead[k]) continue;
        // A cursor the column has gone past goes on (the column holds the page it stands in);
        // else a new one, while a few are made: a cursor costs its column's pages' headers from
        // the start. The others hold pages still to come.
        auto best = free.end();
        for (auto it = free.begin(); it != free.end(); ++it) {
          if (it->place() <= row && (best == free.end() || it->place() > best->place())) best = it;
        }
        ColumnRead read;
        if (best != free.end()) {
          read = std::move(*best);
          free.erase(best);
        } else if (r.levelMade[k] < kPagesAhead + 1) {
          ++r.levelMade[k];
        } else {
          break;
        }
        r.levelAhead[k] = target;
        jobs.emplace_back(target, std::move(read));
      }
    }
    for (auto& job : jobs) {
      if (job.second.real) continue;
      job.second.real = column.real->cursor();
      job.second.opens = opens;
    }
    {
      const std::lock_guard lock(ranges_->mutex);
      for (auto& job : jobs) ranges_->reads.push_back({k, job.first, std::move(job.second), true});
    }
    for (std::size_t j = 0; j < jobs.size(); ++j) Ranges::callWorker(ranges_, *pool);
  }
}

void TBatchLoop::gather(std::int64_t n) {
  if (readFixedKeys()) closeRange();
  const bool starting = !ranging_;
  ranging_ = true;
  // The ranges of folded tables go to claimers, which wait a while for the next range before they
  // stop.
  if (starting && !cellTables_.empty()) {
    if (!open_) openRange();
    ranges_->cutting = true;
  }
  if (descent_) readAhead();
  for (std::int64_t at = 0; at < n;) {
    if (!open_) openRange();
    Range& range = *open_;
    const std::int64_t take = descent_ ? n - at : std::min(n - at, range_ - range.count);
    // Every source takes the records, or none does (when a column's codes changed under the open
    // range, which then closes first).
    bool taken = true;
    std::size_t k = 0;
    for (; k < sources_.size() && taken; ++k) {
      const Source& source = sources_[k];
      TBatchSource& values = range.sources[k];
      if (source.level != nullptr) {
        taken = descent_ ? descent_->appendTo(source.level, values, at, take) : values.appendFrom(*source.level, at, take);
      } else if (columns_[source.column].integer != nullptr) {
        const auto w = columns_[source.column].integer->window();
        taken = values.append(w.values + at, w.missing, w.notapp, take);
      } else {
        const auto w = columns_[source.column].boolean->window();
        taken = values.append(w.values + at, w.missing, w.notapp, take);
      }
    }
    if (!taken) {
      for (std::size_t j = 0; j + 1 < k; ++j) range.sources[j].truncate(range.count);
      if (range.count == 0) throw vor::exception("A range takes no records");
      closeRange();
      continue;
    }
    // What the folded tables' counters read of these records, and whether they pass the filters.
    if (ranges_->layout) range.folds.append(*ranges_->layout, values_, columns_, raw_, passes_, at, take);
    range.count += take;
    at += take;
    if (range.count >= range_) closeRange();
  }
  countRanged(n);
}

}  // namespace vor
