#include "output/value_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/pass_threads.h"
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
// The first counting pass also finds whether the list is in order already, as a second reading of
// the same values finds it: then nothing moves.
template <typename Item, typename KeyOf>
void radixSort(LargeVector<Item>& from, KeyOf keyOf) {
  LargeVector<Item> to;
  for (int shift = 0; shift < 64; shift += 8) {
    std::array<std::size_t, 257> start{};
    if (shift == 0) {
      bool inOrder = true;
      std::uint64_t before = 0;
      for (const Item& item : from) {
        const std::uint64_t key = keyOf(item);
        ++start[(key & 0xFF) + 1];
        inOrder &= before <= key;
        before = key;
      }
      if (inOrder) return;
    } else {
      for (const Item& item : from) ++start[((keyOf(item) >> shift) & 0xFF) + 1];
    }
    // A byte all keys share leaves the order as it is.
    if (std::any_of(start.begin() + 1, start.end(), [&](std::size_t n) { return n == from.size(); })) continue;
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    to.resize(from.size());
    for (const Item& item : from) to[start[(keyOf(item) >> shift) & 0xFF]++] = item;
    from.swap(to);
  }
}

// A bucket shorter than this is sorted by insertion.
constexpr std::size_t kInsertionBelow = 32;
// A bucket of more items than this is first spread by the top byte of the rest of its keys.
constexpr std::size_t kSplitAbove = std::size_t{1} << 14;
// The parallel sort spreads the items over about kBuckets buckets of about equal counts, their
// bounds read from kSamples keys taken evenly through the list; each bucket is then sorted on its
// own by the bits of its keys' offsets from its least bound.
constexpr std::size_t kBuckets = 2048;
constexpr std::size_t kSamples = 8 * kBuckets;
// A key's bucket is looked up by the top kCellBits bits of its offset from the least key: most
// cells lie in one bucket, the others in a few, searched among their bounds.
constexpr unsigned kCellBits = 16;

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

// The buckets of a parallel sort: bucket b holds the keys whose offset from the least key is in
// [lower[b], lower[b + 1]), the last up to the greatest. Bounds are read from a sample of the keys
// in order; a key that fills a bucket's share of the sample on its own gets a bucket alone, which
// is in order as it is spread.
class SortBuckets {
 public:
  SortBuckets(std::vector<std::uint64_t> sample, std::uint64_t span) : span_(span) {
    std::sort(sample.begin(), sample.end());
    const std::size_t step = std::max<std::size_t>(sample.size() / kBuckets, 1);
    lower_.push_back(0);
    for (std::size_t k = step; k < sample.size(); k += step) {
      const std::uint64_t bound = sample[k];
      if (bound > lower_.back())
        lower_.push_back(bound);
      else if (bound == lower_.back() && bound < span_)
        lower_.push_back(bound + 1);
    }
    const auto spanBits = static_cast<unsigned>(std::bit_width(span_));
    shift_ = spanBits > kCellBits ? spanBits - kCellBits : 0;
    const std::size_t cells = static_cast<std::size_t>(span_ >> shift_) + 1;
    // The bucket of each cell's least offset; the last entry that of the greatest key.
    firstOfCell_.resize(cells + 1);
    std::size_t b = 0;
    const auto bucketAt = [&](std::uint64_t offset) {
      while (b + 1 < lower_.size() && lower_[b + 1] <= offset) ++b;
      return static_cast<std::uint16_t>(b);
    };
    for (std::size_t c = 0; c < cells; ++c) firstOfCell_[c] = bucketAt(static_cast<std::uint64_t>(c) << shift_);
    firstOfCell_[cells] = static_cast<std::uint16_t>(lower_.size() - 1);
    // A cell where buckets begin is parted again by the next bits of the offsets, into some four
    // parts per bucket, so that a key's bucket is mostly that of its part's least offset.
    partBits_.assign(cells, 0);
    firstOfPart_.resize(cells, 0);
    b = 0;
    for (std::size_t c = 0; c < cells; ++c) {
      const std::size_t within = firstOfCell_[c + 1] - firstOfCell_[c];
      if (within == 0) continue;
      const auto bits = std::min<unsigned>({shift_, static_cast<unsigned>(std::bit_width(within)) + 2, 12});
      partBits_[c] = static_cast<std::uint8_t>(bits);
      firstOfPart_[c] = static_cast<std::uint32_t>(parts_.size());
      b = firstOfCell_[c];
      const std::uint64_t least = static_cast<std::uint64_t>(c) << shift_;
      for (std::uint64_t j = 0; j < (std::uint64_t{1} << bits); ++j)
        parts_.push_back(bucketAt(least + (j << (shift_ - bits))));
      parts_.push_back(firstOfCell_[c + 1]);
    }
  }

  std::size_t size() const { return lower_.size(); }

  std::size_t of(std::uint64_t offset) const {
    const std::size_t c = static_cast<std::size_t>(offset >> shift_);
    std::size_t b = firstOfCell_[c];
    std::size_t last = firstOfCell_[c + 1];
    if (b == last) return b;
    const unsigned bits = partBits_[c];
    const std::size_t part =
        firstOfPart_[c] + static_cast<std::size_t>((offset >> (shift_ - bits)) & ((std::uint64_t{1} << bits) - 1));
    b = parts_[part];
    last = parts_[part + 1];
    // The part's buckets after its first begin at bounds inside it.
    while (b < last && lower_[b + 1] <= offset) ++b;
    return b;
  }

