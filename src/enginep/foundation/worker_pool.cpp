#include "foundation/worker_pool.h"

#include <pthread.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <system_error>

#include "foundation/messages.h"
#include "vorengine/config.h"

namespace vor {

namespace {
constexpr int kThreadsCannotStart = 146;  // SE_1046
std::mutex poolMutex;
std::shared_ptr<col::WorkerPool> pool;

// A child of fork() has none of the pool's threads: it forgets the pool without stopping it (there
// is nothing to join) and starts its own at its first parallel work. The lock may have been held by
// a thread that the child does not have, so it starts afresh too.
void forgetPoolInChild() {
  new (&poolMutex) std::mutex;
  new std::shared_ptr<col::WorkerPool>(std::move(pool));
}

int configuredThreads() {
  const auto configuration = config();
  return configuration ? std::max(1, configuration->threads()) : 1;
}
}  // namespace

std::shared_ptr<col::WorkerPool> workerPool() {
  static const int forkHandler = pthread_atfork(nullptr, nullptr, forgetPoolInChild);
  (void)forkHandler;
  const std::lock_guard lock(poolMutex);
  if (!pool) {
    const int threads = configuredThreads();
    try {
      pool = std::make_shared<col::WorkerPool>(static_cast<std::size_t>(threads));
    } catch (const std::system_error& e) {
      // The host's task limit, or threads the system has no room for: the work cannot start.
      throw errorException(kThreadsCannotStart, threads, e.code().message());
    }
  }
  return pool;
}

std::size_t workerThreads() {
  const std::lock_guard lock(poolMutex);
  return pool ? pool->size() : static_cast<std::size_t>(configuredThreads());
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
