#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "columnar/worker_pool.h"
#include "output/cell_counters.h"
#include "output/median.h"

namespace {

using Pairs = std::vector<std::pair<double, double>>;

Pairs once(const std::vector<double>& values) {
  Pairs pairs;
  for (double v : values) {
    if (!pairs.empty() && pairs.back().first == v) pairs.back().second += 1;
    else pairs.emplace_back(v, 1);
  }
  return pairs;
}

TEST(Median, GroupedAndReal) {
  struct Case {
    const char* name;
    Pairs values;
    bool integerCoded;
    double median;
  };
  const std::vector<Case> cases = {
      {"1 2 3", once({1, 2, 3}), true, 2},
      {"1 2 3 4", once({1, 2, 3, 4}), true, 2.5},
      {"five 10s", once({10, 10, 10, 10, 10}), true, 10},
      {"1 1 2", once({1, 1, 2}), true, 1.25},
      {"1 1 3 3", once({1, 1, 3, 3}), true, 1.5},
      {"negatives", once({-5, -3, -1}), true, -3},
      {"weights 2.5 and 1", {{1, 2.5}, {2, 1}}, true, 1.2},
      {"weights at or below 0 ignored", {{0, 0}, {1, 2.5}, {2, 1}, {7, -3}}, true, 1.2},
      {"real 0.1 .. 0.4", once({0.1, 0.2, 0.3, 0.4}), false, 0.25},
      {"real odd", once({0.5, 1.5, 9}), false, 1.5},
      {"real exact half at the end", {{3, 1}, {4, 0}}, false, 3},
  };
  for (const Case& c : cases) EXPECT_NEAR(vor::medianValue(c.values, c.integerCoded), c.median, 1e-12) << c.name;
  EXPECT_TRUE(std::isnan(vor::medianValue(Pairs{}, true)));
  EXPECT_TRUE(std::isnan(vor::medianValue(Pairs{{1, 0}}, false)));
  EXPECT_DOUBLE_EQ(vor::medianValue(std::map<double, double>{{1, 1}, {2, 1}, {3, 1}}, true), 2);
}

TEST(Median, InterpolationStep) {
  EXPECT_DOUBLE_EQ(vor::interpolateMedian(0, 10, 0.5), 5);
  EXPECT_DOUBLE_EQ(vor::interpolateMedian(2, 4, 0.25), 2.5);
}

// A weighted cell's median is kept between reads, and values tallied after a read count: also
// when they merge into values already there, so that the merged list is as long as before.
TEST(KeptMedian, FollowsValuesTalliedAfterARead) {
  TVorOperationState state;
  for (const double v : {3.0, 1.0, 2.0}) state.values.emplace_back(v, 1.0);
  EXPECT_EQ(vor::keptMedian(state), 2);
  EXPECT_EQ(vor::keptMedian(state), 2);
  state.values.emplace_back(1.0, 5.0);
  EXPECT_EQ(vor::keptMedian(state), 1);
  EXPECT_EQ(state.values.size(), 3u);
  state.values.emplace_back(3.0, 20.0);
  EXPECT_EQ(vor::keptMedian(state), 3);
}

// The pairs a weighted cell tallies wait in chunks until they are read: taken in record order,
// a pair never split where a chunk ends, and those tallied after a read merge into the values
// there as a value → weight map adds them. Enough pairs for the small chunks, the large ones and
// the sort on a pool.
TEST(KeptMedian, PendingPairsReadAsTheMapWouldHoldThem) {
  const auto expected = [](const Pairs& tallied) {
    std::map<double, double> map;
    for (const auto& [value, weight] : tallied) map[value] += weight;
    return Pairs(map.begin(), map.end());
  };
  for (const std::size_t threads : {0, 3}) {
    std::unique_ptr<vor::col::WorkerPool> pool = threads > 0 ? std::make_unique<vor::col::WorkerPool>(threads) : nullptr;
    for (const std::size_t n : {std::size_t{5}, std::size_t{8200}, std::size_t{600'000}}) {
      TVorOperationState state;
      Pairs tallied;
      for (std::size_t i = 0; i < n; ++i) {
        const double value = static_cast<double>((i * 7919) % 1009) / 4;
        const double weight = 0.1 * static_cast<double>(i % 7);
        state.keepWeighted(value, weight);
        tallied.emplace_back(value, weight);
        if (i == n / 2) {
          EXPECT_EQ(vor::keptSize(state), i + 1);
          const auto& halfway = vor::ascendingValues(state, pool.get());
          EXPECT_EQ(Pairs(halfway.begin(), halfway.end()), expected(tallied)) << n << " halfway";
        }
      }
      EXPECT_TRUE(vor::keptMedianPending(state));
      const auto& ascending = vor::ascendingValues(state, pool.get());
      EXPECT_EQ(Pairs(ascending.begin(), ascending.end()), expected(tallied)) << n << " pairs, pool " << threads;
      EXPECT_EQ(vor::keptMedian(state, pool.get()), vor::medianValue(expected(tallied), false)) << n;
    }
  }
}

}  // namespace