  std::uint64_t lower(std::size_t b) const { return lower_[b]; }
  // The bits of the offsets of bucket b's keys from its lower bound.
  unsigned bits(std::size_t b) const {
    const std::uint64_t top = b + 1 < lower_.size() ? lower_[b + 1] - 1 : span_;
    return static_cast<unsigned>(std::bit_width(top - lower_[b]));
  }

 private:
  std::uint64_t span_;
  unsigned shift_ = 0;
  std::vector<std::uint64_t> lower_;
  std::vector<std::uint16_t> firstOfCell_;
  std::vector<std::uint8_t> partBits_;
  std::vector<std::uint32_t> firstOfPart_;
  std::vector<std::uint16_t> parts_;
};

// One pass finds the least and greatest keys, and whether the list is in order already (as a
// second reading of the same values finds it). A second counts the items of each bucket in each
// thread's slice; a third spreads them into a second buffer, each thread its slice, keeping the
// order of each bucket's items; then the buckets are sorted side by side by the rest of their
// keys, each back into its place in the list.
template <typename Item, typename KeyOf>
void parallelRadixSort(LargeVector<Item>& list, KeyOf keyOf, col::WorkerPool& pool, std::size_t threads) {
  const std::size_t n = list.size();
  const std::size_t slices = threads;
  const auto sliceStart = [n, slices](std::size_t s) { return n / slices * s + std::min(s, n % slices); };
  std::vector<std::uint64_t> lows(slices, ~std::uint64_t{0});
  std::vector<std::uint64_t> highs(slices, 0);
  std::vector<std::uint8_t> ascending(slices, 1);
  runTasks(pool, slices, slices, [&](std::size_t s) {
    std::uint64_t low = ~std::uint64_t{0};
    std::uint64_t high = 0;
    std::uint64_t before = s > 0 ? keyOf(list[sliceStart(s) - 1]) : 0;
    bool inOrder = true;
    for (std::size_t i = sliceStart(s); i < sliceStart(s + 1); ++i) {
      const std::uint64_t key = keyOf(list[i]);
      low = std::min(low, key);
      high = std::max(high, key);
      inOrder &= before <= key;
      before = key;
    }
    lows[s] = low;
    highs[s] = high;
    ascending[s] = inOrder ? 1 : 0;
  });
  if (std::all_of(ascending.begin(), ascending.end(), [](std::uint8_t a) { return a != 0; })) return;
  const std::uint64_t low = *std::min_element(lows.begin(), lows.end());
  const std::uint64_t high = *std::max_element(highs.begin(), highs.end());
  std::vector<std::uint64_t> sample(kSamples);
  for (std::size_t k = 0; k < kSamples; ++k) sample[k] = keyOf(list[k * (n / kSamples)]) - low;
  const SortBuckets buckets(std::move(sample), high - low);
  const std::size_t count = buckets.size();
  const auto bucketOf = [&](const Item& item) { return buckets.of(keyOf(item) - low); };

  // Bucket by bucket, each slice's items after those of the slices before it.
  std::vector<std::vector<std::size_t>> next(slices);
  runTasks(pool, slices, slices, [&](std::size_t s) {
    auto& held = next[s];
    held.assign(count, 0);
    for (std::size_t i = sliceStart(s); i < sliceStart(s + 1); ++i) ++held[bucketOf(list[i])];
  });
  std::vector<std::size_t> bucketStart(count + 1, 0);
  std::size_t at = 0;
  for (std::size_t b = 0; b < count; ++b) {
    bucketStart[b] = at;
    for (std::size_t s = 0; s < slices; ++s) {
      const std::size_t c = next[s][b];
      next[s][b] = at;
      at += c;
    }
  }
  bucketStart[count] = at;
  const Scratch<Item> spread(n);
  runTasks(pool, slices, slices, [&](std::size_t s) {
    auto& to = next[s];
    for (std::size_t i = sliceStart(s); i < sliceStart(s + 1); ++i) spread.data[to[bucketOf(list[i])]++] = list[i];
  });
  Item* const out = list.data();
  runTasks(pool, slices, count, [&](std::size_t b) {
    const std::size_t first = bucketStart[b];
    const std::size_t length = bucketStart[b + 1] - first;
    if (length == 0) return;
    const std::uint64_t base = low + buckets.lower(b);
    const auto restOf = [base, &keyOf](const Item& item) { return keyOf(item) - base; };
    // The bucket's place in the list is free: it is the room the bucket's sort works in.
    const Item* sorted = sortBucket(spread.data + first, out + first, length, buckets.bits(b), restOf);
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

std::size_t sortThreads(std::size_t values) {
  return passThreads(static_cast<std::int64_t>(values), kSortShare);
}

void stableSortByValue(LargeVector<double>& values, col::WorkerPool& pool, std::size_t threads) {
  threads = std::min(threads, pool.size());
  if (values.size() < kParallelSortFrom || threads <= 1) return stableSortByValue(values);
  parallelRadixSort(values, [](double value) { return orderKey(value); }, pool, threads);
}

void stableSortByValue(LargeVector<std::pair<double, double>>& pairs, col::WorkerPool& pool, std::size_t threads) {
  threads = std::min(threads, pool.size());
  if (pairs.size() < kParallelSortFrom || threads <= 1) return stableSortByValue(pairs);
  parallelRadixSort(pairs, [](const std::pair<double, double>& pair) { return orderKey(pair.first); }, pool,
                    threads);
}

}  // namespace vor
