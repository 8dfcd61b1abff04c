/*
 * Sends real signals to the test's own process and checks that the registered callbacks run in
 * order of registration until one returns true. The signals stay blocked in the calling thread
 * while a callback is registered.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "ctrl_c.h"

namespace {

bool blockedHere(int signal) {
  sigset_t current;
  // With a null set the mask is left unchanged and only read out.
  pthread_sigmask(SIG_BLOCK, nullptr, &current);
  return sigismember(&current, signal) == 1;
}

}  // namespace

TEST(CtrlC, SignalsReachTheCallbacksInOrderUntilOneHandlesThem) {
  std::mutex mutex;
  std::vector<int> calls;
  auto record = [&](int which, bool handled) {
    // The parameters are captured by value because they are gone when the callback runs; mutex and
    // calls outlive it.
    return [&, which, handled](TCtrlEvent event) {
      std::lock_guard lock(mutex);
      // Another event would be stored as a negative number, so the expected lists also prove that
      // SIGTERM arrives as ctrlC.
      calls.push_back(event == TCtrlEvent::ctrlC ? which : -which);
      return handled;
    };
  };
  const std::uint32_t first = addCtrlCHandler(record(1, false));
  const std::uint32_t second = addCtrlCHandler(record(2, true));
  const std::uint32_t third = addCtrlCHandler(record(3, true));
  ASSERT_NE(first, 0U);
  EXPECT_GT(second, first);
  EXPECT_GT(third, second);
  EXPECT_TRUE(blockedHere(SIGINT));
  EXPECT_TRUE(blockedHere(SIGTERM));

  auto waitForCalls = [&](std::size_t count) {
    // Gives up after about 5 seconds without failing; the comparison that follows then reports the
    // missing calls.
    for (int i = 0; i < 500; ++i) {
      {
        std::lock_guard lock(mutex);
        if (calls.size() >= count) return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  for (int signal : {SIGINT, SIGTERM}) {
    kill(getpid(), signal);
    waitForCalls(calls.size() + 2);
  }
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
    calls.clear();
  }

  removeCtrlCHandler(second);
  kill(getpid(), SIGINT);
  waitForCalls(2);
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  }

  // Removing the last one ends the waiting thread and gives the signals back to the system.
  removeCtrlCHandler(first);
  EXPECT_TRUE(blockedHere(SIGINT));
  removeCtrlCHandler(third);
  EXPECT_FALSE(blockedHere(SIGINT));
  EXPECT_FALSE(blockedHere(SIGTERM));

  // A new registration starts over.
  const std::uint32_t again = addCtrlCHandler(record(4, true));
  EXPECT_GT(again, third);
  removeCtrlCHandler(again);
}
