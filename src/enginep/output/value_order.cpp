#include "output/value_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vor {
namespace {

// Below this a comparison sort is quicker than eight counting passes.
constexpr std::size_t kRadixFrom = 2048;

// The value's bits as an unsigned key in the order of the doubles; -0 takes the key of 0 so that
// the two stay equal, as they compare.
std::uint64_t orderKey(double value) {
  if (value == 0.0) value = 0.0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return (bits & (std::uint64_t{1} << 63)) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Least significant byte first; each counting pass is stable, so the whole sort is. The keys are
// taken from the items at each pass rather than stored beside them: the only other memory is
// one buffer as large as the list.
template <typename Item, typename KeyOf>
void radixSort(LargeVector<Item>& from, KeyOf keyOf) {
  LargeVector<Item> to;
  for (int shift = 0; shift < 64; shift += 8) {
    std::array<std::size_t, 257> start{};
    for (const Item& item : from) ++start[((keyOf(item) >> shift) & 0xFF) + 1];
    // A byte all keys share leaves the order as it is.
    if (std::any_of(start.begin() + 1, start.end(), [&](std::size_t n) { return n == from.size(); })) continue;
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    to.resize(from.size());
    for (const Item& item : from) to[start[(keyOf(item) >> shift) & 0xFF]++] = item;
    from.swap(to);
  }
}

}  // namespace

void stableSortByValue(LargeVector<double>& values) {
  if (values.size() < kRadixFrom) {
    std::stable_sort(values.begin(), values.end());
    return;
  }
  radixSort(values, [](double value) { return orderKey(value); });
}

void stableSortByValue(LargeVector<std::pair<double, double>>& pairs) {
  if (pairs.size() < kRadixFrom) {
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    return;
  }
  radixSort(pairs, [](const std::pair<double, double>& pair) { return orderKey(pair.first); });
}

}  // namespace vor
