#include "output/unit_values.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <tuple>
#include <limits>
#include <utility>
#include <vector>

#include "output/chunk_pool.h"
#include "foundation/pass_threads.h"
#include "output/median.h"
#include "output/pool_tasks.h"

namespace {

// Chunks start small (most cells of a wide table hold few values) and stop growing at 64 KB, the
// largest the pool cuts; once a cell holds 4 MB, its chunks are large buffers of 4 MB of its own.
// Not sooner: a table of many cells of a few megabytes each would hold a page it barely uses in
// each.
constexpr std::size_t kFirstChunk = 16;
constexpr std::size_t kLargestChunk = 8192;
static_assert(kLargestChunk * sizeof(double) <= vor::kPooledChunkBytes);
constexpr std::size_t kLargeChunk = (std::size_t{4} << 20) / sizeof(double);

// Whether a chunk of this many values is cut from the shared pages.
bool pooled(std::size_t capacity) { return capacity * sizeof(double) <= vor::kPooledChunkBytes; }

}  // namespace

TVorUnitValues::TVorUnitValues(const TVorUnitValues& other) { *this = other; }

TVorUnitValues& TVorUnitValues::operator=(const TVorUnitValues& other) {
  if (this == &other) return *this;
  clear();
  const std::size_t n = other.size();
  if (n == 0) return *this;
  // One chunk holding everything; the next push starts a new one.
  Chunk chunk = newChunk(n);
  double* out = chunk.data.get();
  other.forEachSpan([&out](const double* begin, const double* end) { out = std::copy(begin, end, out); });
  next_ = end_ = out;
  chunks_.push_back(std::move(chunk));
  return *this;
}

std::size_t TVorUnitValues::size() const {
  return chunks_.empty() ? 0 : before_ + static_cast<std::size_t>(next_ - chunks_.back().data.get());
}

void TVorUnitValues::clear() {
  chunks_.clear();
  next_ = end_ = nullptr;
  before_ = 0;
}

void TVorUnitValues::ChunkFree::operator()(double* data) const noexcept {
  if (pooled(capacity)) vor::freePooledChunk(data);
  else vor::TLargeAllocator<double>().deallocate(data, capacity);
}

TVorUnitValues::Chunk TVorUnitValues::newChunk(std::size_t capacity) {
  double* data = nullptr;
  if (pooled(capacity)) data = static_cast<double*>(vor::allocatePooledChunk(capacity * sizeof(double)));
  else data = vor::TLargeAllocator<double>().allocate(capacity);
  return Chunk{std::unique_ptr<double[], ChunkFree>(data, ChunkFree{capacity}), capacity};
}

void TVorUnitValues::append(const double* begin, const double* end) {
  while (begin != end) {
    if (next_ == end_) grow();
    const auto n = std::min(end - begin, end_ - next_);
    next_ = std::copy(begin, begin + n, next_);
    begin += n;
  }
}

void TVorUnitValues::splice(TVorUnitValues&& other) {
  if (&other == this || other.chunks_.empty()) return;
  const std::size_t stored = size();
  if (!chunks_.empty()) chunks_.back().count = static_cast<std::size_t>(next_ - chunks_.back().data.get());
  for (Chunk& chunk : other.chunks_) chunks_.push_back(std::move(chunk));
  before_ = stored + other.before_;
  next_ = other.next_;
  end_ = other.end_;
  other.clear();
}

void TVorUnitValues::grow() {
  const std::size_t stored = size();
  if (!chunks_.empty()) chunks_.back().count = static_cast<std::size_t>(next_ - chunks_.back().data.get());
  const std::size_t capacity =
      stored >= kLargeChunk ? kLargeChunk : std::clamp(stored, kFirstChunk, kLargestChunk);
  chunks_.push_back(newChunk(capacity));
  before_ = stored;
  next_ = chunks_.back().data.get();
  end_ = next_ + capacity;
}

