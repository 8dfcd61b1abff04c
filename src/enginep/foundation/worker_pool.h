#pragma once

#include <memory>

#include "columnar/worker_pool.h"

namespace vor {

// The engine's one worker pool, started at its first use with TVorConfig::threads() workers (one
// without a configuration) and stopped by vor::destroy. Holders keep it alive past that. Stopping
// answers whether a pool had been started.
std::shared_ptr<col::WorkerPool> workerPool();
// The number of workers the pool has, or is to start with: asking starts nothing, so that work too
// small for the workers can be told from the rest without the cost of their threads.
std::size_t workerThreads();
bool stopWorkerPool();

}  // namespace vor
