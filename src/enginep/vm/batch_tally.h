#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "vm/symbol_data.h"
#include "vorengine/export.h"

namespace vor {

class TBatchLoop;

// Whether the machine may run record loops a batch at a time (on by default). Only tests and the peer
// comparison's path check turn it off, to compare both ways of running the same program.
VOR_API void setBatchTally(bool enabled);
bool batchTally();
// The records of one range of a loop's records that its tables are tallied over on a worker of the
// engine's pool. A range spans many batches; the ranges depend on this and the data alone, never
// on the number of threads, and one thread tallies the same ranges in order. Set here, or else in
// VOR_BATCH_RANGE in the environment: more than zero that size, less than zero no ranges, zero
// (the default) 65,536 records. A flat loop's workers read their ranges' columns themselves, each
// page checked and decompressed once for all of them; a loop run from its enclosing loops has its
// values copied for the workers by the program's thread. Folded tables (sums, averages, minima,
// maxima, weighted counts, and the value counts of medians of integer columns weighed by whole
// numbers) fold each range into partial counters added to the tables in range order: whole-number
// sums are those of the single pass, the sums of reals may differ from them in their last bits,
// the same at any number of threads. Loops of plain counts alone (unweighted medians of integer
// columns among them, counted by their keys and value) and of whole-weighted medians go in ranges
// only when the loop takes more than one thread (loopThreads, foundation/pass_threads.h: a few
// ranges a thread): one thread counts them on the batch path, to the same cells.
VOR_API void setBatchRange(std::int64_t records);
std::int64_t batchRange();
// The records a run of a loop holds before it is tallied in ranges, two ranges: a flat loop (its
// records known at its start) holding fewer stays on the single pass; one run from its enclosing
// loops goes into ranges once it has run that many (its first ones added to the tables directly,
// which changes no count).
std::int64_t batchRangeStart();
// Records tallied in ranges in this process so far, for tests to see that ranges ran.
VOR_API std::int64_t rangedRecords();
void countRanged(std::int64_t records);
// Records run by the batch path in this process so far, for tests and the peer comparison to see
// that it ran (both exported for the comparison's path check).
VOR_API std::int64_t batchedRecords();

// The machine's batch path for record loops. A loop whose body, between its READ_NEXT_ENTALL and
// the JMP back to it, only reads typed numeric columns (READ_VAR, placed first by INIT_BIN_LOOP
// under a selection), computes integer RECODEs of integer columns among them and integer
// arithmetic defines of them, counts its records for a parent's COUNT defines, adds a column up
// for a parent's SUM defines and tallies tables (TAB_EXTENDED) keyed by integers among those
// columns, recodes and defines or by variables of enclosing entities is run a batch of records at
// a time; so is the nest of loops of its enclosing entities when each of them only reads columns
// and steps into the next (their variables read per record). Any other
// loop runs as before. A table may count records, weigh them or fold a variable into its cells
// (sum, average, minimum, maximum, median), reading its variables from those columns or enclosing
// entities, and may have a filter of comparisons joined by AND, OR and NOT over them. A loop whose
// only tables are unfiltered counters taking records through their own add (medians) gains
// nothing and stays record by record, unless it runs from its enclosing loops. Which loops
// qualify is decided once per loop head.
class TBatchTally {
 public:
  // symbols: the program's constants, which expressions read and filters compare with.
  TBatchTally(const std::int64_t* code, std::size_t size, const std::vector<TSymbolData>* symbols);
  ~TBatchTally();
  TBatchTally(const TBatchTally&) = delete;
  TBatchTally& operator=(const TBatchTally&) = delete;

  // At the loop head at pc: runs the records that the machine's progress count lets pass without
  // a report (while counter stays at or below threshold), counting them in counter. The entity and
  // its columns are left as reading those records one by one would leave them, so the machine
  // goes on with the next record, which reports progress or ends the loop.
  void run(std::size_t pc, std::int64_t& counter, std::int64_t threshold) {
    // Called at every record of every loop: a head already known not to batch costs no call.
    if (threshold <= counter || (pc < size_ && checked_[pc] == kPlain)) return;
    runAt(pc, counter, threshold);
  }
  // At the end of the loop at pc (its head found no next record): the cells of its ranges go to
  // the tables before anything reads them; those of folded tables may wait for finishAll.
  void finish(std::size_t pc) {
    if (pc < size_ && checked_[pc] == kBatched) finishAt(pc);
  }
  // The same for every loop, folded tables too, before the tables are read or reset inside the
  // run or after it.
  void finishAll();

 private:
  static constexpr std::uint8_t kUnchecked = 0;
  static constexpr std::uint8_t kPlain = 1;
  static constexpr std::uint8_t kBatched = 2;
  void runAt(std::size_t pc, std::int64_t& counter, std::int64_t threshold);
  void finishAt(std::size_t pc);
  TBatchLoop* loopAt(std::size_t pc);
  // spanning: the loop is planned to run from its enclosing loops.
  std::unique_ptr<TBatchLoop> plan(std::size_t pc, bool spanning = false) const;

  const std::int64_t* code_;
  std::size_t size_;
  const std::vector<TSymbolData>* symbols_;
  std::vector<std::unique_ptr<TBatchLoop>> loops_;
  std::vector<std::uint8_t> checked_;
  // The heads whose loops run batches.
  std::vector<std::size_t> batched_;
};

}  // namespace vor
