#include "vm/batch_loop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <unordered_map>
#include <exception>
#include <future>
#include <mutex>
#include <string_view>
#include <thread>
#include <variant>

#include "foundation/worker_pool.h"

#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vorengine/exception.h"
#include "vorengine/variable_internal.h"
#include "vm/aggregate_kinds.h"
#include "vm/batch_child_count.h"
#include "vm/batch_counted.h"
#include "vm/batch_descent.h"
#include "vm/batch_expression_range.h"
#include "vm/batch_fold_range.h"
#include "vm/batch_recode_range.h"
#include "vm/batch_tally.h"
#include "vm/batch_weighted.h"

namespace vor {

namespace {

// The ranges of a loop with folded tables whose partial counters wait to be added: as many as
// keep the workers busy while the program's thread goes on, the same at any number of threads.
constexpr std::size_t kFoldLag = 32;
// The pages of a real column decoded on the program's thread that the workers read ahead of it.
constexpr std::size_t kPagesAhead = 3;
// The pages of a flat loop's column read ahead on the workers when a run starts: its first ranges'
// workers would else wait, one page after the other, for the one among them loading it (a page of
// a few-valued column holds many ranges). Later steps read the page after the column's ahead.
constexpr std::int64_t kStartAhead = 8;

}  // namespace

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
  // The workers claiming ranges one after the other, and per source the row of the page last
  // read ahead.
  std::size_t claimers = 0;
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
  static void read(ColumnRead& column, const std::vector<Range::Gap>& gaps, Scratch& scratch, std::size_t k,
                   std::int64_t from, std::int64_t n, bool keyed) {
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
      readPast(*column.integer, column.row, gaps, from, n, values.data());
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

  // Fills out with the values of the parents of the range's records [from, from + n), read from the
  // parent's integer column: every parent from the first record's to the last record's, in order
  // (those without records among them), each record then taking its parent's.
  static void readParentValues(ColumnRead& column, Scratch& scratch, std::int64_t from, std::int64_t n,
                               std::vector<std::int64_t>& out) {
    std::vector<std::int64_t>& owners = scratch.owners;
    owners.resize(static_cast<std::size_t>(n));
    const std::int64_t first = column.row + from;
    const std::int32_t* ends = column.ends;
    std::int64_t parent = std::upper_bound(ends, ends + column.parents, first) - ends;
    for (std::int64_t i = 0; i < n; ++i) {
      while (parent < column.parents && ends[parent] <= first + i) ++parent;
      if (parent >= column.parents) throw vor::exception("A record lies past its parents' record pointers");
      owners[static_cast<std::size_t>(i)] = parent;
    }
    const std::int64_t low = owners.front();
    const auto count = static_cast<std::size_t>(owners.back() - low + 1);
    if (low + 1 < column.next) throw vor::exception("A range reads its parents backwards");
    // The first record's parent may be the last one the batch before read.
    const std::size_t held = low + 1 == column.next ? 1 : 0;
    std::vector<std::int64_t>& values = scratch.parentIntegers;
    values.resize(count);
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
  static void readParent(ColumnRead& column, Scratch& scratch, std::size_t k, std::int64_t from, std::int64_t n) {
    std::vector<std::int64_t>& out = scratch.integers[k];
    out.resize(static_cast<std::size_t>(TBatchKeys::kChunk));
    readParentValues(column, scratch, from, n, out);
    scratch.keys[k]->fill(static_cast<const std::int64_t*>(out.data()), column.integerMissing, column.integerNotapp, n);
  }
  // The weights of the range's records [from, from + n) from the parent's column, as the counters
  // take them (a missing or not-applicable one weighs 0), and the cells of table t they weigh.
  static void weigh(Range& range, Scratch& scratch, std::size_t t, std::int64_t from, std::int64_t n) {
    ColumnRead& column = range.weightReads[t];
    readParentValues(column, scratch, from, n, scratch.parentValues);
    scratch.weights.resize(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int64_t value = scratch.parentValues[static_cast<std::size_t>(i)];
      const eVarState state = columnState(value, column.integerMissing, column.integerNotapp);
      scratch.weights[static_cast<std::size_t>(i)] = state == VAR_STATE_MISSING || state == VAR_STATE_NOTAPPL ? 0 : value;
    }
    collectWeighted(range.weighedCells[t], scratch.cellKeys[t], scratch.weights.data(), n, scratch.weighted);
  }

  // The passes of the filters the folded tables use, evaluated batch by batch over the loop's
  // integer columns that the range's worker reads.
  void evaluateFilters(Range& range, Scratch& scratch) const {
    const auto count = static_cast<std::size_t>(range.count);
    if (scratch.filters.size() != filters.size()) scratch.filters = filters;
    scratch.columns.resize(columns);
    range.folds.passes.resize(filters.size());
    for (const std::size_t f : layout->filters) range.folds.passes[f].resize(count);
    for (std::int64_t from = 0; from < range.count; from += TBatchKeys::kChunk) {
      const std::int64_t n = std::min(TBatchKeys::kChunk, range.count - from);
      for (std::size_t k = 0; k < range.filterReads.size(); ++k) {
        ColumnRead& column = range.filterReads[k];
        std::vector<std::int64_t>& values = scratch.parentValues;
        values.resize(std::max(values.size(), static_cast<std::size_t>(n)));
        column.integer->read(column.row + from, n, values.data());
        scratch.columns[filterColumns[k]].decode(values.data(), column.integerMissing, column.integerNotapp, n);
      }
      for (const std::size_t f : layout->filters) {
        scratch.filters[f].evaluate(scratch.columns, n, scratch.pass);
        std::copy(scratch.pass.begin(), scratch.pass.begin() + n, range.folds.passes[f].begin() + from);
      }
    }
  }

  // Reads the range's records [from, from + n) of a column whose range starts at row, past the
  // rows its gaps leave out.
  template <typename Cursor, typename T>
  static void readPast(Cursor& cursor, std::int64_t row, const std::vector<Range::Gap>& gaps, std::int64_t from,
                       std::int64_t n, T* out) {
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

  // Tallies one range with a worker's scratch: its keys a batch at a time, each batch's cells kept.
  void tally(Range& range, Scratch& scratch) const {
    const std::size_t sources = range.reads.empty() ? range.sources.size() : range.reads.size();
    while (scratch.keys.size() < sources) scratch.keys.push_back(std::make_unique<TBatchKeys>());
    scratch.integers.resize(std::max(scratch.integers.size(), sources));
    scratch.booleans.resize(std::max(scratch.booleans.size(), sources));
    scratch.tableKeys = range.keys;
    scratch.cellKeys = range.cellKeys;
    const auto keyed = [&scratch](auto& of, auto& keys) {
      for (std::size_t t = 0; t < of.size(); ++t) {
        for (std::size_t d = 0; d < of[t].size(); ++d) {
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
      for (std::size_t k = 0; k < range.reads.size(); ++k) read(range.reads[k], range.gaps, scratch, k, from, n, k < keyedSources);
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
        if (!trees.empty() && trees[t] != nullptr) tallyBatch(trees[t], scratch.tableKeys[t], n, scratch.cells);
        else collectBatch(range.cells[t], scratch.tableKeys[t], n, scratch.cells);
      }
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

  static constexpr std::size_t kJoinCells = 4096;
  static void join(std::vector<TBatchCell>& cells) {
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

  // Takes the first range not yet taken and tallies it; false when there is none. Which thread
  // tallies a range changes nothing in its cells. A worker claiming ranges one after the other
  // (pool given) stops claiming when there is none, and calls another worker when ranges still
  // wait behind the one it took.
  bool claimOne(col::WorkerPool* pool = nullptr) {
    // The workers read pages ahead before they take a range; the program's thread, helping,
    // takes the ranges first.
    std::unique_lock lock(mutex);
    if (pool != nullptr && readOne(lock)) return true;
    if (claimed >= list.size()) return pool == nullptr && readOne(lock);
    Range* range = list[claimed++].get();
    const bool more = pool != nullptr && claimed < list.size() && claimers < pool->size();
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
    for (const auto& cells : range->cells) heldCells += cells.size();
    idle.push_back(std::move(scratch));
    range->done = true;
    --pending;
    done.notify_all();
    return true;
  }

  // Has a worker claim ranges one after the other until none is left; claimers counts it already.
  // Several are called through the first, which calls the others before it claims: the thread
  // handing the ranges over wakes one sleeping worker, not each of them.
  static void claimOn(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool, std::size_t workers = 1) {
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
  // A claimer out of ranges waits for the next while ranges are handed over, at most kLinger;
  // false, and no longer counted as a claimer, when none came. Long enough to outlast the
  // program's thread between two steps on a busy machine (a page it reads itself, a time it is
  // not running): a fifth of that made the loops slower, three times as long no faster.
  static constexpr std::chrono::microseconds kLinger{1000};
  bool linger() {
    const std::size_t seen = handed.load();
    const auto until = std::chrono::steady_clock::now() + kLinger;
    while (cutting.load() && handed.load() == seen && std::chrono::steady_clock::now() < until) {
      std::this_thread::yield();
    }
    const std::lock_guard lock(mutex);
    if (claimed < list.size() || !reads.empty()) return true;
    --claimers;
    return false;
  }
  // At the start of a run that hands over several ranges, the workers are called at once, so that
  // they are awake when the first ranges come rather than woken one by one while ranges wait.
  static void wake(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool, std::size_t expected) {
    ranges->cutting = true;
    std::size_t calls = 0;
    {
      const std::lock_guard lock(ranges->mutex);
      const std::size_t wanted = std::min(pool.size(), expected);
      if (expected < 2 || wanted <= ranges->claimers) return;
      calls = wanted - ranges->claimers;
      ranges->claimers = wanted;
    }
    claimOn(ranges, pool, calls);
  }
  // Calls a worker to claim the ranges not taken yet when more wait than workers claim them: the
  // workers also call each other while ranges wait, so that the thread handing them over seldom
  // pays for waking one, and never while every worker claims.
  static void callWorker(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool) {
    {
      const std::lock_guard lock(ranges->mutex);
      const std::size_t waiting = ranges->list.size() - ranges->claimed + ranges->reads.size();
      if (waiting <= ranges->claimers || ranges->claimers >= pool.size()) return;
      ++ranges->claimers;
    }
    claimOn(ranges, pool);
  }

  // Whether source k should have the page from row on read ahead: once per page, and only within
  // the loop's records (before stop). Counted as pending until read.
  bool wantsAhead(std::size_t k, std::int64_t row, std::int64_t stop) {
    const std::lock_guard lock(mutex);
    if (ahead.size() <= k) ahead.resize(k + 1, 0);
    if (row <= ahead[k] || row >= stop) return false;
    ahead[k] = row;
    ++pending;
    return true;
  }
  // Has a worker read the page of source k holding row with the cursor given, which then holds
  // that page (checked and decompressed) for the ranges and the column that come to it, and
  // goes to the ranges' free cursors. The claimers take such a read before their next range, so
  // that it never waits behind the ranges.
  static void readAhead(const std::shared_ptr<Ranges>& ranges, col::WorkerPool& pool, std::size_t k, ColumnRead read,
                        std::int64_t row) {
    {
      const std::lock_guard lock(ranges->mutex);
      ranges->reads.push_back({k, row, std::move(read)});
      ++ranges->handed;
    }
    callWorker(ranges, pool);
  }
  // Reads a page ahead, if one waits, and gives its cursor to the free ones; false when none
  // waits. A page that fails to read is left to the range that reads it, which fails as it would
  // have.
  bool readOne(std::unique_lock<std::mutex>& lock) {
    if (reads.empty()) return false;
    Ahead job = std::move(reads.front());
    reads.pop_front();
    lock.unlock();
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
    if (read) (job.level ? levelCursors : cursors)[job.source].push_back(std::move(job.read));
    if (!job.level) {
      --pending;
      done.notify_all();
    }
    return true;
  }

  // Reads the pages waiting to be read ahead, if any.
  void readWaiting() {
    std::unique_lock lock(mutex);
    while (readOne(lock)) {
    }
  }

  // At a run's end: tallies a range no worker has taken on the calling thread, else waits until
  // the first range is done; false when none is pending.
  bool helpOrWait() {
    {
      const std::lock_guard lock(mutex);
      if (pending == 0) return false;
    }
    if (claimOne()) return true;
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return pending == 0 || (!list.empty() && list.front()->done); });
    return true;
  }
  // Tallies what no worker has taken on the calling thread, then waits until at most `left`
  // ranges are pending.
  void drain(std::size_t left) {
    for (;;) {
      {
        const std::lock_guard lock(mutex);
        if (pending <= left) return;
      }
      if (!claimOne()) break;
    }
    std::unique_lock lock(mutex);
    done.wait(lock, [this, left] { return pending <= left; });
  }
};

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
  return !orderFree || workerPool()->size() > 1;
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
    if (workerPool()->size() <= 1) {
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
  const std::shared_ptr<col::WorkerPool> pool = workerPool();
  {
    const std::lock_guard lock(ranges_->mutex);
    ranges_->list.push_back(std::move(open_));
    ++ranges_->pending;
    ++ranges_->handed;
  }
  ++closed_;
  if (pool->size() <= 1) {
    // One thread: the same ranges, in order, on the program's thread.
    ranges_->drain(0);
  } else if (!cellTables_.empty()) {
    // Folded tables: every range goes to the claimers as soon as it is handed over, the runs of a
    // loop run from its enclosing loops (which end at each progress report) being often short. A
    // worker called for it takes the pages to read ahead first: the program's thread waits for
    // those sooner than for a range.
    Ranges::callWorker(ranges_, *pool);
    ranges_->drain(pool->size() + 2);
  } else if (descent_ && !reading_) {
    // Loops run from their enclosing loops: every range is a worker's task.
    pool->submit([ranges = ranges_] {
      // A page read ahead for the program's thread first: it waits for it sooner than for a range.
      ranges->readWaiting();
      ranges->claimOne();
    });
    ranges_->drain(pool->size() + 2);
  } else {
    // A run of the loop of one range tallies it on the program's thread at its end; from the
    // second on, the ranges go to workers.
    if (closed_ >= 2) Ranges::callWorker(ranges_, *pool);
    ranges_->drain(pool->size() + 2);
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

void TBatchLoop::gatherRows(std::int64_t n) {
  bool changed = false;
  for (std::size_t t = 0; t < tables_.size(); ++t) changed = readFixed(tables_[t].dimensions, tableKeys_[t], texts_[t]) || changed;
  if (changed) closeRange();
  const bool starting = !ranging_;
  ranging_ = true;
  if (starting) recodesFrom();
  // The first range of the loop finds its sources.
  if (!open_) openRange();
  // Where each source column stands for this step.
  std::vector<std::int64_t> rows(sources_.size());
  const std::shared_ptr<col::WorkerPool> pool = workerPool();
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
    for (std::int64_t i = 0; i < ahead && pool->size() > 1; ++i) {
      const std::int64_t row = next + i * page;
      if (ranges_->wantsAhead(k, row, stop)) Ranges::readAhead(ranges_, *pool, k, cursorAt(k, row), row);
    }
  }
  if (starting && pool->size() > 1) {
    Ranges::wake(ranges_, *pool, static_cast<std::size_t>(entity_->recordsLeft() / std::max<std::int64_t>(range_, 1)));
  }
  for (std::int64_t at = 0; at < n;) {
    if (!open_) openRange();
    Range& range = *open_;
    if (range.count == 0) {
      range.reads.clear();
      for (std::size_t k = 0; k < sources_.size(); ++k) range.reads.push_back(cursorAt(k, rows[k] + at));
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

bool TBatchLoop::levelsRead() {
  if (!levelsRead_) levelsRead_ = levelsReadable();
  return *levelsRead_;
}

bool TBatchLoop::levelsReadable() {
  weightColumns_.clear();
  weightConstants_.clear();
  filtering_ = false;
  if (!descent_ || (tables_.empty() && cellTables_.empty()) || !expressions_.empty() || !sums_.empty() ||
      !childCounts_.empty() || !counts_.empty() || workerPool()->size() <= 1) {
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

void TBatchLoop::readAhead() {
  // The program's thread decodes the columns of every level for the spans; the pages after the
  // one each column stands in are read ahead on the workers, each by a cursor of its own, which
  // holds it (checked and decompressed) until the column has come to it: a worker decompresses
  // a page of reals more slowly than the program's thread decodes it, so several are read at
  // once, a page's rows guessed from the page the column came into last.
  const std::shared_ptr<col::WorkerPool> pool = workerPool();
  if (pool->size() <= 1) return;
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
  const bool counts = !folded && reading_ && descent_ && levelsRead_.value_or(false) && workerPool()->size() > 1;
  if (ranges_ && !all && (folded || counts)) {
    if (counts) {
      waiting_ = true;
      Ranges::callWorker(ranges_, *workerPool());
    }
    return;
  }
  if (!ranges_ || (!folded && !ran && !waiting_)) return;
  waiting_ = false;
  if (folded || workerPool()->size() <= 1) {
    ranges_->drain(0);
  } else {
    // The cells of the ranges done are added while the last ones are tallied.
    while (ranges_->helpOrWait()) merge(0);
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
    const std::size_t kept = workerPool()->size() + 2;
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

std::int64_t TBatchLoop::step(std::int64_t limit) {
  std::int64_t n = 0;
  bool inRanges = false;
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
    reading_ = canRange && sums_.empty() && cellTables_.empty() && filters_.empty();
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
  // The columns that filters and counters read, and the filters, before a range takes the values.
  for (std::size_t c = 0; c < values_.size(); ++c) {
    if (decoded_[c] != 0 && !(inRanges && !reading_ && raw_[c] != 0)) {
      values_[c].decode(columns_[c], n);
    } else if (viewed_[c] != 0) {
      values_[c].view(columns_[c]);
    }
  }
  for (std::size_t f = 0; f < filters_.size(); ++f) filters_[f].evaluate(values_, n, passes_[f]);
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
