#include "vm/batch_tally.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <typeinfo>
#include <variant>

#include "output/cell_counters.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vm/aggregate_kinds.h"
#include "vm/batch_descent.h"
#include "vm/batch_expression.h"
#include "vm/batch_loop.h"
#include "vm/define.h"
#include "vm/instructions.h"
#include "vm/recode_kind.h"

namespace vor {

namespace {

std::atomic<bool> batchTallyOn{true};
std::atomic<std::int64_t> batchedTotal{0};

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

bool batchEnclosing(const TVorVariableInternal* variable, const TVorEntity* entity) {
  const TVorEntity* owner = variable->entity();
  for (const TVorEntity* e = entity->parent(); e != nullptr; e = e->parent()) {
    if (e == owner) return true;
  }
  return false;
}

namespace {

// The table of a TAB_EXTENDED operand when every record adds one to a plain counter along keys
// read as integers from columns already read or recodes and expressions already computed in this
// record, or from variables of enclosing entities (integers, or text on levels below the first).
std::optional<TBatchTable> tableOf(TVorDistribution* tree, const std::vector<TBatchColumn>& columns,
                                   const std::vector<TBatchRecode>& recodes,
                                   const std::vector<TBatchExpression>& expressions, const TVorEntity* entity) {
  if (tree == nullptr) return std::nullopt;
  TVorOutputInternal* output = tree->output();
  if (output == nullptr || output->distribution() != tree) return std::nullopt;
  const auto& dimensions = output->dimensions;
  if (dimensions.empty() || dimensions.size() > TBatchKeys::kMaxDimensions ||
      output->dimension() != static_cast<int>(dimensions.size()) || tree->variable() != dimensions.front()) {
    return std::nullopt;
  }
  // Weights, tallies and the counters of statistics and quantiles count otherwise.
  const std::unique_ptr<TVorTabDimension> probe(output->newCounter());
  if (!probe || typeid(*probe) != typeid(TVorCntSum)) return std::nullopt;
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
    // Levels below the first read by their variable's type; the first reads integers, which
    // text is not.
    if (variable->type() == VAR_TYPE_STRING && (!dimension.text || table.dimensions.empty())) return std::nullopt;
    table.dimensions.push_back(dimension);
  }
  return table;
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
std::int64_t batchedRecords() { return batchedTotal.load(std::memory_order_relaxed); }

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

TBatchLoop* TBatchTally::loopAt(std::size_t pc) {
  if (pc >= size_) return nullptr;
  if (checked_[pc] == kUnchecked) {
    // The switch is read once per loop head and run, so a run never mixes both ways.
    if (batchTally()) {
      loops_[pc] = plan(pc);
      if (!loops_[pc]) loops_[pc] = planDescent(code_, size_, pc, [this](std::size_t head) { return plan(head); });
    }
    checked_[pc] = loops_[pc] ? kBatched : kPlain;
  }
  return loops_[pc].get();
}

std::unique_ptr<TBatchLoop> TBatchTally::plan(std::size_t pc) const {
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
  // Recodes reset and not yet computed, and computed and not yet finalized.
  std::vector<TVorDefineRecodeImpl*> pending;
  std::vector<TBatchRecode> computed;
  for (std::size_t p = pc + 3; p + 1 < size_; p += 2) {
    const std::int64_t op = code_[p];
    const std::int64_t operand = code_[p + 1];
    if (op == JMP) {
      if (operand != static_cast<std::int64_t>(pc) || (tables.empty() && counts.empty() && sums.empty()) ||
          !pending.empty() || !computed.empty() || !pendingExpressions.empty()) {
        return nullptr;
      }
      // A parent's COUNT or SUM changes in the body: no table may hold it still.
      for (const TBatchTable& table : tables) {
        for (const TBatchTable::Dimension& dimension : table.dimensions) {
          for (TVorDefineCountImpl* count : counts) {
            if (dimension.fixed == static_cast<TVorVariableInternal*>(count)) return nullptr;
          }
          for (const TBatchSum& sum : sums) {
            if (dimension.fixed == static_cast<TVorVariableInternal*>(sum.define())) return nullptr;
          }
        }
      }
      // Nor may an expression read it once per batch.
      for (const TBatchExpression& expression : expressions) {
        for (const TVorVariableInternal* input : expression.enclosingInputs()) {
          const auto changes = [input](const TVorVariable* define) {
            return static_cast<const TVorVariable*>(input) == define;
          };
          if (std::any_of(counts.begin(), counts.end(), changes) ||
              std::any_of(sums.begin(), sums.end(),
                          [&changes](const TBatchSum& sum) { return changes(sum.define()); })) {
            return nullptr;
          }
        }
      }
      return std::make_unique<TBatchLoop>(entity, std::move(columns), std::move(tables), std::move(counts),
                                          std::move(recodes), std::move(sums), std::move(expressions));
    }
    if (op == RESET_DEFINE) {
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
    if (op == READ_VAR) {
      auto column = batchColumnOf(object<TVorVariable>(operand));
      if (!column) return nullptr;
      // A column read twice per record would need its values twice.
      for (const TBatchColumn& c : columns) {
        if (c.variable == column->variable) return nullptr;
      }
      columns.push_back(*column);
    } else if (op == TAB_EXTENDED) {
      auto table = tableOf(object<TVorDistribution>(operand), columns, recodes, expressions, entity);
      if (!table) return nullptr;
      tables.push_back(std::move(*table));
    } else {
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace vor
