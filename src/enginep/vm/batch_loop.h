#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vm/batch_cells.h"
#include "vm/batch_expression.h"
#include "vm/batch_filter.h"
#include "vm/batch_keys.h"
#include "vm/batch_recode.h"
#include "vm/batch_sum.h"
#include "vm/batch_values.h"

class TVorDefineCountImpl;
class TVorDistribution;
class TVorEntity;
class TVorEntityInternalVbfx;
class TVorVariable;
class TVorVariableInternal;
template <typename T>
class TVorVariableVbfx;

namespace vor {

class TBatchChildCount;
class TBatchDescent;

// A typed column read once per record in a loop body; exactly one of the three is set.
struct TBatchColumn {
  TVorVariableInternal* variable = nullptr;
  TVorVariableVbfx<std::int64_t>* integer = nullptr;
  TVorVariableVbfx<bool>* boolean = nullptr;
  TVorVariableVbfx<double>* real = nullptr;
  // Read under a selection: placed on the entity's record before the batch, as the loop's
  // INIT_BIN_LOOP places it before reading.
  bool seeks = false;
};

// The column of a variable when it is a typed column of the container storage.
std::optional<TBatchColumn> batchColumnOf(TVorVariable* v);
// Whether a variable belongs to an entity enclosing the loop's: nothing in the loop body changes
// it, so its value and state hold for the whole loop.
bool batchEnclosing(const TVorVariableInternal* variable, const TVorEntity* entity);
// Steps each column past its next k values: read (advance), or passed over without decoding them
// (pass) when passing.
void batchStepColumns(const std::vector<TBatchColumn>& columns, std::int64_t k, bool passing);

// An entity and the columns its loop reads per record.
struct TBatchLevel {
  TVorEntityInternalVbfx* entity = nullptr;
  std::vector<TBatchColumn> columns;
};

// A table tallied in a loop body: its cell tree and, per dimension, where its keys come from.
struct TBatchTable {
  struct Dimension {
    // The index of a column or a recode; unused when fixed is set.
    std::size_t source = 0;
    // A variable of an enclosing entity, which stands still through the loop; text set when its
    // level reads it as text.
    TVorVariableInternal* fixed = nullptr;
    bool text = false;
    bool recode = false;      // source counts among the recodes
    bool expression = false;  // source counts among the expressions
  };
  TVorDistribution* tree = nullptr;
  std::vector<Dimension> dimensions;
  // A median's table whose last dimension is the value its counters count (batch_counted.h).
  bool counted = false;
  // A weighted count's table whose every record weighs the whole number weight (batch_counted.h).
  bool weighed = false;
  double weight = 1;
};

// A table of the loop folded cell by cell: its tree and dimensions, how its counters take a
// record and the index of its filter among the loop's, if any.
struct TBatchCellTable {
  TBatchTable table;
  TBatchFold fold;
  std::optional<std::size_t> filter;
};

// A record loop run a batch at a time over the decoded buffers of its columns: the values of its
// recodes and the keys of each keyed column or recode once per batch, the keys of enclosing
// entities' variables once per batch, then each table's batch, each filter over the batch and
// each table folded cell by cell, each COUNT and SUM define's records, then every recode, column
// and the entity stepped past the batch.
class TBatchLoop {
 public:
  TBatchLoop(TVorEntityInternalVbfx* entity, std::vector<TBatchColumn> columns, std::vector<TBatchTable> tables,
             std::vector<TVorDefineCountImpl*> counts, std::vector<TBatchRecode> recodes, std::vector<TBatchSum> sums,
             std::vector<TBatchExpression> expressions, std::vector<TBatchFilter> filters,
             std::vector<TBatchCellTable> cellTables, std::vector<std::unique_ptr<TBatchChildCount>> childCounts);
  ~TBatchLoop();
  TBatchLoop(const TBatchLoop&) = delete;
  TBatchLoop& operator=(const TBatchLoop&) = delete;

  // Runs at most `limit` records (fewer when the range or a column's buffer ends first) and
  // answers how many; the entity and every column then stand on the last of them.
  std::int64_t step(std::int64_t limit);
  // Runs from the loops of the enclosing levels given (outermost first), a span of their records
  // at a time; step then answers the records of every level. Their variables that tables key on,
  // and that filters and counters read, are taken per record from their columns. False, and the
  // loop unchanged, when such a variable is no column of theirs (or a real or text key), when a
  // counter taking records through its own add reads one.
  bool descend(std::vector<TBatchLevel> levels);
  // At the end of the loop: waits for its ranges and adds every range's cells to the trees in
  // range order, so that the trees take the same cells whatever the number of threads. Nothing
  // to do for a loop not in ranges. The ranges of a loop with folded tables, and those of a loop
  // run from its enclosing loops whose workers read every column, are only all added when all is
  // set (before anything reads or resets the tables): until then they wait, so that the workers
  // tally them while the program goes on with the next run of the loop.
  void finish(bool all = true);

