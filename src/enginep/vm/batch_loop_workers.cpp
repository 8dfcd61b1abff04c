// The workers' side of the loop's ranges: reading a range's columns and tallying it, claiming the
// ranges handed over, and reading pages ahead.
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <unordered_map>

#include "vorengine/exception.h"
#include "vm/batch_loop_internal.h"
#include "vm/batch_tally.h"

namespace vor {

// Leaves one batch of source k in the scratch for the batch's later steps. A keyed source fills
// scratch.keys[k]. One that is not keyed leaves only plain values, which the recodes and
// expressions take as input.
void TBatchLoop::Ranges::read(ColumnRead& column, const std::vector<Range::Gap>& gaps, Scratch& scratch,
                              std::size_t k, std::int64_t from, std::int64_t n, bool keyed, bool coded) {
  // An expression's source reads no column of its own.
  if (!column.integer && !column.boolean) return;
  if (column.parent) {
    readParent(column, scratch, k, from, n);
    return;
  }
  TBatchKeys& keys = *scratch.keys[k];
  if (column.integer) {
    std::vector<std::int64_t>& values = scratch.integers[k];
    values.resize(static_cast<std::size_t>(TBatchKeys::kChunk));
    std::int64_t slotted = 0;
    // Reading slots leaves the plain buffer unfilled, so this path needs `coded`: it is set only
    // where the loop has no recodes or expressions, which would read that buffer.
    if (keyed && coded) {
      slotted = readSlots(column, gaps, from, n, keys.slotRoom());
      if (slotted == n) {
        keys.fillSlots(n);
        return;
      }
      // A page past them holds its values plain: the batch is keyed by its values, those read as
      // slots given back theirs.
      const std::uint16_t* slots = keys.slotRoom();
      for (std::int64_t i = 0; i < slotted; ++i) values[static_cast<std::size_t>(i)] = TBatchKeys::valueOfSlot(slots[i]);
    }
    // With nothing read as slots this reads the whole batch. Otherwise it goes on where the slots
    // stopped: for n = 1000 and slotted = 600 it reads 400 values into positions 600 to 999.
    readPast(*column.integer, column.row, gaps, from + slotted, n - slotted, values.data() + slotted);
    if (keyed) {
      keys.fill(static_cast<const std::int64_t*>(values.data()), column.integerMissing, column.integerNotapp, n);
    }
  } else {
    std::unique_ptr<bool[]>& values = scratch.booleans[k];
    if (!values) values = std::make_unique<bool[]>(static_cast<std::size_t>(TBatchKeys::kChunk));
    readPast(*column.boolean, column.row, gaps, from, n, values.get());
    if (keyed) {
      keys.fill(static_cast<const bool*>(values.get()), column.booleanMissing, column.booleanNotapp, n);
    }
  }
}

// Writes key slots straight from a column's dictionary codes and returns how many records it
// managed. It stops at the first piece the cursor gives short, so a result below n is no error:
// the caller reads the rest as plain values.
std::int64_t TBatchLoop::Ranges::readSlots(ColumnRead& column, const std::vector<Range::Gap>& gaps, std::int64_t from,
                                           std::int64_t n, std::uint16_t* out) {
  const auto slotsOf = [&column](const std::int64_t* dictionary, std::int64_t size) -> const std::vector<std::uint16_t>* {
    // The translation of a dictionary is kept in the cursor and made again only when the
    // dictionary's address or one of the two special codes differs. A dictionary whose values do
    // not fit the slots is remembered as unusable too, and gives null without being tried again.
    if (column.slotted != dictionary || column.slottedMissing != column.integerMissing ||
        column.slottedNotapp != column.integerNotapp) {
      column.slots.resize(static_cast<std::size_t>(size));
      column.slotsUsable =
          TBatchKeys::slotsOfValues(dictionary, size, column.integerMissing, column.integerNotapp, column.slots.data());
      column.slotted = dictionary;
      column.slottedMissing = column.integerMissing;
      column.slottedNotapp = column.integerNotapp;
    }
    return column.slotsUsable ? &column.slots : nullptr;
  };
  std::int64_t done = 0;
  while (done < n) {
    const std::int64_t at = from + done;
    std::int64_t shift = 0;
    std::size_t g = 0;
    // Gaps are rows the range leaves out, placed by record position within the range. With gaps of
    // 5 rows at 10 and 3 rows at 20, record 12 lies at row + 12 + 5, and the piece ends after 8
    // records, where the next gap begins. A gap exactly at the current record is already passed,
    // hence the <=.
    for (; g < gaps.size() && gaps[g].at <= at; ++g) shift += gaps[g].rows;
    const std::int64_t piece = g < gaps.size() ? std::min(n - done, gaps[g].at - at) : n - done;
    const std::int64_t read = column.integer->readCodes(column.row + at + shift, piece, slotsOf, out + done);
    done += read;
    if (read < piece) break;
  }
  return done;
}

// Gives each of n consecutive child records its parent's value. It takes no gaps, needs n of at
// least 1, and must be called with batches in ascending order, since the cursor remembers the last
// parent it read.
void TBatchLoop::Ranges::readParentValues(ColumnRead& column, Scratch& scratch, std::int64_t from, std::int64_t n,
                                          std::vector<std::int64_t>& out) {
  std::vector<std::int64_t>& owners = scratch.owners;
  owners.resize(static_cast<std::size_t>(n));
  const std::int64_t first = column.row + from;
  const std::int32_t* ends = column.ends;
  // ends[p] is the first row after parent p's children, so the owner is the first parent whose end
  // lies beyond the row. With ends 3, 3, 7, row 3 belongs to parent 2: parent 1 has no children
  // and is skipped, as the loop below also does.
  std::int64_t parent = std::upper_bound(ends, ends + column.parents, first) - ends;
  for (std::int64_t i = 0; i < n; ++i) {
    while (parent < column.parents && ends[parent] <= first + i) ++parent;
    if (parent >= column.parents) throw vor::exception("A record lies past its parents' record pointers");
    owners[static_cast<std::size_t>(i)] = parent;
  }
  // Owners never descend within a batch, so the first and last bound the parents to read.
  // Childless parents between them are read as well, which keeps the values indexable by owner
  // minus low.
  const std::int64_t low = owners.front();
  const auto count = static_cast<std::size_t>(owners.back() - low + 1);
  if (low + 1 < column.next) throw vor::exception("A range reads its parents backwards");
  // The first record's parent may be the last one the batch before read.
  const std::size_t held = low + 1 == column.next ? 1 : 0;
  std::vector<std::int64_t>& values = scratch.parentIntegers;
  values.resize(count);
  // A parent whose children straddle two batches is not read twice. If the batch before ended at
  // parent 4 (next = 5) and this one has owners 4, 4, 6, then count is 3, the first value comes
  // from `last`, and only parents 5 and 6 are read.
  if (held > 0) values[0] = column.last;
  if (count > held) {
    column.integer->read(low + static_cast<std::int64_t>(held), static_cast<std::int64_t>(count - held),
                         values.data() + held);
  }
  column.last = values[count - 1];
  column.next = low + static_cast<std::int64_t>(count);
  out.resize(std::max<std::size_t>(out.size(), static_cast<std::size_t>(n)));
  for (std::int64_t i = 0; i < n; ++i) {
    out[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(owners[static_cast<std::size_t>(i)] - low)];
  }
}

void TBatchLoop::Ranges::readParent(ColumnRead& column, Scratch& scratch, std::size_t k, std::int64_t from,
                                    std::int64_t n) {
  std::vector<std::int64_t>& out = scratch.integers[k];
  out.resize(static_cast<std::size_t>(TBatchKeys::kChunk));
  readParentValues(column, scratch, from, n, out);
  scratch.keys[k]->fill(static_cast<const std::int64_t*>(out.data()), column.integerMissing, column.integerNotapp, n);
}

// Adds up one batch of a table weighted by a parent's value, into cells that the merge later adds
// with the table's constant. It uses the batch's cell keys, so it must run after the sources are
// read and before the keys are forgotten.
void TBatchLoop::Ranges::weigh(Range& range, Scratch& scratch, std::size_t t, std::int64_t from, std::int64_t n) {
  ColumnRead& column = range.weightReads[t];
  readParentValues(column, scratch, from, n, scratch.parentValues);
  scratch.weights.resize(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t value = scratch.parentValues[static_cast<std::size_t>(i)];
    const eVarState state = columnState(value, column.integerMissing, column.integerNotapp);
    // A missing or not applicable weight counts as nothing: weights 3, missing, 2 become 3, 0, 2,
    // so the special code itself never enters a sum.
    scratch.weights[static_cast<std::size_t>(i)] = state == VAR_STATE_MISSING || state == VAR_STATE_NOTAPPL ? 0 : value;
  }
  collectWeighted(range.weighedCells[t], scratch.cellKeys[t], scratch.weights.data(), n, scratch.weighted);
}

// Evaluates the filters over the whole range before the first batch is tallied, leaving one pass
// flag per record of the range. The folds find them by the record's position in the range, not in
// the batch.
void TBatchLoop::Ranges::evaluateFilters(Range& range, Scratch& scratch) const {
  const auto count = static_cast<std::size_t>(range.count);
  // The filters are evaluated on the scratch's own copies, as several workers may be in this
  // method at once with the shared ones.
  if (scratch.filters.size() != filters.size()) scratch.filters = filters;
  scratch.columns.resize(columns);
  range.folds.passes.resize(filters.size());
  for (const std::size_t f : layout->filters) range.folds.passes[f].resize(count);
  // A column that only filters comparing its codes read is viewed as read, not decoded.
  std::vector<std::uint8_t> viewed(range.filterReads.size(), 1);
  // One filter that reads the column other than as its compared column is enough to have it
  // decoded for all of them.
  for (std::size_t k = 0; k < viewed.size(); ++k) {
    for (const std::size_t f : layout->filters) {
      std::vector<std::uint8_t> read(columns, 0);
      scratch.filters[f].markColumns(read);
      if (read[filterColumns[k]] != 0 && scratch.filters[f].comparedColumn() != filterColumns[k]) viewed[k] = 0;
    }
  }
  scratch.filterValues.resize(std::max(scratch.filterValues.size(), range.filterReads.size()));
  for (std::int64_t from = 0; from < range.count; from += TBatchKeys::kChunk) {
    const std::int64_t n = std::min(TBatchKeys::kChunk, range.count - from);
    for (std::size_t k = 0; k < range.filterReads.size(); ++k) {
      ColumnRead& column = range.filterReads[k];
      std::vector<std::int64_t>& values = scratch.filterValues[k];
      values.resize(std::max(values.size(), static_cast<std::size_t>(n)));
      readPast(*column.integer, column.row, range.gaps, from, n, values.data());
      if (viewed[k] != 0) {
        scratch.columns[filterColumns[k]].view(values.data(), column.integerMissing, column.integerNotapp);
      } else {
        scratch.columns[filterColumns[k]].decode(values.data(), column.integerMissing, column.integerNotapp, n);
      }
    }
    for (const std::size_t f : layout->filters) {
      scratch.filters[f].evaluate(scratch.columns, n, scratch.pass);
      std::copy(scratch.pass.begin(), scratch.pass.begin() + n, range.folds.passes[f].begin() + from);
    }
  }
}

// Reads n records across the range's gaps, one cursor read for each unbroken piece. Unlike the
// reading of slots it has no early end: on return all n places of `out` are written.
template <typename Cursor, typename T>
void TBatchLoop::Ranges::readPast(Cursor& cursor, std::int64_t row, const std::vector<Range::Gap>& gaps,
                                  std::int64_t from, std::int64_t n, T* out) {
  for (std::int64_t done = 0; done < n;) {
    const std::int64_t at = from + done;
    std::int64_t shift = 0;
    std::size_t g = 0;
    for (; g < gaps.size() && gaps[g].at <= at; ++g) shift += gaps[g].rows;
    const std::int64_t piece = g < gaps.size() ? std::min(n - done, gaps[g].at - at) : n - done;
    cursor.read(row + at + shift, piece, out + done);
    done += piece;
  }
}

// Tallies a whole range, a chunk at a time, touching only the range and the caller's scratch, so
// that it runs without the mutex. The exception is a table with an entry in `trees`, which is
// filled only for a single thread.
void TBatchLoop::Ranges::tally(Range& range, Scratch& scratch) const {
  // A range comes either with values gathered by the program's thread or with cursors for the
  // worker to read; the key sets are as many as the sources of whichever it has.
  const std::size_t sources = range.reads.empty() ? range.sources.size() : range.reads.size();
  while (scratch.keys.size() < sources) scratch.keys.push_back(std::make_unique<TBatchKeys>());
  scratch.integers.resize(std::max(scratch.integers.size(), sources));
  scratch.booleans.resize(std::max(scratch.booleans.size(), sources));
  scratch.tableKeys = range.keys;
  scratch.cellKeys = range.cellKeys;
  const auto keyed = [&scratch](auto& of, auto& keys) {
    for (std::size_t t = 0; t < of.size(); ++t) {
      for (std::size_t d = 0; d < of[t].size(); ++d) {
        // The copied dimensions are pointed at this scratch's key sets. Those without a source
        // keep the fixed key they came with. The sets are held by pointer, so their addresses stay
        // good when a later range needs more of them.
        if (of[t][d]) keys[t][d].keys = scratch.keys[*of[t][d]].get();
      }
    }
  };
  keyed(sourceOf, scratch.tableKeys);
  keyed(cellSourceOf, scratch.cellKeys);
  range.cells.resize(sourceOf.size());
  if (layout) range.folds.settleStates(*layout);
  if (!range.filterReads.empty()) evaluateFilters(range, scratch);
  for (std::int64_t from = 0; from < range.count; from += TBatchKeys::kChunk) {
    const std::int64_t n = std::min(TBatchKeys::kChunk, range.count - from);
    for (std::size_t k = 0; k < range.sources.size(); ++k) range.sources[k].fill(*scratch.keys[k], from, n);
    for (std::size_t k = 0; k < range.reads.size(); ++k) read(range.reads[k], range.gaps, scratch, k, from, n, k < keyedSources, coded);
    // Sources first, then recodes, then expressions: the computed keys are made from the values
    // just read, and the tables below key on all of them.
    recodes.compute(scratch.recodes, scratch.keys, [&](std::size_t k) {
      const ColumnRead& r = range.reads[k];
      return TBatchRangeRecodes::Input{scratch.integers[k].data(), r.integerMissing, r.integerNotapp};
    }, from, n);
    expressions.compute(scratch.expressions, scratch.keys, [&](std::size_t k) {
      const ColumnRead& r = range.reads[k];
      return TBatchExpression::Input{r.integer ? scratch.integers[k].data() : nullptr,
                                     r.integer ? nullptr : scratch.booleans[k].get(), r.integerMissing,
                                     r.integerNotapp, r.booleanMissing, r.booleanNotapp};
    }, n);
    for (std::size_t t = 0; t < sourceOf.size(); ++t) {
      // Counts that go straight into the tree leave range.cells[t] empty, so the merge has nothing
      // to add twice.
      if (!trees.empty() && trees[t] != nullptr) tallyBatch(trees[t], scratch.tableKeys[t], n, scratch.cells);
      else collectBatch(range.cells[t], scratch.tableKeys[t], n, scratch.cells);
    }
    // A weighing range skips both folds, here and in the merge, and gives its weighedCells
    // instead. The second fold is handed range.folds, so the first one goes before it.
    if (layout && !range.weighing) range.folds.fold(*layout, scratch.cellKeys, from, n);
    if (layout && !range.weighing) range.counted.fold(*layout, range.folds, scratch.cellKeys, from, n, countedNear);
    for (std::size_t t = 0; t < range.weightReads.size(); ++t) weigh(range, scratch, t, from, n);
    for (auto& keys : scratch.keys) keys->forget();
  }
  if (layout && !range.weighing) range.folds.copyKept(*layout);
  // Records whose keys lie outside the dense slots come one cell each, and each batch of a range
  // has its own cells: the same keys are joined, in the order first seen, so that a range holds
  // a cell per distinct key at most and the program's thread adds each once. The counts are
  // whole numbers, which any order adds up the same.
  for (auto* kept : {&range.cells, &range.weighedCells}) {
    for (auto& cells : *kept) {
      if (cells.size() > kJoinCells || (range.count > TBatchKeys::kChunk && cells.size() > 1)) join(cells);
    }
  }
}

// Joins cells of equal keys, adding both count and sum: (A, 2), (B, 1), (A, 3) become (A, 5), (B,
// 1). Texts are compared by address, so equal texts held in two places stay two cells, which the
// merge adds one after the other.
void TBatchLoop::Ranges::join(std::vector<TBatchCell>& cells) {
  struct Hash {
    std::size_t operator()(const TBatchCell* cell) const {
      std::size_t h = 0;
      for (const auto& key : cell->keys) {
        h = h * 1000003u ^ std::hash<std::int64_t>()(key.value);
        h = h * 31u + static_cast<std::size_t>(key.state);
        h = h * 31u + std::hash<const void*>()(key.text);
      }
      return h;
    }
  };
  struct Equal {
    bool operator()(const TBatchCell* a, const TBatchCell* b) const {
      for (std::size_t d = 0; d < a->keys.size(); ++d) {
        const auto& x = a->keys[d];
        const auto& y = b->keys[d];
        if (x.value != y.value || x.state != y.state || x.text != y.text) return false;
      }
      return true;
    }
  };
  std::vector<TBatchCell> joined;
  // The map's keys point into `cells`, which must stay untouched until the end. Its values are
  // positions rather than pointers, because `joined` moves its cells as it grows.
  std::unordered_map<const TBatchCell*, std::size_t, Hash, Equal> at;
  for (const TBatchCell& cell : cells) {
    const auto [it, fresh] = at.try_emplace(&cell, joined.size());
    if (fresh) {
      joined.push_back(cell);
    } else {
      joined[it->second].count += cell.count;
      joined[it->second].sum += cell.sum;
    }
  }
  cells = std::move(joined);
}

// Takes one piece of work, a range or a page to read ahead, and returns false only when there is
// none. A null pool marks a caller that does not call further workers. A range's exception does
// not leave here: it is kept in the range and thrown again by the merge.
bool TBatchLoop::Ranges::claimOne(col::WorkerPool* pool) {
  // The workers read pages ahead before they take a range; the program's thread, helping,
  // takes the ranges first.
  std::unique_lock lock(mutex);
  if (pool != nullptr && readOne(lock)) return true;
  if (claimed >= list.size()) return pool == nullptr && readOne(lock);
  // The first `claimed` ranges of the list are taken, the others wait. The pointer stays good
  // without the lock, since the merge removes only ranges that are done.
  Range* range = list[claimed++].get();
  // Each claimer that leaves a range waiting calls one more, up to `workers`. The newcomer is
  // counted before the lock is released, so two claimers cannot both take the last place.
  const bool more = pool != nullptr && claimed < list.size() && claimers < workers;
  if (more) ++claimers;
  std::unique_ptr<Scratch> scratch;
  if (!idle.empty()) {
    scratch = std::move(idle.back());
    idle.pop_back();
  } else {
    scratch = std::make_unique<Scratch>();
  }
  lock.unlock();
  if (more) claimOn(shared_from_this(), *pool);
  try {
    tally(*range, *scratch);
  } catch (...) {
    range->failure = std::current_exception();
  }
  // The values are not needed any more (the cells wait for the merge): their room, or the
  // cursors that read them, go to a range to come.
  for (TBatchSource& source : range->sources) source.clear();
  TBatchFoldRange copies = range->folds.takeCopies();
  lock.lock();
  if (!range->sources.empty()) spare.push_back(std::move(range->sources));
  if (layout) spareFolds.push_back(std::move(copies));
  // Cursors go back for reuse only after a tally that succeeded; after a failure they are dropped
  // with the range's lists, as they may have stopped midway. Sources without a cursor, those of
  // expressions, are passed over.
  if (!range->failure) {
    for (std::size_t k = 0; k < range->reads.size(); ++k) {
      if (range->reads[k].integer || range->reads[k].boolean) cursors[k].push_back(std::move(range->reads[k]));
    }
  }
  range->reads.clear();
  if (!range->failure) {
    for (std::size_t t = 0; t < range->weightReads.size(); ++t) {
      if (range->weightReads[t].integer) weightCursors[t].push_back(std::move(range->weightReads[t]));
    }
  }
  range->weightReads.clear();
  if (!range->failure) {
    for (std::size_t k = 0; k < range->filterReads.size(); ++k) {
      if (range->filterReads[k].integer) filterCursors[k].push_back(std::move(range->filterReads[k]));
    }
  }
  range->filterReads.clear();
  // Counted before `done` is set, as the merge subtracts the same cells when it takes the range.
  for (const auto& cells : range->cells) heldCells += cells.size();
  idle.push_back(std::move(scratch));
  // Set last and under the mutex: from here the merge may take the range and destroy it, so
  // nothing below touches it.
  range->done = true;
  --pending;
  done.notify_all();
  return true;
}

// Posts claimers that the caller has already counted in `claimers`. The task shares ownership of
// the ranges, so they outlive a loop that ends first. For 4 workers only one task is posted by the
// caller; that one posts the other 3 and then claims too.
void TBatchLoop::Ranges::claimOn(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool, std::size_t workers) {
  const auto claim = [ranges, pool = &pool] {
    while (ranges->claimOne(pool) || ranges->linger()) {
    }
  };
  if (workers <= 1) {
    pool.post(claim);
    return;
  }
  pool.post([claim, pool = &pool, others = workers - 1] {
    pool->post(claim, others);
    claim();
  });
}

// Keeps an idle claimer spinning for a short while as long as ranges are being cut, sparing a new
// post for the next one. True means try claiming again; false means the claimer has been taken off
// the count and must end.
bool TBatchLoop::Ranges::linger() {
  const std::size_t seen = handed.load();
  const auto until = std::chrono::steady_clock::now() + kLinger;
  while (cutting.load() && handed.load() == seen && std::chrono::steady_clock::now() < until) {
    std::this_thread::yield();
  }
  // Looking for work and leaving the count happen under one lock. Work queued before is found
  // here, and work queued after meets the lower count in callWorker, so none is left without a
  // claimer.
  const std::lock_guard lock(mutex);
  if (claimed < list.size() || !reads.empty()) return true;
  --claimers;
  return false;
}

// Calls claimers before there are ranges to claim; they linger until some come. With 8 workers, 5
// ranges expected and 2 claimers, 3 more are called. For fewer than 2 expected ranges none is.
void TBatchLoop::Ranges::wake(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool, std::size_t expected) {
  ranges->cutting = true;
  std::size_t calls = 0;
  {
    const std::lock_guard lock(ranges->mutex);
    const std::size_t wanted = std::min(ranges->workers, expected);
    if (expected < 2 || wanted <= ranges->claimers) return;
    calls = wanted - ranges->claimers;
    ranges->claimers = wanted;
  }
  claimOn(ranges, pool, calls);
}

void TBatchLoop::Ranges::callWorker(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool) {
  {
    const std::lock_guard lock(ranges->mutex);
    // Ranges not taken plus pages to read: 5 in the list, 3 claimed and 1 page make 3 waiting,
    // which calls a third claimer but not a fourth.
    const std::size_t waiting = ranges->list.size() - ranges->claimed + ranges->reads.size();
    if (waiting <= ranges->claimers || ranges->claimers >= ranges->workers) return;
    ++ranges->claimers;
  }
  claimOn(ranges, pool);
}

// Decides whether source k's page at `row` is worth reading ahead: past the furthest row asked for
// so far and before `stop`. True has already counted the read in `pending`, so the caller must
// follow with readAhead, or those waiting for `pending` to fall would wait forever.
bool TBatchLoop::Ranges::wantsAhead(std::size_t k, std::int64_t row, std::int64_t stop) {
  const std::lock_guard lock(mutex);
  if (ahead.size() <= k) ahead.resize(k + 1, 0);
  if (row <= ahead[k] || row >= stop) return false;
  ahead[k] = row;
  ++pending;
  return true;
}

void TBatchLoop::Ranges::readAhead(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool, std::size_t k,
                                   ColumnRead read, std::int64_t row, bool filter) {
  {
    const std::lock_guard lock(ranges->mutex);
    ranges->reads.push_back({k, row, std::move(read), false, filter});
    // Lets lingering claimers see that there is work, as for a range.
    ++ranges->handed;
  }
  callWorker(ranges, pool);
}

// Does one page read. It is entered and left with the lock held but lets go of it while reading,
// so the caller must not rely on what it saw of the lists before.
bool TBatchLoop::Ranges::readOne(std::unique_lock<std::mutex>& lock) {
  if (reads.empty()) return false;
  Ahead job = std::move(reads.front());
  reads.pop_front();
  lock.unlock();
  // The value read is thrown away; what counts is the cursor, left at that row for whoever takes
  // it next. A failure only loses the cursor and is not recorded, the read being merely ahead of
  // need.
  const auto readAt = [](ColumnRead& cursor, std::int64_t row) {
    try {
      if (cursor.integer) {
        std::int64_t value = 0;
        cursor.integer->read(row, 1, &value);
      } else if (cursor.real) {
        double value = 0;
        cursor.real->read(row, 1, &value);
      } else {
        bool value = false;
        cursor.boolean->read(row, 1, &value);
      }
    } catch (...) {
      return false;
    }
    return true;
  };
  const bool read = readAt(job.read, job.row);
  lock.lock();
  if (read) {
    auto& lists = job.level ? levelCursors : job.filter ? filterCursors : cursors;
    if (lists.size() <= job.source) lists.resize(job.source + 1);
    lists[job.source].push_back(std::move(job.read));
  }
  // Reads for an enclosing level are not counted in `pending`, so they are not taken off it.
  if (!job.level) {
    --pending;
    done.notify_all();
  }
  return true;
}

void TBatchLoop::Ranges::readWaiting() {
  std::unique_lock lock(mutex);
  while (readOne(lock)) {
  }
}

// One step for a caller that loops until its result is false, which means nothing is pending. The
// wait also ends when the first range of the list is done, as the merge can then go on.
bool TBatchLoop::Ranges::helpOrWait() {
  {
    const std::lock_guard lock(mutex);
    if (pending == 0) return false;
  }
  if (claimOne()) return true;
  std::unique_lock lock(mutex);
  done.wait(lock, [this] { return pending == 0 || (!list.empty() && list.front()->done); });
  return true;
}

// Helps until at most `left` pieces of work are unfinished, then returns. With 0 it finishes
// everything; with 4 threads and threads_ + 2 it lets 6 stay pending, which bounds how far the
// program's thread runs ahead.
void TBatchLoop::Ranges::drain(std::size_t left) {
  for (;;) {
    {
      const std::lock_guard lock(mutex);
      if (pending <= left) return;
    }
    if (!claimOne()) break;
  }
  // Nothing is left to take, but others are still at work on what they claimed; each of them
  // signals `done` as it finishes.
  std::unique_lock lock(mutex);
  done.wait(lock, [this, left] { return pending <= left; });
}

}  // namespace vor
