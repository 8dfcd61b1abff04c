#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace vor::col {

// A fixed set of worker threads running tasks in submission order. A pool of one thread starts
// none: its tasks run inline, so that one thread is exactly the serial program. A task submitted
// from one of the pool's own workers also runs inline, so that a worker never waits for a task
// queued behind itself. A worker out of tasks looks for the next one for a few tens of
// microseconds before it sleeps, and one of them for a few milliseconds: tasks handed over one
// after the other then find a worker awake, and the thread submitting them does not pay for waking
// a sleeping one each time. A worker taking a task wakes another for those left behind.
class WorkerPool {
 public:
  // Throws std::system_error, with no thread left running, when the system refuses a thread.
  explicit WorkerPool(std::size_t threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  std::size_t size() const { return size_; }

  // The result (or the exception) of the task comes back through the future.
  template <typename F>
  auto submit(F task) -> std::future<decltype(task())> {
    using R = decltype(task());
    auto packaged = std::make_shared<std::packaged_task<R()>>(std::move(task));
    std::future<R> result = packaged->get_future();
    if (workers_.empty() || onWorker()) {
      (*packaged)();
    } else {
      enqueue([packaged] { (*packaged)(); });
    }
    return result;
  }
  // A task whose end nobody waits for, without a future: queued even from one of the pool's own
  // workers (no worker waits for it there); run inline only by a pool of one thread.
  void post(std::function<void()> task);
  // The same task posted copies times at once, waking the sleeping workers it needs together
  // rather than one call each.
  void post(const std::function<void()>& task, std::size_t copies);

 private:
  bool onWorker() const;
  void stop();
  void enqueue(std::function<void()> job);
  void wakeIfNobodyLooks();
  void work();

  std::size_t size_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::queue<std::function<void()>> jobs_;
  // The tasks queued, read without the lock by the workers looking for one, and those workers:
  // a task that one of them takes wakes no sleeping one.
  std::atomic<std::size_t> queued_{0};
  std::atomic<std::size_t> looking_{0};
  // One worker out of tasks watches for the next one longer than the others.
  std::atomic<bool> watching_{false};
  // A sleeping worker was woken and has not taken a task yet: it takes those queued meanwhile.
  std::atomic<bool> waking_{false};
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> workers_;
};

}  // namespace vor::col
