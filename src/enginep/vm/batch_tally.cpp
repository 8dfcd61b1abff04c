#include "vm/batch_tally.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <typeinfo>
#include <variant>

#include "foundation/pass_threads.h"
#include "output/cell_counters.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vm/aggregate_kinds.h"
#include "vm/batch_child_count.h"
#include "vm/batch_descent.h"
#include "vm/batch_expression.h"
#include "vm/batch_filter.h"
#include "vm/batch_loop.h"
#include "vm/define.h"
#include "vm/instructions.h"
#include "vm/recode_kind.h"

namespace vor {

namespace {

std::atomic<bool> batchTallyOn{true};
std::atomic<std::int64_t> batchedTotal{0};
std::atomic<std::int64_t> rangeRecords{0};
std::atomic<std::int64_t> rangedTotal{0};

template <typename T>
T* object(std::int64_t word) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(word));
}

}  // namespace

std::optional<TBatchColumn> batchColumnOf(TVorVariable* v) {
  if (v == nullptr) return std::nullopt;
  TBatchColumn column;
  column.variable = dynamic_cast<TVorVariableInternal*>(v);
  // Exact classes only: a subclass might read its values otherwise.
  const std::type_info& type = typeid(*v);
  if (type == typeid(TVorVariableVbfx<std::int64_t>)) {
    column.integer = dynamic_cast<TVorVariableVbfx<std::int64_t>*>(v);
  } else if (type == typeid(TVorVariableVbfx<bool>)) {
    column.boolean = dynamic_cast<TVorVariableVbfx<bool>*>(v);
  } else if (type == typeid(TVorVariableVbfx<double>)) {
    column.real = dynamic_cast<TVorVariableVbfx<double>*>(v);
  } else {
    return std::nullopt;
  }
  return column;
}

void batchStepColumns(const std::vector<TBatchColumn>& columns, std::int64_t k, bool passing) {
  for (const TBatchColumn& column : columns) {
    if (passing) {
      if (column.integer != nullptr) column.integer->pass(k);
      else if (column.boolean != nullptr) column.boolean->pass(k);
      else column.real->pass(k);
    } else if (column.integer != nullptr) {
      column.integer->advance(k);
    } else if (column.boolean != nullptr) {
      column.boolean->advance(k);
    } else {
      column.real->advance(k);
    }
  }
}

bool batchEnclosing(const TVorVariableInternal* variable, const TVorEntity* entity) {
  const TVorEntity* owner = variable->entity();
  for (const TVorEntity* e = entity->parent(); e != nullptr; e = e->parent()) {
    if (e == owner) return true;
  }
  return false;
}

