#pragma once

#include <cstddef>
#include <cstdint>

namespace vor {

// How many of the engine's threads one pass over its work takes: the one place that decides it.
// A pass measures its work in its own units (a loop's records, values sorted, children summed,
// columns of records opened) and names its share, the least of that work a thread gains from
// (a range of a loop's records, a slice of a sort): each thread gets kSharesPerThread shares at
// least. A pass of fewer shares than that runs on the program's thread alone (the answer 1, which
// the pass takes as a pool of one thread: no worker at all), a longer one on a thread per
// kSharesPerThread shares, at most the engine's threads (workerThreads()). Asking starts no
// thread. Which threads do a pass never changes its answers: each pass gives the same ones on any
// number of them.
// Two shares each: a pass of two ranges or three stays on the program's thread (handing its
// ranges over costs more than the workers gain), one of eight ranges takes four threads.
inline constexpr std::int64_t kSharesPerThread = 2;
std::size_t passThreads(std::int64_t work, std::int64_t share);

// The same for a pass over that many records of a loop, or of the columns its loops read: a share
// is a range of records (batchRange, vm/batch_tally.h, where it is defined; ranges switched off
// count as ranges of the default size).
std::size_t loopThreads(std::int64_t records);

// The share of a sort of values (kept medians, Gini, statistics lists): a slice shorter than this
// sorts faster on one thread than split over several.
inline constexpr std::int64_t kSortShare = std::int64_t{1} << 16;

}  // namespace vor
