#include "vm/batch_loop.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <string_view>
#include <variant>

#include "foundation/worker_pool.h"

#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vorengine/variable_internal.h"
#include "vm/aggregate_kinds.h"
#include "vm/batch_descent.h"
#include "vm/batch_tally.h"

namespace vor {

TBatchLoop::TBatchLoop(TVorEntityInternalVbfx* entity, std::vector<TBatchColumn> columns,
                       std::vector<TBatchTable> tables, std::vector<TVorDefineCountImpl*> counts,
                       std::vector<TBatchRecode> recodes, std::vector<TBatchSum> sums,
                       std::vector<TBatchExpression> expressions, std::vector<TBatchFilter> filters,
                       std::vector<TBatchCellTable> cellTables)
    : entity_(entity),
      columns_(std::move(columns)),
      tables_(std::move(tables)),
      counts_(std::move(counts)),
      recodes_(std::move(recodes)),
      sums_(std::move(sums)),
      expressions_(std::move(expressions)),
      keys_(columns_.size() + recodes_.size() + expressions_.size()),
      filters_(std::move(filters)),
      passes_(filters_.size()) {
  for (const TBatchTable& table : tables_) {
    tableKeys_.push_back(keysOf(table.dimensions));
    texts_.emplace_back(table.dimensions.size());
  }
  // Only the columns that filters and counters read are decoded per batch.
  decoded_.assign(columns_.size(), 0);
  for (const TBatchFilter& filter : filters_) filter.markColumns(decoded_);
  for (TBatchCellTable& cellTable : cellTables) {
    const TBatchFold& fold = cellTable.fold;
    for (const auto* operand : {&fold.averaged, &fold.weight, &fold.tally}) {
      if (operand->has_value() && (*operand)->fixed == nullptr) decoded_[(*operand)->column] = 1;
    }
    for (const std::size_t column : fold.placed) decoded_[column] = 1;
    cellTables_.emplace_back(cellTable.table.tree, keysOf(cellTable.table.dimensions), std::move(cellTable.fold),
                             cellTable.filter);
    cellDimensions_.push_back(cellTable.table.dimensions);
    cellTexts_.emplace_back(cellTable.table.dimensions.size());
  }
  values_.resize(columns_.size());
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

TBatchLoop::~TBatchLoop() = default;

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

bool TBatchLoop::ranged() const {
  return batchRange() > 0 && !tables_.empty() && recodes_.empty() && expressions_.empty() && filters_.empty() &&
         cellTables_.empty();
}

void TBatchLoop::tallyRanges(std::int64_t n) {
  // Keys of enclosing entities hold for every record: read once, before the ranges.
  for (std::size_t t = 0; t < tables_.size(); ++t) readFixed(tables_[t].dimensions, tableKeys_[t], texts_[t]);
  const std::int64_t size = batchRange();
  const auto ranges = static_cast<std::size_t>((n + size - 1) / size);
  const std::size_t tables = tables_.size();
  rangeCells_.resize(std::max(rangeCells_.size(), ranges * tables));
  for (std::size_t i = 0; i < ranges * tables; ++i) rangeCells_[i].clear();
  const std::shared_ptr<col::WorkerPool> pool = workerPool();
  // A worker takes four ranges at least, so that waking it costs less than the work it does; a
  // step of a few ranges runs them in order on this thread. Which thread tallies a range changes
  // nothing in its cells.
  constexpr std::size_t kRangesPerTask = 4;
  const std::size_t tasks = std::max<std::size_t>(1, std::min(ranges / kRangesPerTask, pool->size()));
  while (scratch_.size() < tasks) {
    RangeScratch scratch;
    for (const auto& keys : keys_) scratch.keys.push_back(keys ? std::make_unique<TBatchKeys>() : nullptr);
    scratch_.push_back(std::move(scratch));
  }
  // Each worker's table dimensions: its own keys where the loop's are a column's, the fixed keys
  // as just read.
  for (std::size_t k = 0; k < tasks; ++k) {
    RangeScratch& scratch = scratch_[k];
    scratch.tableKeys = tableKeys_;
    for (auto& dimensions : scratch.tableKeys) {
      for (TBatchDimension& dimension : dimensions) {
        if (dimension.keys == nullptr) continue;
        const auto own = std::find_if(keys_.begin(), keys_.end(),
                                      [&dimension](const auto& keys) { return keys.get() == dimension.keys; });
        if (own != keys_.end()) {
          dimension.keys = scratch.keys[static_cast<std::size_t>(own - keys_.begin())].get();
          continue;
        }
        // A level above, whose keys the span filled for every record of the loop.
        auto level = std::find_if(scratch.levelKeys.begin(), scratch.levelKeys.end(),
                                  [&dimension](const auto& keys) { return keys.first == dimension.keys; });
        if (level == scratch.levelKeys.end()) {
          scratch.levelKeys.emplace_back(dimension.keys, std::make_unique<TBatchKeys>());
          level = scratch.levelKeys.end() - 1;
        }
        dimension.keys = level->second.get();
      }
    }
  }
  // One range: its keys and cells, with the scratch of the worker (or the program's thread) k.
  const auto tally = [this, n, size, tables](std::size_t r, std::size_t k) {
    RangeScratch& scratch = scratch_[k];
    const std::int64_t from = static_cast<std::int64_t>(r) * size;
    const std::int64_t count = std::min(size, n - from);
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      TBatchKeys* keys = scratch.keys[c].get();
      if (keys == nullptr) continue;
      if (columns_[c].integer != nullptr) {
        const auto w = columns_[c].integer->window();
        keys->fill(w.values + from, w.missing, w.notapp, count);
      } else {
        const auto w = columns_[c].boolean->window();
        keys->fill(w.values + from, w.missing, w.notapp, count);
      }
    }
    for (auto& [whole, keys] : scratch.levelKeys) keys->fillFrom(*whole, from, count);
    for (std::size_t t = 0; t < tables; ++t) {
      collectBatch(rangeCells_[r * tables + t], scratch.tableKeys[t], count, scratch.cells);
    }
    for (auto& keys : scratch.keys) {
      if (keys) keys->forget();
    }
    for (auto& level : scratch.levelKeys) level.second->forget();
  };
  // The windows are filled here, before any worker reads them: window() only reads a buffer not
  // used up.
  for (const TBatchColumn& column : columns_) {
    if (column.integer != nullptr) column.integer->window();
    else if (column.boolean != nullptr) column.boolean->window();
  }
  // The program's thread and the workers that start in time take the ranges one at a time, so
  // that the program's thread waits only for ranges taken, never for a worker not yet running
  // (on a busy machine it may start long after). A worker that starts once every range is taken
  // touches nothing of the loop.
  struct Claims {
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    std::exception_ptr failure;
  };
  const auto claims = std::make_shared<Claims>();
  const auto take = [claims, ranges, tally](std::size_t k) {
    for (;;) {
      const std::size_t r = claims->next.fetch_add(1);
      if (r >= ranges) return;
      std::exception_ptr failure;
      try {
        tally(r, k);
      } catch (...) {
        failure = std::current_exception();
      }
      const std::lock_guard lock(claims->mutex);
      if (failure && !claims->failure) claims->failure = failure;
      if (++claims->done == ranges) claims->finished.notify_all();
    }
  };
  for (std::size_t k = 1; k < tasks; ++k) pool->submit([take, k] { take(k); });
  take(0);
  {
    std::unique_lock lock(claims->mutex);
    claims->finished.wait(lock, [&claims, ranges] { return claims->done == ranges; });
  }
  if (claims->failure) std::rethrow_exception(claims->failure);
  countRanged(n);
  for (std::size_t r = 0; r < ranges; ++r) {
    for (std::size_t t = 0; t < tables; ++t) {
      for (const TBatchCell& cell : rangeCells_[r * tables + t]) tables_[t].tree->addCounted(cell.keys.data(), cell.count);
    }
  }
}

std::int64_t TBatchLoop::step(std::int64_t limit) {
  std::int64_t n = 0;
  bool inRanges = false;
  if (descent_) {
    if (!ready()) return 0;
    n = descent_->span(limit);
    if (n < 0) return 0;
    if (n == 0) return descent_->finish();
    inRanges = ranged() && n >= 2 * batchRange();
  } else {
    // A loop tallied in ranges takes what its windows hold, two ranges at least; any other a
    // batch at most.
    const bool canRange = ranged();
    n = std::min({limit, entity_->recordsLeft(), canRange ? TVorVariableVbfx<std::int64_t>::kBatch : TBatchKeys::kChunk});
    if (n <= 0) return 0;
    for (const TBatchColumn& column : columns_) {
      if (column.seeks) column.variable->seek(entity_->currentRecord() + 1);
    }
    // Every column's window first: the batch ends where the shortest buffer does.
    for (const TBatchColumn& column : columns_) {
      if (column.integer != nullptr) n = std::min(n, column.integer->window().count);
      else if (column.boolean != nullptr) n = std::min(n, column.boolean->window().count);
      else n = std::min(n, column.real->window().count);
    }
    if (!ready()) return 0;
    inRanges = canRange && n >= 2 * batchRange();
    if (!inRanges) n = std::min(n, TBatchKeys::kChunk);
  }
  if (inRanges) tallyRanges(n);
  for (std::size_t r = 0; r < recodes_.size() && !inRanges; ++r) {
    TBatchRecode& recode = recodes_[r];
    const auto w = columns_[recode.column()].integer->window();
    recode.compute(w.values, w.missing, w.notapp, n);
    if (TBatchKeys* keys = keys_[columns_.size() + r].get()) keys->fillStated(recode.values(), recode.states(), n);
  }
  for (std::size_t e = 0; e < expressions_.size(); ++e) {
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
    tallyBatch(tables_[t].tree, tableKeys_[t], n, cells_);
  }
  for (std::size_t c = 0; c < values_.size(); ++c) {
    if (decoded_[c] != 0) values_[c].decode(columns_[c], n);
  }
  for (std::size_t f = 0; f < filters_.size(); ++f) filters_[f].evaluate(values_, n, passes_[f]);
  for (std::size_t t = 0; t < cellTables_.size(); ++t) {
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
  for (TBatchRecode& recode : recodes_) recode.finish();
  for (TBatchExpression& expression : expressions_) expression.finish();
  for (const TBatchColumn& column : columns_) {
    if (column.integer != nullptr) column.integer->advance(n);
    else if (column.boolean != nullptr) column.boolean->advance(n);
    else column.real->advance(n);
  }
  if (descent_) return descent_->finish();
  entity_->advance(n);
  return n;
}

}  // namespace vor