namespace vor {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A share of a selection's pass over the values: fewer are read sooner on one thread.
constexpr std::int64_t kSelectShare = std::int64_t{1} << 18;
// Lists up to this long are selected from whole; longer ones are first narrowed to the values
// between two bounds taken from a sample of them.
constexpr std::size_t kWhole = 16384;

// The sample: one value in 64, from 1,024 to 16,384 values.
std::size_t sampleSize(std::size_t n) { return std::clamp<std::size_t>(n / 64, 1024, 16384); }

// Sample ranks kept on each side of the middle's: four standard deviations of the middle's sample
// rank (sqrt(s) / 2), so that the kept values hold the middle almost always.
std::size_t sampleMargin(std::size_t size) {
  std::size_t margin = 1;
  while (margin * margin < 4 * size) ++margin;
  return margin;
}

// The value of a rank, how many values are below and equal to it, and the least value above it
// (+inf when none is).
struct Middle {
  double value = 0;
  std::size_t below = 0;
  std::size_t equal = 0;
  double next = kInfinity;
};

// The values of several lists as one, in their order: a total's median reads the values of the
// cells it totals where they are kept.
struct ListsOfValues {
  std::span<const TVorUnitValues* const> lists;
  std::size_t count = 0;
  std::size_t size() const { return count; }
  template <typename Fn>
  void forEachSpan(Fn&& fn) const {
    for (const TVorUnitValues* list : lists) list->forEachSpan(fn);
  }
};

// A value every n / size, sorted: bounds that almost always hold the middle between them.
template <typename Values>
std::pair<double, double> sampleBounds(const Values& values, std::size_t rank) {
  const std::size_t n = values.size();
  const std::size_t size = sampleSize(n);
  const std::size_t step = n / size;
  const std::size_t margin = sampleMargin(size);
  std::vector<double> sample;
  sample.reserve(size);
  std::size_t position = 0;
  values.forEachSpan([&](const double* begin, const double* end) {
    const auto length = static_cast<std::size_t>(end - begin);
    // The first pick in this span, then every step-th.
    std::size_t at = (step - position % step) % step;
    for (; at < length && sample.size() < size; at += step) sample.push_back(begin[at]);
    position += length;
  });
  std::sort(sample.begin(), sample.end());
  const std::size_t middle = rank / step < sample.size() ? rank / step : sample.size() - 1;
  const double lower = middle >= margin ? sample[middle - margin] : -kInfinity;
  const double upper = middle + margin < sample.size() ? sample[middle + margin] : kInfinity;
  return {lower, upper};
}

// v when it is above bound, else +inf; as bits, so that no branch is taken on the data.
double ifAbove(double v, double bound) {
  const std::uint64_t keep = 0 - static_cast<std::uint64_t>(v > bound);
  return std::bit_cast<double>((std::bit_cast<std::uint64_t>(v) & keep) |
                               (std::bit_cast<std::uint64_t>(kInfinity) & ~keep));
}

// The values between lower and upper (both included) are copied to kept, branch-free: which
// values lie there is as unpredictable as the data. Answers how many were kept and how many lie
// below lower.
template <typename Values>
std::pair<std::size_t, std::size_t> keepBetween(const Values& values, double lower, double upper,
                                                double* kept) {
  std::size_t count = 0;
  std::size_t below = 0;
  values.forEachSpan([&](const double* begin, const double* end) {
    for (; begin != end; ++begin) {
      const double v = *begin;
      kept[count] = v;
      count += (v >= lower) & (v <= upper);
      below += v < lower;
    }
  });
  return {count, below};
}

// A run of stored values, read on a thread of its own when the values are many.
using Piece = std::pair<const double*, const double*>;

// The runs of the values cut into pieces of at most `most` values.
template <typename Values>
std::vector<Piece> piecesOf(const Values& values, std::size_t most) {
  std::vector<Piece> pieces;
  values.forEachSpan([&](const double* begin, const double* end) {
    for (; begin != end; begin += std::min<std::size_t>(most, static_cast<std::size_t>(end - begin))) {
      pieces.emplace_back(begin, begin + std::min<std::size_t>(most, static_cast<std::size_t>(end - begin)));
    }
  });
  return pieces;
}

// keepBetween over the pieces on the pool's threads, a piece at a time: each piece writes its kept
// values where it starts (shifted by one slot per piece before it, for the value written before it
// is counted), then they are moved together. The same values in the same order as on one thread.
std::pair<std::size_t, std::size_t> keepBetweenOnThreads(const std::vector<Piece>& pieces, double lower,
                                                         double upper, double* kept, col::WorkerPool& pool,
                                                         std::size_t threads) {
  std::vector<std::size_t> at(pieces.size());
  std::size_t position = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    at[k] = position + k;
    position += static_cast<std::size_t>(pieces[k].second - pieces[k].first);
  }
  std::vector<std::size_t> counts(pieces.size());
  std::vector<std::size_t> belows(pieces.size());
  runTasks(pool, threads, pieces.size(), [&](std::size_t k) {
    double* out = kept + at[k];
    std::size_t count = 0;
    std::size_t below = 0;
    for (const double* v = pieces[k].first; v != pieces[k].second; ++v) {
      out[count] = *v;
      count += (*v >= lower) & (*v <= upper);
      below += *v < lower;
    }
    counts[k] = count;
    belows[k] = below;
  });
  std::size_t count = 0;
  std::size_t below = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    // Never past where it lies: what is moved forward was counted before it.
    std::copy(kept + at[k], kept + at[k] + counts[k], kept + count);
    count += counts[k];
    below += belows[k];
  }
  return {count, below};
}

