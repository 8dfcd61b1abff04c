#include "foundation/worker_pool.h"

#include <algorithm>
#include <mutex>

#include "vorengine/config.h"

namespace vor {

namespace {
std::mutex poolMutex;
std::shared_ptr<col::WorkerPool> pool;
}  // namespace

std::shared_ptr<col::WorkerPool> workerPool() {
  const std::lock_guard lock(poolMutex);
  if (!pool) {
    const auto configuration = config();
    const int threads = configuration ? std::max(1, configuration->threads()) : 1;
    pool = std::make_shared<col::WorkerPool>(static_cast<std::size_t>(threads));
  }
  return pool;
}

bool stopWorkerPool() {
  std::shared_ptr<col::WorkerPool> stopped;
  {
    const std::lock_guard lock(poolMutex);
    stopped.swap(pool);
  }
  return stopped != nullptr;
}

}  // namespace vor
