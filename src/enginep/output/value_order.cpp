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

double valueOf(std::uint64_t key) {
  const std::uint64_t bits = (key & (std::uint64_t{1} << 63)) != 0 ? key & ~(std::uint64_t{1} << 63) : ~key;
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Least significant byte first; each counting pass is stable, so the whole sort is.
template <typename Item, typename KeyOf>
void radixSort(std::vector<Item>& from, KeyOf keyOf) {
  std::vector<Item> to(from.size());
  for (int shift = 0; shift < 64; shift += 8) {
    std::array<std::size_t, 257> start{};
    for (const Item& item : from) ++start[((keyOf(item) >> shift) & 0xFF) + 1];
    // A byte all keys share leaves the order as it is.
    if (std::any_of(start.begin() + 1, start.end(), [&](std::size_t n) { return n == from.size(); })) continue;
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    for (const Item& item : from) to[start[(keyOf(item) >> shift) & 0xFF]++] = item;
    from.swap(to);
  }
}

// Every weight 1 (a table without weights): equal values are alike but for the sign of zero, so
// the keys alone are sorted and the zeros get their signs back in record order.
bool sortUnitWeights(std::vector<std::pair<double, double>>& pairs) {
  if (std::any_of(pairs.begin(), pairs.end(), [](const auto& p) { return p.second != 1.0; })) return false;
  std::vector<std::uint64_t> keys(pairs.size());
  std::vector<double> zeros;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    keys[i] = orderKey(pairs[i].first);
    if (pairs[i].first == 0.0) zeros.push_back(pairs[i].first);
  }
  radixSort(keys, [](std::uint64_t key) { return key; });
  std::size_t zero = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const double value = valueOf(keys[i]);
    pairs[i] = {value == 0.0 ? zeros[zero++] : value, 1.0};
  }
  return true;
}

}  // namespace

void stableSortByValue(std::vector<std::pair<double, double>>& pairs) {
  if (pairs.size() < kRadixFrom) {
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    return;
  }
  if (sortUnitWeights(pairs)) return;
  struct Item {
    std::uint64_t key;
    std::pair<double, double> pair;
  };
  std::vector<Item> from(pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) from[i] = {orderKey(pairs[i].first), pairs[i]};
  radixSort(from, [](const Item& item) { return item.key; });
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = from[i].pair;
}

}  // namespace vor
