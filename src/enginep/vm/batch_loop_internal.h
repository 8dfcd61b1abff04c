// What the loop's files share: the ranges it hands to the workers, the cursors with which a
// worker reads a range's columns, and the workers' side of the hand-over.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/worker_pool.h"
#include "storage/variable_vbfx.h"
#include "vm/batch_counted.h"
#include "vm/batch_expression_range.h"
#include "vm/batch_fold_range.h"
#include "vm/batch_loop.h"
#include "vm/batch_recode_range.h"
#include "vm/batch_weighted.h"

namespace vor {

// A column of a range that its worker reads itself: the row of the range's first value, the
// column's codes then and the cursor it is read with.
struct TBatchLoop::ColumnRead {
  std::unique_ptr<TVorVariableVbfx<std::int64_t>::Cursor> integer;
  std::unique_ptr<TVorVariableVbfx<bool>::Cursor> boolean;
  // Only for a page read ahead of a column decoded on the program's thread.
  std::unique_ptr<TVorVariableVbfx<double>::Cursor> real;
  // The column's count of readers when the cursor was made.
  std::uint64_t opens = 0;
  std::int64_t row = 0;
  std::optional<std::int64_t> integerMissing, integerNotapp;
  std::optional<bool> booleanMissing, booleanNotapp;

  // A column of the loop's parent read by the range's worker: the ends of the parents' records
  // (the loop's record pointers) and how many parents there are, the parent row it reads next and
  // the value of the one before, which the batch before read last.
  bool parent = false;
  const std::int32_t* ends = nullptr;
  std::int64_t parents = 0;
  std::int64_t next = 0;
  std::int64_t last = 0;

  // The slots of the column's dictionary entries, for the dictionary and the codes they were
  // made for (none when an entry takes the outside slot): a range's worker reads the keys of such a
  // column straight from its dictionary indices.
  const std::int64_t* slotted = nullptr;
  std::optional<std::int64_t> slottedMissing, slottedNotapp;
  bool slotsUsable = false;
  std::vector<std::uint16_t> slots;

