// The worker pool: results and exceptions come back to the caller, a pool of one starts no
// thread, and a task waiting on a task it submitted never deadlocks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "columnar/worker_pool.h"
#include "foundation/worker_pool.h"
#include "threads_config.h"
#include "vorengine/engine.h"
#include "vorengine/exception.h"

namespace {

using vor::col::WorkerPool;

TEST(WorkerPool, ResultsExceptionsAndNestedWaits) {
  for (std::size_t threads : {1u, 2u, 3u, 16u}) {
    SCOPED_TRACE(threads);
    WorkerPool pool(threads);
    EXPECT_EQ(pool.size(), threads);

    std::vector<std::future<int>> squares;
    for (int i = 0; i < 200; ++i) squares.push_back(pool.submit([i] { return i * i; }));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(squares[static_cast<std::size_t>(i)].get(), i * i);

    auto failing = pool.submit([]() -> int { throw std::runtime_error("task failed"); });
    EXPECT_THROW(
        try { failing.get(); } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "task failed");
          throw;
        },
        std::runtime_error);

    // Every worker waits on a task of its own: they run inline instead of queueing behind.
    std::vector<std::future<int>> outer;
    for (std::size_t i = 0; i < threads * 2; ++i) {
      outer.push_back(pool.submit([&pool, i] { return pool.submit([i] { return static_cast<int>(i) + 1; }).get(); }));
    }
    for (std::size_t i = 0; i < outer.size(); ++i) EXPECT_EQ(outer[i].get(), static_cast<int>(i) + 1);
  }
}

TEST(WorkerPool, OneThreadRunsOnTheCaller) {
  WorkerPool pool(1);
  EXPECT_EQ(pool.submit([] { return std::this_thread::get_id(); }).get(), std::this_thread::get_id());
  EXPECT_EQ(WorkerPool(0).size(), 1u);
}

// A task posted without a future is queued even from a worker, so that a worker may hand work
// to another and go on: the poster waits here for what it posted, which another worker runs.
// Tasks posted one after the other, each from the one before, all run; a pool of one runs them
// on the caller.
TEST(WorkerPool, PostedTasksRunOnOtherWorkersEvenFromAWorker) {
  {
    WorkerPool pool(2);
    std::thread::id poster, posted;
    pool.submit([&] {
           poster = std::this_thread::get_id();
           std::promise<void> ran;
           pool.post([&] {
             posted = std::this_thread::get_id();
             ran.set_value();
           });
           ran.get_future().wait();
         })
        .get();
    EXPECT_NE(poster, posted);
  }
  for (std::size_t threads : {1u, 3u, 16u}) {
    SCOPED_TRACE(threads);
    WorkerPool pool(threads);
    std::atomic<int> ran{0};
    std::promise<void> last;
    std::function<void(int)> chain = [&](int left) {
      ++ran;
      if (left == 0) return last.set_value();
      pool.post([&chain, left] { chain(left - 1); });
    };
    pool.post([&chain] { chain(99); });
    last.get_future().wait();
    EXPECT_EQ(ran.load(), 100);
  }
}

