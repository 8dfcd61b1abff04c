#include "columnar/worker_pool.h"

#include <algorithm>
#include <chrono>

namespace vor::col {

namespace {
// The pool whose worker runs on this thread; null on every other thread.
thread_local const WorkerPool* currentPool = nullptr;
// How long a worker out of tasks stays awake looking for the next one.
constexpr std::chrono::microseconds kAwake{50};
// How long the one worker that watches for tasks stays on the watch, and how often it looks. A
// thread that hands tasks over one by one, milliseconds apart (the database writers' batches, the
// parts of a file to split), then finds a worker on the watch: waking a sleeping one costs it a
// system call that can take a tenth of a millisecond on a virtual machine. The watcher naps between
// looks rather than spinning, and wakes itself.
constexpr std::chrono::microseconds kWatch{3000};
constexpr std::chrono::microseconds kWatchNap{50};
}  // namespace

WorkerPool::WorkerPool(std::size_t threads) : size_(std::max<std::size_t>(1, threads)) {
  if (size_ == 1) return;
  workers_.reserve(size_);
  try {
    for (std::size_t i = 0; i < size_; ++i) workers_.emplace_back([this] { work(); });
  } catch (...) {
    // The system refused a thread: those started are stopped and joined, since a running thread
    // left to its destructor ends the process, and the failure goes to the caller.
    stop();
    throw;
  }
}

WorkerPool::~WorkerPool() { stop(); }

void WorkerPool::stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_.store(true);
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
  {
    const std::lock_guard lock(mutex_);
    jobs_.push(std::move(job));
    queued_.store(jobs_.size(), std::memory_order_seq_cst);
  }
  // A worker that stops looking takes the lock before it sleeps, and so finds this task; taking it,
  // it wakes another for any left behind.
  wakeIfNobodyLooks();
}

// Only with nobody looking, and no worker woken already on its way, is a sleeping one woken.
void WorkerPool::wakeIfNobodyLooks() {
  if (looking_.load(std::memory_order_seq_cst) == 0 && !waking_.exchange(true, std::memory_order_seq_cst)) {
    wake_.notify_one();
  }
}

// Queued tasks still run when the pool stops, so that no future is left without its result.
void WorkerPool::work() {
  currentPool = this;
  const auto look = [this](std::chrono::microseconds awake, std::chrono::microseconds nap) {
    const auto until = std::chrono::steady_clock::now() + awake;
    while (queued_.load(std::memory_order_seq_cst) == 0 && !stopping_.load(std::memory_order_relaxed) &&
           std::chrono::steady_clock::now() < until) {
      if (nap.count() > 0) {
        std::this_thread::sleep_for(nap);
      } else {
        std::this_thread::yield();
      }
    }
  };
  for (;;) {
    // Awake a while for the next task before sleeping: waking a thread takes longer than that on
    // a busy machine. One of the workers out of tasks watches on for longer.
    looking_.fetch_add(1, std::memory_order_seq_cst);
    look(kAwake, {});
    if (queued_.load(std::memory_order_seq_cst) == 0 && !watching_.exchange(true, std::memory_order_seq_cst)) {
      look(kWatch, kWatchNap);
      watching_.store(false, std::memory_order_seq_cst);
    }
    looking_.fetch_sub(1, std::memory_order_seq_cst);
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      if (jobs_.empty()) {
        if (stopping_) return;
        // A wake meant for a worker that has not slept yet would be lost: whoever queues next
        // wakes one. Woken, a worker looks again.
        waking_.store(false, std::memory_order_seq_cst);
        wake_.wait(lock);
        waking_.store(false, std::memory_order_seq_cst);
        continue;
      }
      job = std::move(jobs_.front());
      jobs_.pop();
      queued_.store(jobs_.size(), std::memory_order_seq_cst);
    }
    // With nobody looking any more, a sleeping worker is woken from here to look (and to take the
    // tasks left behind), so that the next task handed over finds one awake.
    wakeIfNobodyLooks();
    job();
  }
}

}  // namespace vor::col
