#include "columnar/worker_pool.h"

#include <algorithm>

namespace vor::col {

namespace {
// The pool whose worker runs on this thread; null on every other thread.
thread_local const WorkerPool* currentPool = nullptr;
}  // namespace

WorkerPool::WorkerPool(std::size_t threads) : size_(std::max<std::size_t>(1, threads)) {
  if (size_ == 1) return;
  workers_.reserve(size_);
  for (std::size_t i = 0; i < size_; ++i) workers_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& worker : workers_) worker.join();
}

bool WorkerPool::onWorker() const { return currentPool == this; }

void WorkerPool::enqueue(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push(std::move(job));
  }
  wake_.notify_one();
}

// Queued tasks still run when the pool stops, so that no future is left without its result.
void WorkerPool::work() {
  currentPool = this;
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop();
    }
    job();
  }
}

}  // namespace vor::col