namespace {

// The table of a TAB_EXTENDED operand when its keys are read as integers from columns already
// read or recodes and expressions already computed in this record, or from variables of enclosing
// entities (integers, or text; the first level reads text only through TAB_EXTENDED_STRING,
// textFirst).
std::optional<TBatchTable> tableOf(TVorDistribution* tree, const std::vector<TBatchColumn>& columns,
                                   const std::vector<TBatchRecode>& recodes,
                                   const std::vector<TBatchExpression>& expressions, const TVorEntity* entity,
                                   bool textFirst) {
  if (tree == nullptr) return std::nullopt;
  TVorOutputInternal* output = tree->output();
  if (output == nullptr || output->distribution() != tree) return std::nullopt;
  std::vector<TVorVariableInternal*> dimensions = output->dimensions;
  // A GINI or QUANTILE table names its variable once more after its one level.
  const eTableMethod method = output->method();
  if ((method == TABLE_METHOD_GINI || method == TABLE_METHOD_QUANTILE) && output->dimension() == 1 &&
      dimensions.size() == 2 && dimensions[1] == dimensions[0]) {
    dimensions.pop_back();
  }
  if (dimensions.empty() || dimensions.size() > TBatchKeys::kMaxDimensions ||
      output->dimension() != static_cast<int>(dimensions.size()) || tree->variable() != dimensions.front()) {
    return std::nullopt;
  }
  TBatchTable table;
  table.tree = tree;
  for (TVorVariableInternal* variable : dimensions) {
    if (variable == nullptr || variable->type() == VAR_TYPE_REAL) return std::nullopt;
    TBatchTable::Dimension dimension;
    const auto column = std::find_if(columns.begin(), columns.end(),
                                     [variable](const TBatchColumn& c) { return c.variable == variable; });
    const auto recode = std::find_if(recodes.begin(), recodes.end(), [variable](const TBatchRecode& r) {
      return static_cast<TVorVariableInternal*>(r.define()) == variable;
    });
    const auto expression = std::find_if(expressions.begin(), expressions.end(), [variable](const TBatchExpression& e) {
      return static_cast<TVorVariableInternal*>(e.define()) == variable;
    });
    if (column != columns.end()) {
      if (column->real != nullptr) return std::nullopt;
      dimension.source = static_cast<std::size_t>(column - columns.begin());
    } else if (recode != recodes.end()) {
      dimension.source = static_cast<std::size_t>(recode - recodes.begin());
      dimension.recode = true;
    } else if (expression != expressions.end()) {
      dimension.source = static_cast<std::size_t>(expression - expressions.begin());
      dimension.expression = true;
    } else if (batchEnclosing(variable, entity)) {
      dimension.fixed = variable;
      dimension.text = variable->type() == VAR_TYPE_STRING;
    } else {
      return std::nullopt;
    }
    // Levels below the first read by their variable's type; the first as its instruction says.
    const bool text = variable->type() == VAR_TYPE_STRING;
    if (text && !dimension.text) return std::nullopt;
    if (table.dimensions.empty() && text != textFirst) return std::nullopt;
    table.dimensions.push_back(dimension);
  }
  return table;
}

// Whether every record of the table adds one to a plain counter: tallied by counting the batch's
// keys.
bool plainCounts(TVorDistribution* tree) {
  const std::unique_ptr<TVorTabDimension> probe(tree->output()->newCounter());
  if (!probe) return false;
  const TVorTabDimension& counter = *probe;
  return typeid(counter) == typeid(TVorCntSum);
}

// How a table's counters take a record in a batch, when the variables they read are columns
// already read in this record or variables of enclosing entities.
std::optional<TBatchFold> foldOf(TVorOutputInternal* output, const TBatchFilter::Resolve& resolve) {
  const std::unique_ptr<TVorCntSum> probe(output->newCounter());
  if (!probe) return std::nullopt;
  const TVorCntSum& counter = *probe;
  const std::type_info& type = typeid(counter);
  TBatchFold fold;
  if (type == typeid(TVorCntSum)) return fold;
  const auto operand = [&resolve](TVorVariableInternal* variable, std::optional<TBatchOperand>& out) {
    if (variable == nullptr) return true;
    out = resolve(variable);
    return out.has_value();
  };
  fold.weightConstant = output->weightConstant.value_or(1);
  fold.tallyConstant = output->tallyConstant.value_or(1);
  std::optional<TBatchOperand> sdcKey;
  if (!operand(output->weightVariable, fold.weight) || !operand(output->tallyVariable, fold.tally) ||
      !operand(output->sdcKeyVariable, sdcKey)) {
    return std::nullopt;
  }
  const bool keyed = output->sdcKeyVariable != nullptr;
  if (type == typeid(TVorCntSumTally)) {
    fold.kind = keyed ? TBatchFold::Kind::Add : TBatchFold::Kind::Weighted;
  } else if (type == typeid(TVorCntSumOperation) || type == typeid(TVorCntSumOperationTally)) {
    const TVorOperationState* state = operationState(probe.get());
    if (state == nullptr || !operand(state->averaged, fold.averaged)) return std::nullopt;
    fold.combine = state->combine;
    fold.combinePlain = state->combinePlain;
    const bool weighted = type == typeid(TVorCntSumOperationTally);
    // The values of an integer-coded variable are counted in the batch, real ones kept a batch at
    // a time; disclosure keys go through the counter's own add.
    if (keyed) fold.kind = TBatchFold::Kind::Add;
    else if (state->keepValues && state->integerCoded) fold.kind = weighted ? TBatchFold::Kind::WeightedCounted : TBatchFold::Kind::Counted;
    else if (state->keepValues) fold.kind = weighted ? TBatchFold::Kind::WeightedKeep : TBatchFold::Kind::Keep;
    else fold.kind = weighted ? TBatchFold::Kind::WeightedOperation : TBatchFold::Kind::Operation;
    // A stored integer or boolean column holds whole numbers only; a define may hold any number.
    const auto wholeTerm = [](TVorVariableInternal* variable, double constant) {
      if (variable == nullptr) return std::trunc(constant) == constant;
      const auto column = batchColumnOf(variable);
      return column && (column->integer != nullptr || column->boolean != nullptr);
    };
    fold.wholeWeights = wholeTerm(output->weightVariable, fold.weightConstant) &&
                        wholeTerm(output->tallyVariable, fold.tallyConstant);
  } else {
    return std::nullopt;
  }
  if (fold.kind == TBatchFold::Kind::Add) {
    for (const std::optional<TBatchOperand>* o : {&fold.averaged, &fold.weight, &fold.tally, &sdcKey}) {
      if (!o->has_value()) continue;
      if ((*o)->fixed != nullptr) {
        fold.enclosingReads.push_back((*o)->fixed);
        continue;
      }
      if (std::find(fold.placed.begin(), fold.placed.end(), (*o)->column) == fold.placed.end()) {
        fold.placed.push_back((*o)->column);
      }
    }
  }
  return fold;
}

// A statistics table whose one level keeps the values of a real variable read in this record
// (or of an enclosing entity): the level takes the batch's values itself.
std::optional<TBatchCellTable> collectingOf(TVorDistribution* tree, const TBatchFilter::Resolve& resolve,
                                            std::optional<std::size_t> filter) {
  if (tree == nullptr || !tree->takesRealBatch()) return std::nullopt;
  TVorOutputInternal* output = tree->output();
  if (output == nullptr || output->distribution() != tree || output->sdcKeyVariable != nullptr) return std::nullopt;
  TBatchFold fold;
  fold.kind = TBatchFold::Kind::Collect;
  fold.weightConstant = output->weightConstant.value_or(1);
  fold.tallyConstant = output->tallyConstant.value_or(1);
  const auto operand = [&resolve](TVorVariableInternal* variable, std::optional<TBatchOperand>& out) {
    if (variable == nullptr) return true;
    out = resolve(variable);
    return out.has_value();
  };
  if (!operand(tree->variable(), fold.averaged) || !operand(output->weightVariable, fold.weight) ||
      !operand(output->tallyVariable, fold.tally)) {
    return std::nullopt;
  }
  return TBatchCellTable{TBatchTable{tree, {}}, std::move(fold), filter};
}

// A RECODE define the batch path computes: integer results of a numeric source, so that the
// source value's state alone decides.
TVorDefineRecodeImpl* recodeOf(TVorVariable* word) {
  if (word == nullptr || typeid(*word) != typeid(TVorDefineRecodeImpl)) return nullptr;
  auto* recode = dynamic_cast<TVorDefineRecodeImpl*>(word);
  if (recode->evaluate != TVorDefineRecodeImpl::Evaluation::Numeric || recode->type() != VAR_TYPE_INTEGER) {
    return nullptr;
  }
  return recode;
}

}  // namespace