// A task posted as many copies at once as the pool has workers wakes all the sleeping ones: each
// copy waits until every copy has started, which only workers of their own can do. So do the
// copies one worker posts of the task it runs itself, for the others. A pool of one runs the
// copies on the caller, and no copy posts nothing.
TEST(WorkerPool, CopiesPostedAtOnceRunOnAWorkerEach) {
  for (const bool fromWorker : {false, true}) {
    for (std::size_t threads : {2u, 3u, 16u}) {
      SCOPED_TRACE(::testing::Message() << threads << (fromWorker ? " threads, from a worker" : " threads"));
      WorkerPool pool(threads);
      // Long enough for every worker to stop looking for a task and sleep.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::atomic<std::size_t> started{0};
      std::atomic<std::size_t> finished{0};
      std::promise<void> all;
      const std::function<void()> task = [&] {
        ++started;
        while (started.load() < threads) std::this_thread::yield();
        if (++finished == threads) all.set_value();
      };
      if (fromWorker) {
        pool.post([&pool, task, threads] {
          pool.post(task, threads - 1);
          task();
        });
      } else {
        pool.post(task, threads);
      }
      all.get_future().wait();
      EXPECT_EQ(finished.load(), threads);
    }
  }
  WorkerPool one(1);
  std::vector<std::thread::id> ran;
  one.post([&ran] { ran.push_back(std::this_thread::get_id()); }, 3);
  one.post([&ran] { ran.push_back(std::this_thread::get_id()); }, 0);
  EXPECT_EQ(ran, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

// Tasks handed over in bursts of one to many, from the caller and from a worker, with pauses
// between them shorter and longer than a worker stays awake: every task runs, found awake or
// woken, while the workers are busy, looking or asleep. A task left queued stops the run instead
// of hanging it.
TEST(WorkerPool, NoTaskWaitsForAWakeThatNeverComes) {
  for (std::size_t threads : {2u, 3u, 16u}) {
    SCOPED_TRACE(threads);
    WorkerPool pool(threads);
    std::minstd_rand random(static_cast<unsigned>(threads));
    for (int round = 0; round < 150; ++round) {
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 4500));
      const std::size_t burst = 1 + random() % (2 * threads + 2);
      const bool fromWorker = random() % 3 == 0;
      std::vector<std::future<void>> done;
      std::mutex doneMutex;
      const auto handOver = [&] {
        for (std::size_t i = 0; i < burst; ++i) {
          const auto work = std::chrono::microseconds(random() % 300);
          auto ran = std::make_shared<std::promise<void>>();
          {
            const std::lock_guard lock(doneMutex);
            done.push_back(ran->get_future());
          }
          pool.post([ran, work] {
            const auto until = std::chrono::steady_clock::now() + work;
            while (std::chrono::steady_clock::now() < until) {
            }
            ran->set_value();
          });
        }
      };
      // Tasks still queued point into this frame: a wait that never ends stops the whole run.
      const auto ends = [round](std::future<void>& ran) {
        if (ran.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
        ADD_FAILURE() << "a task queued in round " << round << " never ran";
        std::abort();
      };
      if (fromWorker) {
        auto handed = pool.submit(handOver);
        ends(handed);
      } else {
        handOver();
      }
      for (auto& ran : done) ends(ran);
    }
  }
}

TEST(WorkerPool, StoppingRunsWhatIsQueued) {
  std::atomic<int> ran{0};
  std::vector<std::future<void>> done;
  {
    WorkerPool pool(3);
    for (int i = 0; i < 100; ++i) done.push_back(pool.submit([&ran] { ++ran; }));
  }
  EXPECT_EQ(ran.load(), 100);
  for (auto& d : done) EXPECT_NO_THROW(d.get());
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Bounds this process's address space to what it uses and room for two more thread stacks, so
// that the third thread a pool starts is refused by the system: the machine's own limits are never
// approached. (The sanitizers keep their shadow memory in that space: they cannot run so bounded.)
void leaveRoomForTwoThreads() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  pthread_attr_t attributes;
  std::size_t stack = 0;
  if (pthread_getattr_default_np(&attributes) != 0 || pthread_attr_getstacksize(&attributes, &stack) != 0) {
    std::_Exit(10);
  }
  pthread_attr_destroy(&attributes);
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = pages * page + 2 * (stack + 2 * page) + stack / 2;
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(11);
}

// A pool that the system refuses a thread reports it, having stopped and joined the threads it had
// started: the process goes on (a thread left running to its destructor would end it). The engine
// tells it with its own message. Each case runs in a child process of its own.
TEST(WorkerPoolDeathTest, AThreadTheSystemRefusesIsAnErrorNotTheEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        leaveRoomForTwoThreads();
        try {
          WorkerPool pool(64);
        } catch (const std::system_error&) {
          std::_Exit(3);
        }
        std::_Exit(0);
      },
      testing::ExitedWithCode(3), "");
  EXPECT_EXIT(
      {
        vor::init(std::make_shared<vortest::ThreadsConfig>(64));
        leaveRoomForTwoThreads();
        try {
          vor::workerPool();
        } catch (const vor::exception& e) {
          const std::string text = e.what();
          std::_Exit(text.rfind("the engine could not start its 64 worker threads: ", 0) == 0 ? 4 : 5);
        }
        std::_Exit(0);
      },
      testing::ExitedWithCode(4), "");
}
#endif

}  // namespace