  struct ColumnRead;
  struct Range;
  struct Ranges;

 private:
  bool ready() const;
  // At a run's start: the threads it takes (loopThreads), the flat loop's by the records it is to
  // run, a loop run from its enclosing loops by its entity's records (the ranges of one run wait
  // past its end while the next runs go on, so that its runs share the workers as one pass);
  // the ranges' claimers bounded by them.
  void startRun();
  // Whether ranges are set and the loop's only work per record is its plain-count tables and its
  // folded ones (but for counters with their own add): then its records are tallied, and folded
  // into partial counters, in ranges on the pool's workers.
  bool ranged() const;
  // Whether the loop's recodes, if any, may go in ranges: their workers compute them from the
  // columns they read, for plain counts that count a missing define as missing, whatever value it
  // kept, in a loop that reads every record of its columns; then where each recode's column stood
  // when the run went into ranges, from which on its define is settled at the run's end.
  bool recodesRanged() const;
  void recodesFrom();
  // Copies the step's n records' values for the tables' keys into the open range, closing it (and
  // opening the next) each range_ records when the loop runs flat, at the step's end when it runs
  // from its enclosing loops (whose records then never split), and when a fixed key changes.
  void gather(std::int64_t n);
  // The same for a flat loop whose workers read their ranges' columns themselves: a range takes
  // the rows of its records, not their values.
  void gatherRows(std::int64_t n);
  // Whether a flat loop's folded tables are only counts whose filters compare the loop's own
  // integer columns, with workers: then the workers read those columns and evaluate the filters
  // over their ranges too, and the program's thread only passes the records by.
  bool filtersRead() const;
  // Whether the loop, run from its enclosing loops, only counts (plain counts, counts weighed by a
  // whole constant, the value counts of medians) by its own columns and its parent's integer
  // columns: then, with
  // workers, its ranges' workers read the columns of both themselves, each record's parent found
  // by the loop's record pointers, and the program's thread only passes the spans by.
  // Counts weighed by an integer column of the parent (unfiltered, times a whole constant) go there
  // too, when the column's statistics bound its values so that every sum of the loop's weights
  // stays an exact whole number: any grouping then gives the same sums; and so do folded counts,
  // their filters over the loop's integer columns evaluated by the workers. Decided once a run.
  bool levelsRead();
  bool levelsReadable();
  // Cuts a span of n records of such a loop into ranges, each taking the rows of its records.
  void gatherLevels(std::int64_t n);
  // A cursor for a range from the loop's row on, of an integer column of the loop or (parent set)
  // of its parent, from the free cursors of its kind: source k's, the weight of folded table k or
  // column k of the folded counts' filters.
  enum class CursorKind { Source, Weight, Filter };
  ColumnRead readerAt(const TBatchColumn& column, bool parent, CursorKind kind, std::size_t k, std::int64_t row);
  // A cursor of source k for a range from row on, with the column's codes.
  ColumnRead cursorAt(std::size_t k, std::int64_t row);
  // Has the workers read ahead the next pages of each real column that the program's thread
  // decodes: in ranges gathered there, and out of ranges in a loop whose tables keep their
  // values (medians, Gini), which hold far more than a few pages; another loop's sums read their
  // pages as they come.
  void readAhead();
  void openRange();
  // The loop's ranges and their sources, made once.
  void makeRanges();
  // Hands the open range to the workers; at most a few more ranges than workers wait, so that the
  // copies stay bounded.
  void closeRange();
  // Adds the cells of the ranges tallied at the head of those handed over, in range order. With
  // folded tables, the ranges but the last `keep` handed over, waiting for them if need be: a
  // partial sum added to a counter is a step of its sum, so the steps must come in an order that
  // depends on the ranges alone, never on how far the workers have come.
  void merge(std::size_t keep = 0);
  // What a fixed dimension last read: its text and the variable's text change count then.
  struct FixedText {
    std::string text;
    std::uint64_t changes = 0;
    bool known = false;
  };
  // The keys of a table's dimensions, a column's, recode's or expression's made on first use.
  std::vector<TBatchDimension> keysOf(const std::vector<TBatchTable::Dimension>& dimensions);
  // Reads the fixed keys of every table for the step, the folded tables forgetting the counters
  // they keep when theirs changed; answers whether any changed.
  bool readFixedKeys();
  // Reads the fixed dimensions' keys for the batch; answers whether any differs from the last.
  static bool readFixed(const std::vector<TBatchTable::Dimension>& dimensions, std::vector<TBatchDimension>& keys,
                        std::vector<FixedText>& texts);