  std::int64_t place() const { return integer ? integer->row() : boolean ? boolean->row() : real->row(); }
  bool sameCodes(const ColumnRead& other) const {
    return integerMissing == other.integerMissing && integerNotapp == other.integerNotapp &&
           booleanMissing == other.booleanMissing && booleanNotapp == other.booleanNotapp;
  }
};

// A range handed to the workers: the values of its keys (or, when its worker reads them itself,
// where they lie in their columns), the fixed keys as read for it (their texts its own), and the
// cells a worker found, per table in the order the tree would take them; per folded table the
// same keys and its share of the range.
struct TBatchLoop::Range {
  std::vector<TBatchSource> sources;
  std::vector<ColumnRead> reads;
  std::vector<std::vector<TBatchDimension>> keys;
  std::vector<std::vector<TBatchDimension>> cellKeys;
  TBatchFoldRange folds;
  TBatchCountedRange counted;
  std::deque<std::string> texts;
  std::int64_t count = 0;
  // Where a range whose worker reads its columns goes on past rows it leaves out (the record the
  // machine reads by hand between two steps): from its record at on, rows further.
  struct Gap {
    std::int64_t at = 0;
    std::int64_t rows = 0;
  };
  std::vector<Gap> gaps;
  std::int64_t skipped = 0;
  std::vector<std::vector<TBatchCell>> cells;
  // Read by its worker from the loop's and its parent's columns: per folded table, a count weighed
  // by a column of the parent, that column's cursor and the cells found.
  bool weighing = false;
  std::vector<ColumnRead> weightReads;
  std::vector<std::vector<TBatchCell>> weighedCells;
  // Or the cursors of the columns the folded counts' filters read, which it evaluates over the
  // range.
  std::vector<ColumnRead> filterReads;
  std::exception_ptr failure;
  bool done = false;
};

struct TBatchLoop::Ranges : std::enable_shared_from_this<TBatchLoop::Ranges> {
  // A worker's keys per source, the tables' dimensions over them, its counting array and the
  // values of a batch it reads from a column.
  struct Scratch {
    std::vector<std::unique_ptr<TBatchKeys>> keys;
    std::vector<std::vector<TBatchDimension>> tableKeys;
    std::vector<std::vector<TBatchDimension>> cellKeys;
    std::vector<std::uint32_t> cells;
    std::vector<std::vector<std::int64_t>> integers;
    std::vector<std::unique_ptr<bool[]>> booleans;
    TBatchRangeRecodes::Scratch recodes;
    TBatchRangeExpressions::Scratch expressions;
    // Each record's parent row, and the values of the parents' rows, for a parent's column.
    std::vector<std::int64_t> owners;
    std::vector<std::int64_t> parentIntegers;
    std::vector<std::int64_t> parentValues;
    std::vector<std::int64_t> weights;
    TBatchWeightedScratch weighted;
    // The worker's own filters, and the loop's columns they read as a decoded batch holds them.
    std::vector<TBatchFilter> filters;
    std::vector<TBatchValues> columns;
    std::vector<std::vector<std::int64_t>> filterValues;
    std::vector<std::uint8_t> pass;
  };
  // Per table and dimension the source of its keys, or none for a fixed key.
  std::vector<std::vector<std::optional<std::size_t>>> sourceOf;
  // On one thread, where the ranges are tallied in order on the program's thread: the tables'
  // trees, which take each range's keys directly instead of its cells at the merge (none for a
  // median's counted table: its merge takes the cells).
  std::vector<TVorDistribution*> trees;
  // The same per folded table, and where its counters find what they read.
  std::vector<std::vector<std::optional<std::size_t>>> cellSourceOf;
  std::optional<TBatchFoldLayout> layout;
  // Set once a weighted median's sums come near the exact whole numbers: its ranges keep records.
  std::atomic<bool> countedNear{false};
  std::mutex mutex;
  std::condition_variable done;
  // The ranges handed over and not yet added to the tables, in order; those before claimed are
  // taken.
  std::deque<std::unique_ptr<Range>> list;
  std::size_t claimed = 0;
  // Handed over and not yet tallied.
  std::size_t pending = 0;
  std::vector<std::unique_ptr<Scratch>> idle;
  // The sources of ranges tallied, emptied, for the ranges to come; the same for the copies of
  // the folded tables' operands.
  std::vector<std::vector<TBatchSource>> spare;
  std::vector<TBatchFoldRange> spareFolds;
  // Per source the cursors of ranges read, each standing at its range's end, for the ranges to
  // come: a range takes the one nearest before its first row.
  std::vector<std::vector<ColumnRead>> cursors;
  // The same per folded table for the parent's column weighing it.
  std::vector<std::vector<ColumnRead>> weightCursors;
  std::vector<std::vector<ColumnRead>> filterCursors;
  // The loop's filters as the workers copy them, the loop's columns they read (an index of the
  // loop's columns for each of filterReads) and how many columns the loop has.
  std::vector<TBatchFilter> filters;
  std::vector<std::size_t> filterColumns;
  std::size_t columns = 0;
  bool filtersSet = false;
  // The recodes and expressions the workers compute, theirs to copy, and where they read; the
  // sources from keyedSources on only they read.
  TBatchRangeRecodes recodes;
  TBatchRangeExpressions expressions;
  std::size_t keyedSources = std::numeric_limits<std::size_t>::max();
  // No recode or expression reads the sources' values.
  bool coded = false;
  // The workers claiming ranges one after the other, at most `workers` at once (the threads of
  // the loop's run), and per source the row of the page last read ahead.
  std::size_t claimers = 0;
  std::size_t workers = 1;
  std::vector<std::int64_t> ahead;
  // While a run of the loop hands its ranges over, a claimer out of them waits a while for the
  // next before it stops: a step hands over one or two, and waking a sleeping worker for each
  // takes longer than that. Handed counts what was handed over, for the claimers waiting.
  std::atomic<bool> cutting{false};
  std::atomic<std::size_t> handed{0};
  // The cells of ranges tallied and not yet added to the tables. A run of a flat loop reading its
  // columns lets up to kHeldCells of them wait, to be added while its end waits for the last
  // ranges rather than between its steps.
  static constexpr std::size_t kHeldCells = std::size_t{1} << 16;
  std::atomic<std::size_t> heldCells{0};
  // The pages to read ahead, not yet taken: per source, the row and the cursor to read it with.
  struct Ahead {
    std::size_t source = 0;
    std::int64_t row = 0;
    ColumnRead read;
    // A real column the program's thread decodes (source its index among the loop's columns or
    // its levels'): nothing waits for such a read, whose cursor owns what it reads.
    bool level = false;
    // A column the filters read (source its index among them): its cursor goes to theirs.
    bool filter = false;
  };
  std::deque<Ahead> reads;
  // The same for those columns: their cursors, free, and the row of the page last read ahead. They
  // outlast the runs of the loop, but for a column opened again.
  std::vector<std::vector<ColumnRead>> levelCursors;
  std::vector<std::int64_t> levelAhead;
  // The end of the page the column came into last and the rows of that page.
  std::vector<std::int64_t> levelEnd;
  std::vector<std::int64_t> levelPage;
  std::vector<std::uint64_t> levelOpens;
  std::vector<std::size_t> levelMade;

