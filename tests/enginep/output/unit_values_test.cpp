#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "output/median.h"
#include "output/unit_values.h"

namespace {

using Pairs = std::vector<std::pair<double, double>>;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The median as a value → weight map gives it: values sorted stably, each run merged into its
// first value with the weights added in record order.
double mapMedian(const std::vector<double>& values, bool integerCoded) {
  Pairs pairs;
  for (const double v : values) pairs.emplace_back(v, 1.0);
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  Pairs runs;
  for (const auto& [value, weight] : pairs) {
    if (!runs.empty() && runs.back().first == value) runs.back().second += weight;
    else runs.emplace_back(value, weight);
  }
  return vor::medianValue(runs, integerCoded);
}

TVorUnitValues store(const std::vector<double>& values) {
  TVorUnitValues kept;
  for (const double v : values) kept.push(v);
  return kept;
}

std::vector<double> contents(const TVorUnitValues& kept) {
  std::vector<double> values;
  kept.forEachSpan([&values](const double* begin, const double* end) { values.insert(values.end(), begin, end); });
  return values;
}

// The first zero of the values, with its sign (0 when there is none).
double firstZeroOf(const std::vector<double>& values) {
  const auto it = std::find(values.begin(), values.end(), 0.0);
  return it != values.end() ? *it : 0.0;
}

// Bit for bit: the sign of a zero and NaN included. The values also as a total finds them: spread
// over several lists (in runs, or dealt out one by one, some lists empty), its own first zero
// given.
void expectSameMedian(const std::vector<double>& values, const std::string& name) {
  const TVorUnitValues kept = store(values);
  for (const bool integerCoded : {false, true}) {
    const double expected = mapMedian(values, integerCoded);
    std::vector<std::pair<std::string, double>> got = {{"one list", vor::unitMedian(kept, integerCoded)}};
    for (const std::size_t count : {std::size_t{2}, std::size_t{7}}) {
      for (const bool dealt : {false, true}) {
        std::vector<TVorUnitValues> lists(count + 1);
        for (std::size_t i = 0; i < values.size(); ++i) {
          lists[dealt ? i % count : i * count / values.size()].push(values[i]);
        }
        std::vector<const TVorUnitValues*> parts;
        for (const TVorUnitValues& list : lists) parts.push_back(&list);
        got.emplace_back(std::to_string(count) + (dealt ? " lists dealt" : " lists in runs"),
                         vor::unitMedian(parts, integerCoded, firstZeroOf(values)));
      }
    }
    for (const auto& [how, median] : got) {
      if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(median)) << name << " integer " << integerCoded << " " << how;
        continue;
      }
      EXPECT_EQ(median, expected) << name << " integer " << integerCoded << " " << how;
      EXPECT_EQ(std::signbit(median), std::signbit(expected)) << name << " integer " << integerCoded << " " << how;
    }
  }
}

std::vector<double> generated(std::size_t n, std::uint64_t seed, int distinct, bool zeros) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> pick(-distinct, distinct);
  std::vector<double> values(n);
  for (std::size_t i = 0; i < n; ++i) {
    const int k = pick(random);
    values[i] = k == 0 && zeros && random() % 2 == 0 ? -0.0 : k / 4.0;
  }
  return values;
}

TEST(UnitMedian, SameAsTheMergedRunsForShortAndLongLists) {
  struct Case {
    std::string name;
    std::vector<double> values;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"one", {3}},
      {"two", {2, 1}},
      {"three", {1, 3, 2}},
      {"four, half met exactly", {4, 1, 3, 2}},
      {"ties across the middle", {5, 5, 1, 5, 9, 5}},
      {"half met at a tie's end", {1, 1, 2, 2}},
      {"negative zero first", {-0.0, 0.0, 0.0}},
      {"positive zero first", {0.0, -0.0, -0.0, 1}},
      {"zero the next value", {-2, -1, -0.0, 0.0}},
      {"infinities", {-kInf, kInf, 1, kInf}},
      {"both infinities in the middle", {-kInf, kInf}},
  };
  // Lengths around the whole-list limit and well past it, with many repeats and signed zeros.
  for (const std::size_t n : {std::size_t{100}, std::size_t{16384}, std::size_t{16385}, std::size_t{50001},
                              std::size_t{200000}}) {
    cases.push_back({"few distinct " + std::to_string(n), generated(n, n, 20, true)});
    cases.push_back({"many distinct " + std::to_string(n), generated(n, n + 1, 1'000'000, false)});
    cases.push_back({"one value " + std::to_string(n), std::vector<double>(n, 2.5)});
    std::vector<double> ascending = generated(n, n + 2, 1000, true);
    std::sort(ascending.begin(), ascending.end());
    cases.push_back({"ascending " + std::to_string(n), ascending});
    std::reverse(ascending.begin(), ascending.end());
    cases.push_back({"descending " + std::to_string(n), ascending});
  }
  // Mostly zeros of both signs: the median is a zero, its sign that of the first one.
  std::vector<double> zeros = generated(30000, 5, 1, true);
  for (std::size_t i = 0; i < zeros.size(); i += 3) zeros[i] = i % 2 == 0 ? -0.0 : 0.0;
  cases.push_back({"mostly zeros", zeros});
  for (const Case& c : cases) expectSameMedian(c.values, c.name);
}

