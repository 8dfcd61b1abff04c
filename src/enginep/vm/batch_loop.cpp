#include "vm/batch_loop.h"

#include <algorithm>

#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vm/aggregate_kinds.h"

namespace vor {

TBatchLoop::TBatchLoop(TVorEntityInternalVbfx* entity, std::vector<TBatchColumn> columns,
                       std::vector<TBatchTable> tables, std::vector<TVorDefineCountImpl*> counts)
    : entity_(entity),
      columns_(std::move(columns)),
      tables_(std::move(tables)),
      counts_(std::move(counts)),
      keys_(columns_.size()) {
  for (const TBatchTable& table : tables_) {
    std::vector<TBatchKeys*> keys;
    for (const std::size_t column : table.dimensions) {
      if (!keys_.at(column)) keys_[column] = std::make_unique<TBatchKeys>();
      keys.push_back(keys_[column].get());
    }
    tableKeys_.push_back(std::move(keys));
  }
}

TBatchLoop::~TBatchLoop() = default;

std::int64_t TBatchLoop::step(std::int64_t limit) {
  std::int64_t n = std::min({limit, entity_->recordsLeft(), TBatchKeys::kChunk});
  if (n <= 0) return 0;
  // Every column's window first: the batch ends where the shortest buffer does.
  for (const TBatchColumn& column : columns_) {
    if (column.integer != nullptr) n = std::min(n, column.integer->window().count);
    else if (column.boolean != nullptr) n = std::min(n, column.boolean->window().count);
    else n = std::min(n, column.real->window().count);
  }
  for (std::size_t c = 0; c < columns_.size(); ++c) {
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
  for (std::size_t t = 0; t < tables_.size(); ++t) tallyBatch(tables_[t].tree, tableKeys_[t], n, cells_);
  // Once per record as the machine would, without its dispatch: the sum stays the same sum.
  for (TVorDefineCountImpl* count : counts_) {
    for (std::int64_t k = 0; k < n; ++k) count->TVorDefineCountImpl::computeDefine();
  }
  for (auto& keys : keys_) {
    if (keys) keys->forget();
  }
  for (const TBatchColumn& column : columns_) {
    if (column.integer != nullptr) column.integer->advance(n);
    else if (column.boolean != nullptr) column.boolean->advance(n);
    else column.real->advance(n);
  }
  entity_->advance(n);
  return n;
}

}  // namespace vor
