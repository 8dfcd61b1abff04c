#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "columnar/worker_pool.h"
#include "output/value_order.h"

namespace {

using Pairs = vor::LargeVector<std::pair<double, double>>;

// The order the median's merge relies on: std::stable_sort by value. Numbered weights show the
// order of equal values; with unit weights the values themselves, signs of zero included, must
// come out alike.
void expectSameAsStableSort(Pairs pairs, bool numbered = true) {
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i].second = numbered ? static_cast<double>(i) : 1.0;
  Pairs expected = pairs;
  std::stable_sort(expected.begin(), expected.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  vor::stableSortByValue(pairs);
  ASSERT_EQ(pairs.size(), expected.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    ASSERT_EQ(pairs[i].second, expected[i].second) << "at " << i;
    ASSERT_EQ(pairs[i].first, expected[i].first) << "at " << i;
    ASSERT_EQ(std::signbit(pairs[i].first), std::signbit(expected[i].first)) << "at " << i;
  }
}

TEST(ValueOrder, SortsLikeAStableSortOnShortAndLongLists) {
  std::mt19937_64 random(7);
  for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{100}, std::size_t{2047}, std::size_t{2048},
                              std::size_t{50000}}) {
    Pairs few;   // many repeats, both zeros, negatives
    Pairs wide;  // magnitudes over the whole range, every byte of the keys in play
    std::uniform_int_distribution<int> small(-20, 20);
    std::uniform_real_distribution<double> exponent(-300, 300);
    for (std::size_t i = 0; i < n; ++i) {
      const int k = small(random);
      few.emplace_back(k == 0 && i % 2 == 1 ? -0.0 : k / 4.0, 0.0);
      wide.emplace_back((i % 3 == 0 ? -1 : 1) * std::pow(10.0, exponent(random)), 0.0);
    }
    for (const bool numbered : {true, false}) {
      expectSameAsStableSort(few, numbered);
      expectSameAsStableSort(wide, numbered);
    }
    // One value only: no pass moves anything.
    expectSameAsStableSort(Pairs(n, {2.5, 0.0}));
  }
}

// Values alone: equal values are alike but for the sign of zero, which must stay in record order.
TEST(ValueOrder, SortsValuesAloneLikeAStableSort) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<int> small(-20, 20);
  for (const std::size_t n :
       {std::size_t{0}, std::size_t{1}, std::size_t{2047}, std::size_t{2048}, std::size_t{50000}, std::size_t{600000}}) {
    // The last is a large buffer, as are the sort's.
    vor::LargeVector<double> values;
    for (std::size_t i = 0; i < n; ++i) {
      const int k = small(random);
      values.push_back(k == 0 && i % 3 == 1 ? -0.0 : k / 4.0);
    }
    std::vector<double> expected(values.begin(), values.end());
    std::stable_sort(expected.begin(), expected.end());
    vor::stableSortByValue(values);
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      ASSERT_EQ(values[i], expected[i]) << "at " << i;
      ASSERT_EQ(std::signbit(values[i]), std::signbit(expected[i])) << "at " << i;
    }
  }
}

// The sorts on a pool: the bytes of std::stable_sort's order at any number of threads, on lists
// long enough to be sorted in parallel. Incomes crowd in a few binades, with ties of different
// weights; an outlier leaves nearly every value in one bucket, which is split again; values all
// equal or of a handful of keys (zeros of both signs) leave buckets empty or alone.
TEST(ValueOrder, SortsOnAPoolLikeAStableSortAtAnyNumberOfThreads) {
  std::mt19937_64 random(13);
  std::lognormal_distribution<double> income(8.5, 0.6);
  std::uniform_int_distribution<int> few(-3, 3);
  std::uniform_real_distribution<double> unit(0, 1);
  const std::size_t n = 300000;
  std::vector<Pairs> lists(4);
  for (std::size_t i = 0; i < n; ++i) {
    lists[0].emplace_back(std::round(income(random) * 100) / 100, 0.0);
    lists[1].emplace_back(i == n / 2 ? 1e300 : 1000 + unit(random), 0.0);
    lists[2].emplace_back(7.25, 0.0);
    const int k = few(random);
    lists[3].emplace_back(k == 0 && i % 2 == 1 ? -0.0 : k, 0.0);
  }
  for (Pairs& list : lists) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].second = static_cast<double>(i);
    Pairs expected = list;
    std::stable_sort(expected.begin(), expected.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    vor::LargeVector<double> values;
    for (const auto& pair : list) values.push_back(pair.first);
    for (const std::size_t threads : {1, 2, 3, 16}) {
      SCOPED_TRACE(threads);
      vor::col::WorkerPool pool(threads);
      Pairs pairs = list;
      vor::stableSortByValue(pairs, pool, threads);
      ASSERT_EQ(pairs.size(), expected.size());
      for (std::size_t i = 0; i < pairs.size(); ++i) {
        ASSERT_EQ(pairs[i].second, expected[i].second) << "at " << i;
        ASSERT_EQ(std::signbit(pairs[i].first), std::signbit(expected[i].first)) << "at " << i;
      }
      vor::LargeVector<double> sorted = values;
      vor::stableSortByValue(sorted, pool, threads);
      for (std::size_t i = 0; i < sorted.size(); ++i) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(sorted[i]), std::bit_cast<std::uint64_t>(expected[i].first))
            << "at " << i;
      }
    }
  }
}