void setBatchTally(bool enabled) { batchTallyOn.store(enabled, std::memory_order_relaxed); }
bool batchTally() { return batchTallyOn.load(std::memory_order_relaxed); }
void setBatchRange(std::int64_t records) { rangeRecords.store(records, std::memory_order_relaxed); }
namespace {
// The range of records when nothing sets one: at 16 threads the best of those measured, and large
// enough that a step's ranges are each many batches long.
constexpr std::int64_t kDefaultRange = 65536;
// The size set, or else in the environment, or else the default.
std::int64_t rangeSet() {
  // The tests of whole runs through the console runner set the size in its environment.
  static const std::int64_t fromEnvironment = [] {
    const char* text = std::getenv("VOR_BATCH_RANGE");
    const std::int64_t records = text != nullptr ? std::atoll(text) : std::int64_t{0};
    return records != 0 ? records : kDefaultRange;
  }();
  const std::int64_t records = rangeRecords.load(std::memory_order_relaxed);
  return records != 0 ? records : fromEnvironment;
}
}  // namespace

std::int64_t batchRange() { return std::max<std::int64_t>(rangeSet(), 0); }
std::int64_t batchRangeStart() { return 2 * batchRange(); }
std::size_t loopThreads(std::int64_t records) {
  const std::int64_t range = batchRange();
  return passThreads(records, range > 0 ? range : kDefaultRange);
}
std::int64_t batchedRecords() { return batchedTotal.load(std::memory_order_relaxed); }
std::int64_t rangedRecords() { return rangedTotal.load(std::memory_order_relaxed); }
void countRanged(std::int64_t records) { rangedTotal.fetch_add(records, std::memory_order_relaxed); }

