#include "output/value_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "output/pool_tasks.h"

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

// Lists shorter than this are sorted by one thread; a bucket shorter than kInsertionBelow by
// insertion.
constexpr std::size_t kParallelFrom = std::size_t{1} << 16;
constexpr std::size_t kInsertionBelow = 32;
// A bucket of more items than this is first spread by the top byte of the rest of its keys.
constexpr std::size_t kSplitAbove = std::size_t{1} << 14;
// The first pass spreads the items over about kBuckets buckets by the top kDigitBits bits of
// their key's offset from the least key; each bucket is then sorted on its own by the bits below.
constexpr unsigned kDigitBits = 14;
constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
constexpr std::size_t kBuckets = 2048;

// Memory for items left unset (they are all written before they are read), from the large
// buffers when large.
template <typename Item>
struct Scratch {
  explicit Scratch(std::size_t n) : size(n), data(TLargeAllocator<Item>().allocate(n)) {}
  ~Scratch() { TLargeAllocator<Item>().deallocate(data, size); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  std::size_t size;
  Item* data;
};

// Sorts the n items at `items` stably by the bits of rest(item) (below 2^bits), with `spare` as
// room for n more; answers where the result is: at items or at spare.
template <typename Item, typename RestOf>
Item* sortBucket(Item* items, Item* spare, std::size_t n, unsigned bits, RestOf restOf) {
  if (n < kInsertionBelow) {
    for (std::size_t i = 1; i < n; ++i) {
      const Item item = items[i];
      const std::uint64_t rest = restOf(item);
      std::size_t j = i;
      for (; j > 0 && restOf(items[j - 1]) > rest; --j) items[j] = items[j - 1];
      items[j] = item;
    }
    return items;
  }
  if (n > kSplitAbove && bits > 8) {
    // Too large for the caches: spread by the top byte first, then each part on its own.
    const unsigned shift = bits - 8;
    std::array<std::size_t, 257> start{};
    for (std::size_t i = 0; i < n; ++i) ++start[((restOf(items[i]) >> shift) & 0xFF) + 1];
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    std::array<std::size_t, 257> next = start;
    for (std::size_t i = 0; i < n; ++i) spare[next[(restOf(items[i]) >> shift) & 0xFF]++] = items[i];
    for (std::size_t b = 0; b < 256; ++b) {
      const std::size_t length = start[b + 1] - start[b];
      Item* part = spare + start[b];
      const Item* sorted = sortBucket(part, items + start[b], length, shift, restOf);
      if (sorted != items + start[b]) std::copy(sorted, sorted + length, items + start[b]);
    }
    return items;
  }
  Item* from = items;
  Item* to = spare;
  for (unsigned shift = 0; shift < bits; shift += 8) {
    std::array<std::size_t, 257> start{};
    for (std::size_t i = 0; i < n; ++i) ++start[((restOf(from[i]) >> shift) & 0xFF) + 1];
    if (std::any_of(start.begin() + 1, start.end(), [n](std::size_t c) { return c == n; })) continue;
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    for (std::size_t i = 0; i < n; ++i) to[start[(restOf(from[i]) >> shift) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  return from;
}

// One pass spreads the items by the top bits of their keys into a second buffer, each thread its
// slice, keeping the order of each bucket's items; then the buckets are sorted side by side by
// the rest of their keys, each back into its place in the list. A bucket is a run of the values of
// the top 14 bits of the keys' offset from the least key, as many as make about an equal share of
// the items: values crowd in a few binades, whose keys share their top bits.
template <typename Item, typename KeyOf>
void parallelRadixSort(LargeVector<Item>& list, KeyOf keyOf, col::WorkerPool& pool) {
  const std::size_t n = list.size();
  const std::size_t slices = pool.size();
  const auto sliceStart = [n, slices](std::size_t s) { return n / slices * s + std::min(s, n % slices); };
  std::vector<std::uint64_t> lows(slices, ~std::uint64_t{0});
  std::vector<std::uint64_t> highs(slices, 0);
  runTasks(pool, slices, [&](std::size_t s) {
    std::uint64_t low = ~std::uint64_t{0};
    std::uint64_t high = 0;
    for (std::size_t i = sliceStart(s); i < sliceStart(s + 1); ++i) {
      const std::uint64_t key = keyOf(list[i]);
      low = std::min(low, key);
      high = std::max(high, key);
    }
    lows[s] = low;
    highs[s] = high;
  });
  const std::uint64_t low = *std::min_element(lows.begin(), lows.end());
  const std::uint64_t high = *std::max_element(highs.begin(), highs.end());
  // All keys equal: the list is in order already.
  if (low == high) return;
  const auto spanBits = static_cast<unsigned>(std::bit_width(high - low));
  const unsigned shift = spanBits > kDigitBits ? spanBits - kDigitBits : 0;
  const auto digitOf = [&](const Item& item) { return static_cast<std::size_t>((keyOf(item) - low) >> shift); };

  std::vector<std::vector<std::uint32_t>> digits(slices);
  runTasks(pool, slices, [&](std::size_t s) {
    auto& count = digits[s];
    count.assign(kDigits, 0);
    for (std::size_t i = sliceStart(s); i < sliceStart(s + 1); ++i) ++count[digitOf(list[i])];
  });
  // The buckets: runs of digits holding a share each, a digit holding more a bucket alone.
  const std::size_t share = std::max<std::size_t>(n / kBuckets, 1);
  std::vector<std::uint16_t> bucketOfDigit(kDigits);
  std::vector<std::size_t> firstDigit{0};
  for (std::size_t d = 0, held = 0; d < kDigits; ++d) {
    std::size_t count = 0;
    for (std::size_t s = 0; s < slices; ++s) count += digits[s][d];
    if (held > 0 && held + count > share) {
      firstDigit.push_back(d);
      held = 0;
    }
    bucketOfDigit[d] = static_cast<std::uint16_t>(firstDigit.size() - 1);
    held += count;
  }
  const std::size_t buckets = firstDigit.size();
  firstDigit.push_back(kDigits);
  // Bucket by bucket, each slice's items after those of the slices before it.
  std::vector<std::vector<std::size_t>> next(slices, std::vector<std::size_t>(buckets, 0));
  for (std::size_t s = 0; s < slices; ++s) {
    for (std::size_t d = 0; d < kDigits; ++d) next[s][bucketOfDigit[d]] += digits[s][d];
  }
  std::vector<std::size_t> bucketStart(buckets + 1, 0);
  std::size_t at = 0;
  for (std::size_t b = 0; b < buckets; ++b) {
    bucketStart[b] = at;
    for (std::size_t s = 0; s < slices; ++s) {
      const std::size_t c = next[s][b];
      next[s][b] = at;
      at += c;
    }
  }
  bucketStart[buckets] = at;
  const Scratch<Item> spread(n);
  runTasks(pool, slices, [&](std::size_t s) {
    auto& to = next[s];
    for (std::size_t i = sliceStart(s); i < sliceStart(s + 1); ++i) {
      spread.data[to[bucketOfDigit[digitOf(list[i])]]++] = list[i];
    }
  });
  Item* const out = list.data();
  runTasks(pool, buckets, [&](std::size_t b) {
    const std::size_t first = bucketStart[b];
    const std::size_t length = bucketStart[b + 1] - first;
    if (length == 0) return;
    // The offsets of the bucket's keys from its first digit's least.
    const std::uint64_t base = static_cast<std::uint64_t>(firstDigit[b]) << shift;
    const std::uint64_t top = (static_cast<std::uint64_t>(firstDigit[b + 1]) << shift) - 1 - base;
    const auto bits = static_cast<unsigned>(std::bit_width(std::min(top, high - low - base)));
    const auto restOf = [&](const Item& item) { return keyOf(item) - low - base; };
    // The bucket's place in the list is free: it is the room the bucket's sort works in.
    const Item* sorted = sortBucket(spread.data + first, out + first, length, bits, restOf);
    if (sorted != out + first) std::copy(sorted, sorted + length, out + first);
  });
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

void stableSortByValue(LargeVector<double>& values, col::WorkerPool& pool) {
  if (values.size() < kParallelFrom || pool.size() <= 1) return stableSortByValue(values);
  parallelRadixSort(values, [](double value) { return orderKey(value); }, pool);
}

void stableSortByValue(LargeVector<std::pair<double, double>>& pairs, col::WorkerPool& pool) {
  if (pairs.size() < kParallelFrom || pool.size() <= 1) return stableSortByValue(pairs);
  parallelRadixSort(pairs, [](const std::pair<double, double>& pair) { return orderKey(pair.first); }, pool);
}

}  // namespace vor