// The lists a pool's sort meets, by name: sizes about the parallel threshold, keys that spread
// over buckets unevenly, frequent keys that take a bucket alone, lists already in order or
// nearly, infinities. On each the bytes of std::stable_sort's order at 2, 3 and 16 threads, and
// on one.
TEST(ValueOrder, SortsEveryKindOfListOnAPoolLikeAStableSort) {
  std::mt19937_64 random(19);
  std::lognormal_distribution<double> income(9.0, 0.8);
  std::uniform_real_distribution<double> unit(0, 1);
  const double inf = std::numeric_limits<double>::infinity();
  const auto made = [&](std::size_t n, const auto& valueAt) {
    std::vector<double> values;
    for (std::size_t i = 0; i < n; ++i) values.push_back(valueAt(i));
    return values;
  };
  const auto incomeAt = [&](std::size_t) { return std::round(income(random) * 100) / 100; };
  struct Case {
    const char* name;
    std::vector<double> values;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"one value", {3.5}},
      {"below the parallel threshold", made(65535, incomeAt)},
      {"at it", made(65536, incomeAt)},
      {"just above", made(65537, incomeAt)},
      // A tenth of the records without income, and negative incomes: the range of keys spans both
      // signs, and zeros of both signs fill a bucket of their own.
      {"incomes with zeros and losses", made(400000,
                                             [&](std::size_t i) {
                                               if (i % 10 == 3) return i % 20 == 3 ? -0.0 : 0.0;
                                               return (i % 97 == 0 ? -1 : 1) * incomeAt(i);
                                             })},
      // Nearly all values within one part of the key range, a few far outliers.
      {"dense between outliers", made(300000,
                                      [&](std::size_t i) {
                                        if (i % 50000 == 7) return i % 100000 == 7 ? -1e300 : 1e300;
                                        return 1000 + unit(random) / 1024;
                                      })},
      {"infinities",
       made(200000, [&](std::size_t i) { return i % 31 == 0 ? (i % 62 == 0 ? -inf : inf) : incomeAt(i); })},
      {"a handful of keys", made(200000, [&](std::size_t i) { return static_cast<double>((i * 7) % 5) - 2; })},
      {"two keys, one rare", made(200000, [&](std::size_t i) { return i == 123456 ? 1.0 : 2.0; })},
      {"ascending", made(200000, [&](std::size_t i) { return static_cast<double>(i / 3); })},
      {"ascending but the last", made(200000, [&](std::size_t i) { return i + 1 < 200000 ? i / 3.0 : -1.0; })},
      {"descending", made(200000, [&](std::size_t i) { return -static_cast<double>(i / 2); })},
      {"every magnitude",
       made(200000, [&](std::size_t i) { return (i % 3 == 0 ? -1 : 1) * std::pow(10.0, 600 * unit(random) - 300); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pairs list;
    for (std::size_t i = 0; i < c.values.size(); ++i) list.emplace_back(c.values[i], static_cast<double>(i));
    Pairs expected = list;
    std::stable_sort(expected.begin(), expected.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const std::size_t threads : {1, 2, 3, 16}) {
      SCOPED_TRACE(threads);
      vor::col::WorkerPool pool(threads);
      Pairs pairs = list;
      vor::stableSortByValue(pairs, pool, threads);
      vor::LargeVector<double> values(c.values.begin(), c.values.end());
      vor::stableSortByValue(values, pool, threads);
      ASSERT_EQ(pairs.size(), expected.size());
      ASSERT_EQ(values.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(pairs[i].second, expected[i].second) << "at " << i;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(pairs[i].first), std::bit_cast<std::uint64_t>(expected[i].first))
            << "at " << i;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(values[i]), std::bit_cast<std::uint64_t>(expected[i].first))
            << "at " << i;
      }
    }
  }
}

}  // namespace