  // Fills keys with values [from, from + n) of a range's column, read into the worker's room.
  // Sources only expressions read are not keyed.
  // Sources only expressions read are not keyed; with nothing computed from them (coded), a
  // keyed integer column's keys come from its dictionary's slots where its pages have one.
  static void read(ColumnRead& column, const std::vector<Range::Gap>& gaps, Scratch& scratch, std::size_t k,
                   std::int64_t from, std::int64_t n, bool keyed, bool coded);
  // Reads as many of the range's records [from, from + n) of an integer column as its dictionary
  // gives slots for, into out, past the rows its gaps leave out: how many.
  static std::int64_t readSlots(ColumnRead& column, const std::vector<Range::Gap>& gaps, std::int64_t from,
                                std::int64_t n, std::uint16_t* out);

  // Fills out with the values of the parents of the range's records [from, from + n), read from the
  // parent's integer column: every parent from the first record's to the last record's, in order
  // (those without records among them), each record then taking its parent's.
  static void readParentValues(ColumnRead& column, Scratch& scratch, std::int64_t from, std::int64_t n,
                               std::vector<std::int64_t>& out);
  static void readParent(ColumnRead& column, Scratch& scratch, std::size_t k, std::int64_t from, std::int64_t n);
  // The weights of the range's records [from, from + n) from the parent's column, as the counters
  // take them (a missing or not-applicable one weighs 0), and the cells of table t they weigh.
  static void weigh(Range& range, Scratch& scratch, std::size_t t, std::int64_t from, std::int64_t n);

  // The passes of the filters the folded tables use, evaluated batch by batch over the loop's
  // integer columns that the range's worker reads.
  void evaluateFilters(Range& range, Scratch& scratch) const;

  // Reads the range's records [from, from + n) of a column whose range starts at row, past the
  // rows its gaps leave out.
  template <typename Cursor, typename T>
  static void readPast(Cursor& cursor, std::int64_t row, const std::vector<Range::Gap>& gaps, std::int64_t from,
                       std::int64_t n, T* out);

  // Tallies one range with a worker's scratch: its keys a batch at a time, each batch's cells kept.
  void tally(Range& range, Scratch& scratch) const;

  static constexpr std::size_t kJoinCells = 4096;
  static void join(std::vector<TBatchCell>& cells);

  // Takes the first range not yet taken and tallies it; false when there is none. Which thread
  // tallies a range changes nothing in its cells. A worker claiming ranges one after the other
  // (pool given) stops claiming when there is none, and calls another worker when ranges still
  // wait behind the one it took.
  bool claimOne(col::WorkerPool* pool = nullptr);

  // Has a worker claim ranges one after the other until none is left; claimers counts it already.
  // Several are called through the first, which calls the others before it claims: the thread
  // handing the ranges over wakes one sleeping worker, not each of them.
  static void claimOn(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool, std::size_t workers = 1);
  // A claimer out of ranges waits for the next while ranges are handed over, at most kLinger;
  // false, and no longer counted as a claimer, when none came. Long enough to outlast the
  // program's thread between two steps on a busy machine (a page it reads itself, a time it is
  // not running): a fifth of that made the loops slower, three times as long no faster.
  static constexpr std::chrono::microseconds kLinger{1000};
  bool linger();
  // At the start of a run that hands over several ranges, the workers are called at once, so that
  // they are awake when the first ranges come rather than woken one by one while ranges wait.
  static void wake(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool, std::size_t expected);
  // Calls a worker to claim the ranges not taken yet when more wait than workers claim them: the
  // workers also call each other while ranges wait, so that the thread handing them over seldom
  // pays for waking one, and never while every worker claims.
  static void callWorker(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool);

  // Whether source k should have the page from row on read ahead: once per page, and only within
  // the loop's records (before stop). Counted as pending until read.
  bool wantsAhead(std::size_t k, std::int64_t row, std::int64_t stop);
  // Has a worker read the page of source k holding row with the cursor given, which then holds
  // that page (checked and decompressed) for the ranges and the column that come to it, and
  // goes to the ranges' free cursors. The claimers take such a read before their next range, so
  // that it never waits behind the ranges.
  static void readAhead(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool, std::size_t k, ColumnRead read,
                        std::int64_t row, bool filter = false);
  // Reads a page ahead, if one waits, and gives its cursor to the free ones; false when none
  // waits. A page that fails to read is left to the range that reads it, which fails as it would
  // have.
  bool readOne(std::unique_lock<std::mutex>& lock);

  // Reads the pages waiting to be read ahead, if any.
  void readWaiting();

  // At a run's end: tallies a range no worker has taken on the calling thread, else waits until
  // the first range is done; false when none is pending.
  bool helpOrWait();
  // Tallies what no worker has taken on the calling thread, then waits until at most `left`
  // ranges are pending.
  void drain(std::size_t left);
};

}  // namespace vor
