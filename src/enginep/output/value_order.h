#pragma once

#include <utility>

#include "columnar/large_buffer.h"

namespace vor {

// Sorts values ascending, keeping equal values (0 and -0 are equal) in their order, exactly as
// std::stable_sort by `<` does for values without NaN. Long lists go through a radix sort on the
// values' bits.
void stableSortByValue(LargeVector<double>& values);

// The same for (value, weight) pairs, by value.
void stableSortByValue(LargeVector<std::pair<double, double>>& pairs);

}  // namespace vor
