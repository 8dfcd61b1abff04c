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
#include "vm/batch_loop.h"
#include "vm/instructions.h"

namespace vor {

namespace {

std::atomic<bool> batchTallyOn{true};
std::atomic<std::int64_t> batchedTotal{0};

template <typename T>
T* object(std::int64_t word) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(word));
}

// The column of a READ_VAR operand when it is a typed column of the container storage.
std::optional<TBatchColumn> columnOf(TVorVariable* v) {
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

// The table of a TAB_EXTENDED operand when every record adds one to a plain counter along keys
// read as integers from columns already read in this record.
std::optional<TBatchTable> tableOf(TVorDistribution* tree, const std::vector<TBatchColumn>& columns) {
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
    // Levels below the first read by their variable's type: integers only.
    if (variable == nullptr || variable->type() == VAR_TYPE_REAL || variable->type() == VAR_TYPE_STRING) {
      return std::nullopt;
    }
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [variable](const TBatchColumn& c) { return c.variable == variable; });
    if (it == columns.end() || it->real != nullptr) return std::nullopt;
    table.dimensions.push_back(static_cast<std::size_t>(it - columns.begin()));
  }
  return table;
}

}  // namespace

void setBatchTally(bool enabled) { batchTallyOn.store(enabled, std::memory_order_relaxed); }
bool batchTally() { return batchTallyOn.load(std::memory_order_relaxed); }
std::int64_t batchedRecords() { return batchedTotal.load(std::memory_order_relaxed); }

TBatchTally::TBatchTally(const std::int64_t* code, std::size_t size)
    : code_(code), size_(size), loops_(size), checked_(size, 0) {}

TBatchTally::~TBatchTally() = default;

void TBatchTally::run(std::size_t pc, std::int64_t& counter, std::int64_t threshold) {
  if (threshold <= counter) return;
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
  if (checked_[pc] == 0) {
    // The switch is read once per loop head and run, so a run never mixes both ways.
    if (batchTally()) loops_[pc] = plan(pc);
    checked_[pc] = 1;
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
  for (std::size_t p = pc + 3; p + 1 < size_; p += 2) {
    const std::int64_t op = code_[p];
    const std::int64_t operand = code_[p + 1];
    if (op == JMP) {
      if (operand != static_cast<std::int64_t>(pc) || (tables.empty() && counts.empty())) return nullptr;
      return std::make_unique<TBatchLoop>(entity, std::move(columns), std::move(tables), std::move(counts));
    }
    if (op == COMPUTE_DEFINE) {
      // A COUNT of this entity's records for a parent reads nothing of the record; one weighted
      // by a variable reads that variable's value in each record, so it runs record by record.
      auto* define = object<TVorVariable>(operand);
      if (define == nullptr || typeid(*define) != typeid(TVorDefineCountImpl)) return nullptr;
      auto* count = dynamic_cast<TVorDefineCountImpl*>(define);
      if (count->weight.has_value() && !std::holds_alternative<double>(*count->weight)) return nullptr;
      counts.push_back(count);
      continue;
    }
    if (op == READ_VAR) {
      auto column = columnOf(object<TVorVariable>(operand));
      if (!column) return nullptr;
      // A column read twice per record would need its values twice.
      for (const TBatchColumn& c : columns) {
        if (c.variable == column->variable) return nullptr;
      }
      columns.push_back(*column);
    } else if (op == TAB_EXTENDED) {
      auto table = tableOf(object<TVorDistribution>(operand), columns);
      if (!table) return nullptr;
      tables.push_back(std::move(*table));
    } else {
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace vor
