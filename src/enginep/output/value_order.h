#pragma once

#include <utility>
#include <vector>

namespace vor {

// Sorts (value, weight) pairs by value, keeping pairs of equal values in their order, exactly as
// std::stable_sort by `first < first` does for values without NaN (0 and -0 are equal). Long
// lists go through a radix sort on the values' bits.
void stableSortByValue(std::vector<std::pair<double, double>>& pairs);

}  // namespace vor