// Where a long list is sampled for its bounds: one value every n / clamp(n / 64, 1024, 16384).
std::size_t sampleStep(std::size_t n) { return n / std::clamp<std::size_t>(n / 64, 1024, 16384); }

// Lists whose sampled values mislead the bounds: every sampled value an outlier (the middle falls
// outside the bounds and the side missed must be opened), or every sampled value the middle one
// while half the weight is met exactly (the next value lies above the bounds).
TEST(UnitMedian, SampleThatMissesTheMiddle) {
  for (const std::size_t n : {std::size_t{20000}, std::size_t{100000}, std::size_t{2'000'000}}) {
    const std::size_t step = sampleStep(n);
    for (const double outlier : {1e9, -1e9}) {
      std::vector<double> values(n);
      for (std::size_t i = 0; i < n; ++i) values[i] = i % step == 0 ? outlier : static_cast<double>(i % 1000);
      expectSameMedian(values, "outlier " + std::to_string(outlier) + " n " + std::to_string(n));
    }
    std::vector<double> halves(n, 2.0);
    std::size_t ones = 0;
    for (std::size_t i = 0; i < n; i += step, ++ones) halves[i] = 1.0;
    for (std::size_t i = 0; ones < n / 2; ++i)
      if (halves[i] != 1.0) halves[i] = 1.0, ++ones;
    expectSameMedian(halves, "halves n " + std::to_string(n));
    EXPECT_EQ(vor::unitMedian(store(halves), false), 1.5) << n;
  }
}

TEST(UnitMedian, KeptValuesStayInRecordOrderThroughCopiesAndGrowth) {
  // Enough values for the chunks of large buffers after the small ones, and for a large copy.
  std::vector<double> values(1'100'000);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>((i * 7919) % 20011);
  TVorUnitValues kept = store(values);
  EXPECT_EQ(kept.size(), values.size());
  EXPECT_EQ(contents(kept), values);

  TVorUnitValues copy(kept);
  copy.push(-1);
  kept.push(-2);
  values.push_back(-1);
  EXPECT_EQ(contents(copy), values);
  values.back() = -2;
  EXPECT_EQ(contents(kept), values);

  copy = kept;
  EXPECT_EQ(contents(copy), values);
  // Drained: the same runs in the same order, then empty and ready for more.
  std::vector<double> drained;
  copy.drain([&drained](const double* begin, const double* end) { drained.insert(drained.end(), begin, end); });
  EXPECT_EQ(drained, values);
  EXPECT_TRUE(copy.empty());
  copy.push(7);
  EXPECT_EQ(contents(copy), std::vector<double>{7});
  copy.clear();
  EXPECT_TRUE(copy.empty());
  EXPECT_TRUE(std::isnan(vor::unitMedian(copy, false)));
  copy.push(4);
  EXPECT_EQ(vor::unitMedian(copy, false), 4);
}

// Values taken from other stores, their chunks handed over (splice) or copied (append), of sizes
// that leave chunks part full on both sides, small and large: the values and their order of pushes
// one by one, and pushes after them going on where the last store left off.
TEST(UnitMedian, ValuesTakenFromOtherStoresKeepTheOrderOfPushes) {
  for (const std::vector<std::size_t>& parts : std::vector<std::vector<std::size_t>>{
           {0, 5, 0}, {1, 16, 17}, {33, 100, 7, 0, 9}, {8192, 8193, 1}, {600'000, 3, 700'001}}) {
    for (const bool splice : {true, false}) {
      TVorUnitValues kept;
      std::vector<double> expected;
      double next = 0;
      for (const std::size_t n : parts) {
        std::vector<double> part(n);
        for (double& v : part) v = next++;
        TVorUnitValues other = store(part);
        if (splice) {
          kept.splice(std::move(other));
          EXPECT_TRUE(other.empty());
        } else {
          kept.append(part.data(), part.data() + part.size());
        }
        expected.insert(expected.end(), part.begin(), part.end());
        kept.push(next);
        expected.push_back(next++);
        ASSERT_EQ(kept.size(), expected.size()) << n << (splice ? " spliced" : " appended");
      }
      EXPECT_EQ(contents(kept), expected) << (splice ? "spliced" : "appended");
      EXPECT_EQ(vor::unitMedian(kept, false), mapMedian(expected, false)) << (splice ? "spliced" : "appended");
    }
  }
}

}  // namespace
