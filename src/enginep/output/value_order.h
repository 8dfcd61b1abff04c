#pragma once

#include <cstddef>
#include <utility>

#include "columnar/large_buffer.h"

namespace vor::col {
class WorkerPool;
}

namespace vor {

// Sorts values ascending, keeping equal values (0 and -0 are equal) in their order, exactly as
// std::stable_sort by `<` does for values without NaN. Long lists go through a radix sort on the
// values' bits.
void stableSortByValue(LargeVector<double>& values);

// The same for (value, weight) pairs, by value.
void stableSortByValue(LargeVector<std::pair<double, double>>& pairs);

// Lists shorter than this are sorted by one thread, whatever the threads given.
inline constexpr std::size_t kParallelSortFrom = std::size_t{1} << 16;

// The threads a sort of that many values takes (passThreads by kSortShare).
std::size_t sortThreads(std::size_t values);

// Both sorts with `threads` of the pool's threads (at most its size) for a long list: the same
// order (a stable order is the only one) with any number of threads, and no more memory than the
// sorts above.
void stableSortByValue(LargeVector<double>& values, col::WorkerPool& pool, std::size_t threads);
void stableSortByValue(LargeVector<std::pair<double, double>>& pairs, col::WorkerPool& pool, std::size_t threads);

}  // namespace vor