// The least value above bound, +inf when none is.
double leastAbove(const double* begin, const double* end, double bound) {
  double least = kInfinity;
  for (; begin != end; ++begin) least = std::min(least, ifAbove(*begin, bound));
  return least;
}

// Selection of the given rank: the values between two sample bounds are kept and the rank is
// found among them; when the sample missed the middle, the side it missed on is opened.
// Many values are read on the pool's threads (when one is given), in pieces of a share each.
template <typename Values>
Middle selectMiddle(const Values& values, std::size_t rank, col::WorkerPool* pool) {
  const std::size_t n = values.size();
  auto [lower, upper] = n > kWhole ? sampleBounds(values, rank) : std::pair{-kInfinity, kInfinity};
  const std::size_t threads =
      pool != nullptr ? std::min(passThreads(static_cast<std::int64_t>(n), kSelectShare), pool->size()) : 1;
  const std::vector<Piece> pieces = threads > 1 ? piecesOf(values, (n + 4 * threads - 1) / (4 * threads))
                                                : std::vector<Piece>{};
  // One slot more than any count kept (per piece): each value is written before it is counted.
  const std::unique_ptr<double[]> kept(new double[n + 1 + pieces.size()]);
  const auto keep = [&](double low, double high) {
    if (pieces.empty()) return keepBetween(values, low, high, kept.get());
    return keepBetweenOnThreads(pieces, low, high, kept.get(), *pool, threads);
  };
  auto [count, below] = keep(lower, upper);
  if (rank < below || rank >= below + count) {
    if (rank < below) lower = -kInfinity;
    else upper = kInfinity;
    std::tie(count, below) = keep(lower, upper);
  }
  double* first = kept.get();
  double* last = first + count;
  double* at = first + (rank - below);
  std::nth_element(first, at, last);
  Middle middle;
  middle.value = *at;
  middle.below = below;
  for (const double* v = first; v != last; ++v) {
    middle.below += *v < middle.value;
    middle.equal += *v == middle.value;
  }
  // The next value is among the kept ones unless the middle is the greatest of them and values
  // above upper exist.
  middle.next = leastAbove(first, last, middle.value);
  if (middle.next == kInfinity && n - below - count > 0)
    values.forEachSpan([&](const double* begin, const double* end) {
      middle.next = std::min(middle.next, leastAbove(begin, end, middle.value));
    });
  return middle;
}

// The first zero tallied, with its sign.
double firstZero(const TVorUnitValues& values) {
  double zero = 0.0;
  bool found = false;
  values.forEachSpan([&](const double* begin, const double* end) {
    if (found) return;
    const double* it = std::find(begin, end, 0.0);
    if (it != end) {
      zero = *it;
      found = true;
    }
  });
  return zero;
}

// The median of n values by the one median rule from their middle, and the value that stands for
// a run of zeros when the middle is zero: the first zero tallied.
double medianOfMiddle(const Middle& middle, std::size_t n, bool integerCoded, double zero) {
  const std::size_t above = n - middle.below - middle.equal;
  // A run of zeros is represented by its first value, as the merge of the sorted values keeps it.
  // (The next value's sign does not matter: it is only ever added to a value other than zero.)
  const double value = middle.value == 0.0 ? zero : middle.value;
  // The runs below the middle one matter only by their count; all counts are whole numbers, so
  // the sums medianValue forms are exact whatever order they are added in.
  const std::vector<std::pair<double, double>> runs = {
      {value, static_cast<double>(middle.below)},
      {value, static_cast<double>(middle.equal)},
      {middle.next, static_cast<double>(above)},
  };
  return medianValue(runs, integerCoded);
}

}  // namespace

double unitMedian(const TVorUnitValues& values, bool integerCoded, col::WorkerPool* pool) {
  const std::size_t n = values.size();
  if (n == 0) return std::numeric_limits<double>::quiet_NaN();
  // The first value whose cumulative count reaches n / 2 stands at rank ceil(n / 2) - 1.
  const Middle middle = selectMiddle(values, (n - 1) / 2, pool);
  return medianOfMiddle(middle, n, integerCoded, middle.value == 0.0 ? firstZero(values) : 0.0);
}

double unitMedian(std::span<const TVorUnitValues* const> lists, bool integerCoded, double firstZeroTallied,
                  col::WorkerPool* pool) {
  ListsOfValues values{lists};
  for (const TVorUnitValues* list : lists) values.count += list->size();
  const std::size_t n = values.size();
  if (n == 0) return std::numeric_limits<double>::quiet_NaN();
  return medianOfMiddle(selectMiddle(values, (n - 1) / 2, pool), n, integerCoded, firstZeroTallied);
}

}  // namespace vor
