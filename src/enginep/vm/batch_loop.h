#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vm/batch_keys.h"

class TVorDefineCountImpl;
class TVorDistribution;
class TVorEntityInternalVbfx;
class TVorVariableInternal;
template <typename T>
class TVorVariableVbfx;

namespace vor {

// A typed column read once per record in a loop body; exactly one of the three is set.
struct TBatchColumn {
  TVorVariableInternal* variable = nullptr;
  TVorVariableVbfx<std::int64_t>* integer = nullptr;
  TVorVariableVbfx<bool>* boolean = nullptr;
  TVorVariableVbfx<double>* real = nullptr;
};

// A table tallied in a loop body: its cell tree and, per dimension, the index of its column.
struct TBatchTable {
  TVorDistribution* tree = nullptr;
  std::vector<std::size_t> dimensions;
};

// A record loop run a batch at a time over the decoded buffers of its columns: the keys of each
// keyed column once per batch, then each table's batch and each COUNT define's records, then every
// column and the entity stepped past the batch.
class TBatchLoop {
 public:
  TBatchLoop(TVorEntityInternalVbfx* entity, std::vector<TBatchColumn> columns, std::vector<TBatchTable> tables,
             std::vector<TVorDefineCountImpl*> counts = {});
  ~TBatchLoop();
  TBatchLoop(const TBatchLoop&) = delete;
  TBatchLoop& operator=(const TBatchLoop&) = delete;

  // Runs at most `limit` records (fewer when the range or a column's buffer ends first) and
  // answers how many; the entity and every column then stand on the last of them.
  std::int64_t step(std::int64_t limit);

 private:
  TVorEntityInternalVbfx* entity_;
  std::vector<TBatchColumn> columns_;
  std::vector<TBatchTable> tables_;
  // COUNT defines of a parent computed once per record; they read nothing of the record.
  std::vector<TVorDefineCountImpl*> counts_;
  std::vector<std::unique_ptr<TBatchKeys>> keys_;  // per column; null for a column no table keys on
  std::vector<std::vector<TBatchKeys*>> tableKeys_;
  std::vector<std::uint32_t> cells_;
};

}  // namespace vor
