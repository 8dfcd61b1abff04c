/*
 * Delivers SIGINT and SIGTERM to registered callbacks on an ordinary thread. The first
 * registration blocks both signals and starts that thread; removing the last handler stops it and
 * unblocks them. Register before starting other threads, since they inherit the blocked mask; a
 * signal reaching a thread that does not block it takes its default action and ends the process.
 */
#include "ctrl_c.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Entry {
  std::uint32_t id;
  TCtrlCHandler handler;
};

std::mutex handlersMutex;
std::vector<Entry> handlers;
std::uint32_t nextId = 1;
std::thread waiter;
// Atomic because the waiter reads it without holding handlersMutex.
std::atomic<bool> waiterStopping{false};

sigset_t ctrlSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

// The dispatch of one event, outside any signal handler: callbacks may log and lock.
void consoleCtrlHandler(TCtrlEvent event) {
  // The lock is held while callbacks run, so a callback must not add or remove handlers. They run
  // in registration order until one answers true.
  std::lock_guard lock(handlersMutex);
  for (const Entry& entry : handlers) {
    if (entry.handler(event)) return;
  }
}

void waitForSignals() {
  const sigset_t set = ctrlSignals();
  for (;;) {
    siginfo_t info;
    // A failed wait answers -1, which matches neither signal, and the loop waits again.
    const int signal = sigwaitinfo(&set, &info);
    if (waiterStopping) return;
    if (signal == SIGINT || signal == SIGTERM) consoleCtrlHandler(TCtrlEvent::ctrlC);
  }
}

}  // namespace

std::uint32_t addCtrlCHandler(TCtrlCHandler handler) {
  std::lock_guard lock(handlersMutex);
  if (handlers.empty()) {
    const sigset_t set = ctrlSignals();
    // Blocked before the thread starts so that it inherits the mask, which sigwaitinfo needs. Ids
    // start at 1, which leaves 0 to report failure.
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) return 0;
    try {
      waiterStopping = false;
      waiter = std::thread(waitForSignals);
    } catch (const std::system_error&) {
      pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
      return 0;
    }
  }
  const std::uint32_t id = nextId++;
  handlers.push_back({id, std::move(handler)});
  return id;
}

void removeCtrlCHandler(std::uint32_t id) {
  std::thread finished;
  {
    std::lock_guard lock(handlersMutex);
    const auto before = handlers.size();
    std::erase_if(handlers, [id](const Entry& entry) { return entry.id == id; });
    if (handlers.size() == before || !handlers.empty()) return;
    // Wake the waiting thread with a signal meant only for it; it sees the flag and ends.
    waiterStopping = true;
    pthread_kill(waiter.native_handle(), SIGTERM);
    finished = std::move(waiter);
  }
  // Joined after the lock is released: the waiter may be about to take the same mutex for a
  // dispatch and could otherwise never end.
  finished.join();
  const sigset_t set = ctrlSignals();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}
