#pragma once

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace vor {

// The value's bits as an unsigned key in the order of the doubles (NaN aside); -0 takes the key
// of 0 so that the two stay equal, as they compare.
inline std::uint64_t orderKey(double value) {
  if (value == 0.0) value = 0.0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return (bits & (std::uint64_t{1} << 63)) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// The value of a key (+0 for the key of both zeros).
inline double valueOfKey(std::uint64_t key) {
  const std::uint64_t bits = (key & (std::uint64_t{1} << 63)) != 0 ? key & ~(std::uint64_t{1} << 63) : ~key;
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Sorts (value, weight) pairs by value, keeping pairs of equal values in their order, exactly as
// std::stable_sort by `first < first` does for values without NaN (0 and -0 are equal). Long
// lists go through a radix sort on the values' bits.
void stableSortByValue(std::vector<std::pair<double, double>>& pairs);

}  // namespace vor