TBatchTally::TBatchTally(const std::int64_t* code, std::size_t size, const std::vector<TSymbolData>* symbols)
    : code_(code), size_(size), symbols_(symbols), loops_(size), checked_(size, 0) {}

TBatchTally::~TBatchTally() = default;

void TBatchTally::runAt(std::size_t pc, std::int64_t& counter, std::int64_t threshold) {
  TBatchLoop* loop = loopAt(pc);
  if (loop == nullptr) return;
  const std::int64_t before = counter;
  while (threshold > counter) {
    const std::int64_t done = loop->step(threshold - counter);
    if (done <= 0) break;
    counter += done;
  }
  if (counter > before) batchedTotal.fetch_add(counter - before, std::memory_order_relaxed);
}

void TBatchTally::finishAt(std::size_t pc) {
  if (loops_[pc]) loops_[pc]->finish(false);
}

void TBatchTally::finishAll() {
  for (const std::size_t pc : batched_) loops_[pc]->finish(true);
}

TBatchLoop* TBatchTally::loopAt(std::size_t pc) {
  if (pc >= size_) return nullptr;
  if (checked_[pc] == kUnchecked) {
    // The switch is read once per loop head and run, so a run never mixes both ways.
    if (batchTally()) {
      loops_[pc] = plan(pc);
      if (!loops_[pc]) {
        loops_[pc] = planDescent(code_, size_, pc, [this](std::size_t head) { return plan(head, true); });
      }
    }
    checked_[pc] = loops_[pc] ? kBatched : kPlain;
    if (loops_[pc]) batched_.push_back(pc);
  }
  return loops_[pc].get();
}

