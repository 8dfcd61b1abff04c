#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <future>
#include <vector>

#include "columnar/worker_pool.h"

namespace vor {

// Runs task(k) for every k below count on `threads` threads (the calling one among them, at most
// the pool's), each k once, claimed in order as threads come free; returns when all have run. The
// first exception a task throws is rethrown here once every thread has stopped taking tasks.
template <typename Task>
void runTasks(col::WorkerPool& pool, std::size_t threads, std::size_t count, const Task& task) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto claim = [&] {
    for (std::size_t k = next.fetch_add(1); k < count && !failed.load(); k = next.fetch_add(1)) {
      try {
        task(k);
      } catch (...) {
        failed.store(true);
        throw;
      }
    }
  };
  std::vector<std::future<void>> helpers;
  const std::size_t helping = std::min({threads, pool.size(), count});
  for (std::size_t t = 1; t < helping; ++t) helpers.push_back(pool.submit(claim));
  std::exception_ptr error;
  try {
    claim();
  } catch (...) {
    error = std::current_exception();
  }
  for (std::future<void>& helper : helpers) {
    try {
      helper.get();
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  if (error) std::rethrow_exception(error);
}

}  // namespace vor
