#include "columnar/worker_pool.h"

#include <algorithm>
#include <chrono>

namespace vor::col {

namespace {
// The pool whose worker runs on this thread; null on every other thread.
thread_local const WorkerPool* currentPool = nullptr;
// How long a worker out of tasks stays awake looking for the next one.
constexpr std::chrono::microseconds kAwake{50};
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

void WorkerPool::post(std::function<void()> task) {
  if (workers_.empty()) {
    task();
  } else {
    enqueue(std::move(task));
  }
}

void WorkerPool::post(const std::function<void()>& task, std::size_t copies) {
  if (workers_.empty()) {
    for (std::size_t c = 0; c < copies; ++c) task();
    return;
  }
  if (copies == 0) return;
  std::size_t queued = 0;
  {
    const std::lock_guard lock(mutex_);
    for (std::size_t c = 0; c < copies; ++c) jobs_.push(task);
    queued = jobs_.size();
    queued_.store(queued, std::memory_order_seq_cst);
  }
  const std::size_t looking = looking_.load(std::memory_order_seq_cst);
  if (queued <= looking) return;
  if (queued - looking > 1) wake_.notify_all();
  else wake_.notify_one();
}

void WorkerPool::enqueue(std::function<void()> job) {
  std::size_t queued = 0;
  {
    const std::lock_guard lock(mutex_);
    jobs_.push(std::move(job));
    queued = jobs_.size();
    queued_.store(queued, std::memory_order_seq_cst);
  }
  // A worker that stops looking takes the lock before it sleeps, and so finds this task.
  if (queued > looking_.load(std::memory_order_seq_cst)) wake_.notify_one();
}

// Queued tasks still run when the pool stops, so that no future is left without its result.
void WorkerPool::work() {
  currentPool = this;
  for (;;) {
    // Awake a while for the next task before sleeping: waking a thread takes longer than that on
    // a busy machine.
    looking_.fetch_add(1, std::memory_order_seq_cst);
    const auto until = std::chrono::steady_clock::now() + kAwake;
    while (queued_.load(std::memory_order_seq_cst) == 0 && std::chrono::steady_clock::now() < until) {
      std::this_thread::yield();
    }
    looking_.fetch_sub(1, std::memory_order_seq_cst);
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop();
      queued_.store(jobs_.size(), std::memory_order_seq_cst);
    }
    job();
  }
}

}  // namespace vor::col
