/*
 * Checks that TVorValueCounts, fed one value and weight at a time, ends with exactly the list that
 * a stable sort and merge of the same records gives. merged() computes that reference, while
 * unit() and generated() build the input lists. Each list goes through both ways, then the
 * ascending lists are compared, and the medians taken from them. A second test reuses one counter
 * after clear().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "output/median.h"
#include "output/value_counts.h"

namespace {

using Pairs = std::vector<std::pair<double, double>>;

// The (value, weight) list sorted stably and merged, weights added in record order, sums of zero
// left out: what a list of every value gives.
Pairs merged(Pairs pairs) {
  // Stability keeps equal values in record order. Floating-point sums depend on the order of
  // adding, and the test compares them exactly.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Pairs runs;
  for (std::size_t i = 0; i < pairs.size();) {
    const double value = pairs[i].first;
    double weight = 0.0;
    for (; i < pairs.size() && pairs[i].first == value; ++i) weight += pairs[i].second;
    // The value goes with its weight: {4, 2.5}, {7, 1}, {4, -2.5}, {9, 3} merges to {7, 1}, {9,
    // 3}.
    if (weight != 0) runs.emplace_back(value, weight);
  }
  return runs;
}

Pairs unit(const std::vector<double>& values) {
  Pairs pairs;
  for (const double v : values) pairs.emplace_back(v, 1.0);
  return pairs;
}

Pairs generated(std::size_t n, std::uint64_t seed, std::int64_t low, std::int64_t high, bool weighted) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<std::int64_t> pick(low, high);
  // Divided by 7 below, most weights have no exact binary form, so adding them in another order
  // can change the last bits of a sum.
  std::uniform_int_distribution<int> weight(1, 9999);
  Pairs pairs;
  for (std::size_t i = 0; i < n; ++i)
    pairs.emplace_back(static_cast<double>(pick(random)), weighted ? weight(random) / 7.0 : 1.0);
  return pairs;
}

TEST(ValueCounts, SameAsTheMergedListAndItsMedian) {
  struct Case {
    std::string name;
    Pairs pairs;
  };
  // In the last case, value 5 gets 0.3, 1e16 and 1. In that order both small weights are rounded
  // away and 1e16 remains; 0.3 and 1 added first would make 1.3, enough to round up to 1e16 + 2.
  std::vector<Case> cases = {
      {"empty", {}},
      {"one", unit({42})},
      {"grouped median within a class", unit({1, 2, 2, 3})},
      {"negative and zero", unit({-5, 0, -5, 3, -1000})},
      {"far apart: listed, then the window widens", unit({1, 1'000'000, 2, 999'999, 3})},
      {"beyond exact doubles stay listed", unit({9007199254740994.0, 1, 2, -9007199254740994.0, 3})},
      {"not whole stays listed", unit({1.5, 1, 2, 1.5, 0.25})},
      {"weights cancel to zero", {{4, 2.5}, {7, 1}, {4, -2.5}, {9, 3}}},
      {"weights added in record order", {{3, 0.1}, {3, 0.2}, {5, 0.3}, {3, 0.3}, {5, 1e16}, {5, 1}}},
  };
  for (const bool weighted : {false, true}) {
    const std::string kind = weighted ? " weighted" : "";
    cases.push_back({"ages" + kind, generated(100'000, 1, 0, 99, weighted)});
    cases.push_back({"areas" + kind, generated(50'000, 2, 1, 9999, weighted)});
    cases.push_back({"sparse codes" + kind, generated(3000, 3, -50'000'000, 50'000'000, weighted)});
    Pairs ascending = generated(20'000, 4, 0, 30'000, weighted);
    std::stable_sort(ascending.begin(), ascending.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    cases.push_back({"ascending" + kind, ascending});
    std::reverse(ascending.begin(), ascending.end());
    cases.push_back({"descending" + kind, ascending});
    // Mostly a narrow range, with outliers from the first value on.
    Pairs outliers = generated(10'000, 5, 10, 60, weighted);
    // 97 is odd, so the parity of i alternates: index 0 becomes 1e12, index 97 becomes -1e12.
    for (std::size_t i = 0; i < outliers.size(); i += 97) outliers[i].first = i % 2 == 0 ? 1e12 : -1e12;
    cases.push_back({"outliers" + kind, outliers});
  }
  for (const Case& c : cases) {
    TVorValueCounts counts;
    for (const auto& [value, weight] : c.pairs) counts.add(value, weight);
    const Pairs expected = merged(c.pairs);
    EXPECT_EQ(counts.empty(), c.pairs.empty()) << c.name;
    ASSERT_EQ(counts.ascending(), expected) << c.name;
    // The median is not asked of an empty list.
    if (expected.empty()) continue;
    for (const bool integerCoded : {false, true}) {
      EXPECT_EQ(vor::medianValue(counts.ascending(), integerCoded), vor::medianValue(expected, integerCoded))
          << c.name << " integer " << integerCoded;
    }
  }
}

TEST(ValueCounts, ClearStartsAgain) {
  TVorValueCounts counts;
  // 1e9 lies far from 5 and 6, so clear() has widely spread values to drop.
  for (const double v : {5.0, 1e9, 6.0}) counts.add(v, 1);
  counts.clear();
  EXPECT_TRUE(counts.empty());
  counts.add(-3, 2);
  counts.add(-3, 0.5);
  EXPECT_EQ(counts.ascending(), (Pairs{{-3, 2.5}}));
  // The grouped median of the class [-3.5, -2.5] holding all the weight is its middle.
  EXPECT_EQ(vor::medianValue(counts.ascending(), true), -3.0);
}

}  // namespace