  TVorEntityInternalVbfx* entity_;
  std::vector<TBatchColumn> columns_;
  std::vector<TBatchTable> tables_;
  // COUNT defines of a parent computed once per record; they read nothing of the record.
  std::vector<TVorDefineCountImpl*> counts_;
  std::vector<TBatchRecode> recodes_;
  std::vector<std::int64_t> recodedFrom_;
  // SUM defines of a parent over columns of the loop.
  std::vector<TBatchSum> sums_;
  // COUNT defines of the loop's records over their children, columns of the loop.
  std::vector<std::unique_ptr<TBatchChildCount>> childCounts_;
  std::vector<TBatchExpression> expressions_;
  // Per column, then per recode, then per expression; null where no table keys on it.
  std::vector<std::unique_ptr<TBatchKeys>> keys_;
  std::vector<std::vector<TBatchDimension>> tableKeys_;
  // What the fixed dimensions last read, per table and dimension.
  std::vector<std::vector<FixedText>> texts_;
  std::vector<std::uint32_t> cells_;
  std::unique_ptr<TBatchDescent> descent_;
  std::vector<TBatchFilter> filters_;
  std::vector<std::vector<std::uint8_t>> passes_;
  std::vector<TBatchCells> cellTables_;
  // Per cell table its dimensions as described, and the texts of its fixed text dimensions.
  std::vector<std::vector<TBatchTable::Dimension>> cellDimensions_;
  std::vector<std::vector<FixedText>> cellTexts_;
  // Per column its batch as numbers and states, decoded where a filter or a counter reads it.
  std::vector<TBatchValues> values_;
  std::vector<std::uint8_t> decoded_;
  // Per column whether only filters comparing its integer codes read it: its batch is viewed, not
  // decoded.
  std::vector<std::uint8_t> viewed_;
  // Per column whether it is a real that only folded tables' counters read (batch_fold_range.h).
  std::vector<std::uint8_t> raw_;
  // The records of a range (0: no ranges) and the records a run of the loop holds before it goes
  // into ranges, read once per loop.
  std::int64_t range_ = 0;
  std::int64_t rangeStart_ = 0;
  // The records this run of the loop has run, and whether it has gone into ranges.
  std::int64_t passed_ = 0;
  // The threads this run takes: one, the program's thread alone, runs it as one thread would.
  std::size_t threads_ = 1;
  // The records the last run of the loop ran.
  std::int64_t lastRun_ = 0;
  bool ranging_ = false;
  // Whether a folded table keeps its records' values.
  bool keeps_ = false;
  // Whether ranges of runs before wait to be added (the counts of a loop whose workers read every
  // column), until all are asked for.
  bool waiting_ = false;
  // Whether the step's ranges are read by their workers (a flat loop with nothing else to read).
  bool reading_ = false;
  // Where each of a range's sources comes from: a column of the loop, or the keys of an
  // enclosing level's column that a span fills.
  struct Source {
    std::size_t column = 0;
    const TBatchKeys* level = nullptr;
    // The parent's column those keys come from, when the workers may read it themselves.
    const TBatchColumn* parent = nullptr;
  };
  std::vector<Source> sources_;
  // Whether this run's ranges are read by their workers from the loop's and its parent's columns;
  // per folded table then the parent's column weighing it and the whole constant times it.
  std::optional<bool> levelsRead_;
  std::vector<const TBatchColumn*> weightColumns_;
  std::vector<double> weightConstants_;
  // Else, whether the folded tables are counts whose filters the workers evaluate, and the loop's
  // columns those filters read.
  bool filtering_ = false;
  std::vector<std::size_t> filterColumns_;
  std::unique_ptr<Range> open_;
  // Shared with the workers: the ranges handed over and what they found.
  std::shared_ptr<Ranges> ranges_;
  // The ranges this run of the loop has handed over.
  std::size_t closed_ = 0;
};

}  // namespace vor
