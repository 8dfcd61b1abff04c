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

// Lists shorter than this are sorted by one thread, whatever the pool.
inline constexpr std::size_t kParallelSortFrom = std::size_t{1} << 19;

// Both sorts with the pool's threads for a long list: the same order (a stable order is the only
// one) with any number of threads, and no more memory than the sorts above.
void stableSortByValue(LargeVector<double>& values, col::WorkerPool& pool);
void stableSortByValue(LargeVector<std::pair<double, double>>& pairs, col::WorkerPool& pool);

}  // namespace vor