std::unique_ptr<TBatchLoop> TBatchTally::plan(std::size_t pc, bool spanning) const {
  if (pc + 2 >= size_ || code_[pc] != READ_NEXT_ENTALL) return nullptr;
  auto* word = object<TVorEntity>(code_[pc + 1]);
  // Only the container entity steps through its records by a plain count.
  if (word == nullptr || typeid(*word) != typeid(TVorEntityInternalVbfx)) return nullptr;
  auto* entity = dynamic_cast<TVorEntityInternalVbfx*>(word);
  std::vector<TBatchColumn> columns;
  std::vector<TBatchTable> tables;
  std::vector<TVorDefineCountImpl*> counts;
  std::vector<TBatchRecode> recodes;
  std::vector<TBatchSum> sums;
  std::vector<TBatchExpression> expressions;
  // Expression defines reset and not yet computed.
  std::vector<TVorDefineExpression*> pendingExpressions;
  // A SUM of a column read in this loop, weighted by nothing or a constant: it reads nothing else
  // of the record.
  const auto sumOf = [&columns, &sums](TVorVariable* define) -> std::optional<TBatchSum> {
    if (define == nullptr || typeid(*define) != typeid(TVorDefineSumImpl)) return std::nullopt;
    auto* sum = dynamic_cast<TVorDefineSumImpl*>(define);
    if (sum->weight.has_value() && !std::holds_alternative<double>(*sum->weight)) return std::nullopt;
    if (std::any_of(sums.begin(), sums.end(), [sum](const TBatchSum& s) { return s.define() == sum; })) {
      return std::nullopt;
    }
    const auto column = std::find_if(columns.begin(), columns.end(), [sum](const TBatchColumn& c) {
      return static_cast<TVorVariable*>(c.variable) == sum->source;
    });
    if (column == columns.end() || column->boolean != nullptr) return std::nullopt;
    return TBatchSum(sum, static_cast<std::size_t>(column - columns.begin()));
  };
  std::vector<std::unique_ptr<TBatchChildCount>> childCounts;
  // A count (or sum) reset and its children's loop not yet found, and one counted and not yet
  // finalized.
  TVorDefineCountImpl* pendingCount = nullptr;
  TVorDefineSumImpl* pendingSum = nullptr;
  TVorDefine* finalizedCount = nullptr;
  std::vector<TBatchFilter> filters;
  std::vector<TBatchCellTable> cellTables;
  // Variables of enclosing entities that filters and counters read: none may change in the body.
  std::vector<const TVorVariableInternal*> fixedReads;
  const TBatchFilter::Resolve resolve = [&columns, &fixedReads,
                                         entity](TVorVariable* v) -> std::optional<TBatchOperand> {
    auto* variable = dynamic_cast<TVorVariableInternal*>(v);
    if (variable == nullptr || variable->type() == VAR_TYPE_STRING) return std::nullopt;
    const auto column = std::find_if(columns.begin(), columns.end(),
                                     [variable](const TBatchColumn& c) { return c.variable == variable; });
    TBatchOperand operand;
    if (column != columns.end()) {
      operand.column = static_cast<std::size_t>(column - columns.begin());
    } else if (batchEnclosing(variable, entity)) {
      operand.fixed = variable;
      fixedReads.push_back(variable);
    } else {
      return std::nullopt;
    }
    return operand;
  };
  // A table: counted by its keys, or folded cell by cell (under its filter, if any).
  const auto addTable = [&](std::int64_t op, std::int64_t word, std::optional<std::size_t> filter) {
    // A real first level: only a level keeping its values takes a batch.
    if (op == TAB_EXTENDED_DOUBLE) {
      auto collecting = collectingOf(object<TVorDistribution>(word), resolve, filter);
      if (!collecting) return false;
      cellTables.push_back(std::move(*collecting));
      return true;
    }
    auto table = tableOf(object<TVorDistribution>(word), columns, recodes, expressions, entity,
                         op == TAB_EXTENDED_STRING);
    if (!table) return false;
    if (!filter && plainCounts(table->tree)) {
      tables.push_back(std::move(*table));
      return true;
    }
    auto fold = foldOf(table->tree->output(), resolve);
    if (!fold) return false;
    cellTables.push_back({std::move(*table), std::move(*fold), filter});
    return true;
  };
  // Recodes reset and not yet computed, and computed and not yet finalized.
  std::vector<TVorDefineRecodeImpl*> pending;
  std::vector<TBatchRecode> computed;
  for (std::size_t p = pc + 3; p + 1 < size_; p += 2) {
    const std::int64_t op = code_[p];
    const std::int64_t operand = code_[p + 1];
    if (op == JMP) {
      if (operand != static_cast<std::int64_t>(pc) ||
          (tables.empty() && counts.empty() && sums.empty() && cellTables.empty()) || !pending.empty() ||
          !computed.empty() || !pendingExpressions.empty() || pendingCount != nullptr || pendingSum != nullptr ||
          finalizedCount != nullptr) {
        return nullptr;
      }
      // Counters that only take records through their own add, unfiltered, gain nothing from a
      // batch of a few records: such a loop alone stays record by record, unless it runs from its
      // enclosing loops, a span of their records at a time.
      const bool gains = spanning || !tables.empty() || !counts.empty() || !sums.empty() ||
                         std::any_of(cellTables.begin(), cellTables.end(), [](const TBatchCellTable& t) {
                           return t.fold.kind != TBatchFold::Kind::Add || t.filter.has_value();
                         });
      if (!gains) return nullptr;
      // A count of children is a column of the parent's own loop; a counter taking records
      // through its own add would read the define itself.
      if (!childCounts.empty()) {
        if (spanning) return nullptr;
        // Sums read their children by the parents' record pointers: every parent record runs.
        if (childCounts.front()->sums() &&
            std::any_of(columns.begin(), columns.end(), [](const TBatchColumn& c) { return c.seeks; })) {
          return nullptr;
        }
        for (const TBatchCellTable& cellTable : cellTables) {
          for (const std::size_t column : cellTable.fold.placed) {
            const auto counted = [&columns, column](const std::unique_ptr<TBatchChildCount>& count) {
              return columns[column].variable == count->column().variable;
            };
            if (std::any_of(childCounts.begin(), childCounts.end(), counted)) return nullptr;
          }
        }
      }
      // A parent's COUNT or SUM changes in the body: no table, filter, counter or expression may
      // hold it still.
      for (const TBatchTable& table : tables) {
        for (const TBatchTable::Dimension& dimension : table.dimensions) fixedReads.push_back(dimension.fixed);
      }
      for (const TBatchCellTable& cellTable : cellTables) {
        for (const TBatchTable::Dimension& dimension : cellTable.table.dimensions) {
          fixedReads.push_back(dimension.fixed);
        }
      }
      for (const TBatchExpression& expression : expressions) {
        for (const TVorVariableInternal* input : expression.enclosingInputs()) {
          fixedReads.push_back(input);
        }
      }
      for (const TVorVariableInternal* fixed : fixedReads) {
        const auto changes = [fixed](const TVorVariable* define) {
          return static_cast<const TVorVariable*>(fixed) == define;
        };
        if (std::any_of(counts.begin(), counts.end(), changes) ||
            std::any_of(sums.begin(), sums.end(), [&changes](const TBatchSum& sum) { return changes(sum.define()); })) {
          return nullptr;
        }
      }
      return std::make_unique<TBatchLoop>(entity, std::move(columns), std::move(tables), std::move(counts),
                                          std::move(recodes), std::move(sums), std::move(expressions),
                                          std::move(filters), std::move(cellTables), std::move(childCounts));
    }
    if (op == INIT_ENT_LOOP) {
      // The children's loop of a count reset above: it becomes a column. One count a loop: its
      // children alone pass besides the loop's records.
      if ((pendingCount == nullptr && pendingSum == nullptr) || !childCounts.empty()) return nullptr;
      auto count = pendingCount != nullptr ? TBatchChildCount::parse(code_, size_, p, entity, pendingCount)
                                           : TBatchChildCount::parseSum(code_, size_, p, entity, pendingSum);
      if (!count) return nullptr;
      for (const TBatchColumn& c : columns) {
        if (c.variable == count->column().variable) return nullptr;
      }
      columns.push_back(count->column());
      childCounts.push_back(std::move(count));
      finalizedCount = childCounts.back()->define();
      pendingCount = nullptr;
      pendingSum = nullptr;
      continue;
    }
    if (op == RESET_DEFINE) {
      if (TVorDefineCountImpl* count = TBatchChildCount::fits(object<TVorVariable>(operand))) {
        if (pendingCount != nullptr || pendingSum != nullptr || !childCounts.empty()) return nullptr;
        pendingCount = count;
        continue;
      }
      if (TVorDefineSumImpl* sum = TBatchChildCount::fitsSum(object<TVorVariable>(operand))) {
        if (pendingCount != nullptr || pendingSum != nullptr || !childCounts.empty()) return nullptr;
        pendingSum = sum;
        continue;
      }
      auto* expression = dynamic_cast<TVorDefineExpression*>(object<TVorVariable>(operand));
      if (TBatchExpression::fits(expression)) {
        if (std::find(pendingExpressions.begin(), pendingExpressions.end(), expression) != pendingExpressions.end()) {
          return nullptr;
        }
        pendingExpressions.push_back(expression);
        continue;
      }
      // A recode reset here is computed further on, once its source column is read.
      TVorDefineRecodeImpl* recode = recodeOf(object<TVorVariable>(operand));
      if (recode == nullptr || std::find(pending.begin(), pending.end(), recode) != pending.end()) return nullptr;
      const auto seen = [recode](const TBatchRecode& r) { return r.define() == recode; };
      if (std::any_of(recodes.begin(), recodes.end(), seen) || std::any_of(computed.begin(), computed.end(), seen)) {
        return nullptr;
      }
      pending.push_back(recode);
      continue;
    }
    if (!pendingExpressions.empty() &&
        (op == JMP_ON_INVALID || op == JMP_ON_MISSING || op == JMP_ON_NOTAPP || op == CALL_SUBROUTINE)) {
      // The block of an expression reset above: its guards, its arithmetic, store and finalize.
      bool parsed = false;
      for (auto it = pendingExpressions.begin(); it != pendingExpressions.end() && !parsed; ++it) {
        std::size_t at = p;
        auto expression = TBatchExpression::parse(code_, size_, at, *it, columns, entity, symbols_);
        if (!expression) continue;
        expressions.push_back(std::move(*expression));
        pendingExpressions.erase(it);
        p = at - 2;
        parsed = true;
      }
      if (parsed) continue;
    }
    if (op == JMP_ON_INVALID) {
      // JMP_ON_INVALID v past the next instruction, COMPUTE_DEFINE d: a recode d of v reset above.
      if (p + 5 > size_ || code_[p + 3] != COMPUTE_DEFINE || code_[p + 2] != static_cast<std::int64_t>(p + 5)) {
        return nullptr;
      }
      // The guard of a SUM skips what the sum skips itself.
      auto sum = sumOf(object<TVorVariable>(code_[p + 4]));
      if (sum && sum->define()->source == object<TVorVariable>(operand)) {
        sums.push_back(*sum);
        p += 3;
        continue;
      }
      const auto it = std::find(pending.begin(), pending.end(), object<TVorVariable>(code_[p + 4]));
      TVorVariable* source = object<TVorVariable>(operand);
      if (it == pending.end() || source == nullptr || (*it)->source != source) return nullptr;
      const auto column = std::find_if(columns.begin(), columns.end(), [source](const TBatchColumn& c) {
        return static_cast<TVorVariable*>(c.variable) == source;
      });
      if (column == columns.end() || column->integer == nullptr) return nullptr;
      const bool passThrough = column->variable->type() == VAR_TYPE_INTEGER;
      computed.emplace_back(*it, static_cast<std::size_t>(column - columns.begin()), passThrough);
      pending.erase(it);
      p += 3;
      continue;
    }
    if (op == FINALIZE_DEFINE && finalizedCount != nullptr &&
        object<TVorVariable>(operand) == static_cast<TVorVariable*>(finalizedCount)) {
      finalizedCount = nullptr;
      continue;
    }
    if (op == FINALIZE_DEFINE) {
      // Finalizing a recode changes nothing; tables read it from here on.
      const auto it = std::find_if(computed.begin(), computed.end(), [operand](const TBatchRecode& r) {
        return static_cast<TVorVariable*>(r.define()) == object<TVorVariable>(operand);
      });
      if (it == computed.end()) return nullptr;
      recodes.push_back(*it);
      computed.erase(it);
      continue;
    }
    if (op == COMPUTE_DEFINE) {
      // A COUNT of this entity's records for a parent reads nothing of the record; one weighted
      // by a variable reads that variable's value in each record, so it runs record by record.
      auto* define = object<TVorVariable>(operand);
      if (auto sum = sumOf(define)) {
        sums.push_back(*sum);
        continue;
      }
      if (define == nullptr || typeid(*define) != typeid(TVorDefineCountImpl)) return nullptr;
      auto* count = dynamic_cast<TVorDefineCountImpl*>(define);
      if (count->weight.has_value() && !std::holds_alternative<double>(*count->weight)) return nullptr;
      counts.push_back(count);
      continue;
    }
    // Under a selection each column is placed on the entity's record before it is read.
    const bool seeks = op == INIT_BIN_LOOP;
    if (seeks) {
      if (p + 4 >= size_ || object<TVorEntity>(operand) != entity || code_[p + 3] != READ_VAR ||
          code_[p + 4] != code_[p + 2]) {
        return nullptr;
      }
      p += 3;
    }
    if (seeks || op == READ_VAR) {
      auto column = batchColumnOf(object<TVorVariable>(code_[p + 1]));
      if (!column) return nullptr;
      // A column read twice per record would need its values twice.
      for (const TBatchColumn& c : columns) {
        if (c.variable == column->variable) return nullptr;
      }
      column->seeks = seeks;
      columns.push_back(*column);
    } else if (op == TAB_EXTENDED || op == TAB_EXTENDED_STRING || op == TAB_EXTENDED_DOUBLE) {
      if (!addTable(op, operand, std::nullopt)) return nullptr;
    } else if (op == CALL_SUBROUTINE) {
      // A table's filter: CALL_SUBROUTINE filter, JMP_ON_FALSE past the table, the table.
      if (p + 5 >= size_ || code_[p + 2] != JMP_ON_FALSE || code_[p + 3] != static_cast<std::int64_t>(p + 6) ||
          (code_[p + 4] != TAB_EXTENDED && code_[p + 4] != TAB_EXTENDED_STRING &&
           code_[p + 4] != TAB_EXTENDED_DOUBLE) ||
          operand < 0 || static_cast<std::size_t>(operand) >= size_) {
        return nullptr;
      }
      auto filter = TBatchFilter::compile(code_, size_, static_cast<std::size_t>(operand), symbols_, resolve);
      if (!filter) return nullptr;
      filters.push_back(std::move(*filter));
      if (!addTable(code_[p + 4], code_[p + 5], filters.size() - 1)) return nullptr;
      p += 4;
    } else {
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace vor
