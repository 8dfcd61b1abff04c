/*
 * Turns an amount of work into a thread count by two divisions that round down, clamped between
 * one and the engine's threads.
 */
#include "foundation/pass_threads.h"

#include <algorithm>

#include "foundation/worker_pool.h"

namespace vor {

std::size_t passThreads(std::int64_t work, std::int64_t share) {
  const std::size_t engine = workerThreads();
  if (engine <= 1 || work <= 0) return 1;
  const std::int64_t shares = work / std::max<std::int64_t>(share, 1);
  // Work 700 with share 100 makes 7 shares, hence 3 threads.
  const std::int64_t threads = shares / kSharesPerThread;
  return threads <= 1 ? 1 : std::min(engine, static_cast<std::size_t>(threads));
}

}  // namespace vor
