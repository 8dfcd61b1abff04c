#include "output/collected_values.h"

#include "foundation/worker_pool.h"
#include "output/value_order.h"

void TVorCollectedValues::clear() {
  values_ = {};
  pairs_ = {};
}

void TVorCollectedValues::addPair(double value, double weight) {
  if (pairs_.empty()) {
    pairs_.reserve(values_.size() + 1);
    for (const double kept : values_) pairs_.emplace_back(kept, weight_);
    values_ = {};
  }
  pairs_.emplace_back(value, weight);
}

void TVorCollectedValues::sort() {
  // With the pool's threads, as a statistics table reads its values once the run is over; a short
  // list is not worth starting them.
  const std::size_t size = pairs_.empty() ? values_.size() : pairs_.size();
  const std::size_t threads = vor::sortThreads(size);
  if (threads <= 1) {
    if (pairs_.empty()) vor::stableSortByValue(values_);
    else vor::stableSortByValue(pairs_);
    return;
  }
  const std::shared_ptr<vor::col::WorkerPool> pool = vor::workerPool();
  if (pairs_.empty()) vor::stableSortByValue(values_, *pool, threads);
  else vor::stableSortByValue(pairs_, *pool, threads);
}
