#include "output/kept_medians.h"

#include <algorithm>
#include <vector>

#include "foundation/worker_pool.h"
#include "output/cell_counters.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "output/pool_tasks.h"
#include "output/value_order.h"

namespace vor {

void settleKeptMedians(TVorDistribution& tree) {
  TVorOutputInternal* output = tree.output();
  if (output == nullptr || output->method() != TABLE_METHOD_MEDIAN) return;
  // The totals find their cells' values here, before the threads read them.
  tree.resolveTotals();
  std::vector<TVorOperationState*> pending;
  tree.forEachCell([&pending](const TVorCellKey&, TVorCntSum* cell, bool) {
    TVorOperationState* state = operationState(cell);
    if (state != nullptr && state->keepValues && keptMedianPending(*state)) pending.push_back(state);
  });
  std::size_t largest = 0;
  std::size_t kept = 0;
  for (const TVorOperationState* state : pending) {
    largest = std::max(largest, keptSize(*state));
    kept += keptSize(*state);
  }
  // So few values are sorted sooner on this thread, as they are read, than the threads start.
  const std::size_t threads = sortThreads(kept);
  if (threads <= 1) return;
  const std::shared_ptr<col::WorkerPool> pool = workerPool();
  // A cell of more than a thread's share of the largest goes alone, with the threads of its own
  // sort; the others go a thread each, so that those sorted at once hold no more than the largest.
  const auto alone = [&](const TVorOperationState* state) {
    const std::size_t size = keptSize(*state);
    return sortThreads(size) > 1 && size * threads > largest;
  };
  // The cells going alone take their pending pairs beside the others (a copy, one thread each),
  // first, as they are the longest.
  std::vector<TVorOperationState*> taking;
  std::vector<TVorOperationState*> side;
  for (TVorOperationState* state : pending) {
    if (!alone(state)) side.push_back(state);
    else if (!state->pendingPairs.empty()) taking.push_back(state);
  }
  runTasks(*pool, threads, taking.size() + side.size(), [&](std::size_t k) {
    if (k < taking.size()) taking[k]->takePendingPairs();
    else keptMedian(*side[k - taking.size()]);
  });
  for (TVorOperationState* state : pending) {
    if (alone(state)) keptMedian(*state, pool.get());
  }
}

}  // namespace vor
