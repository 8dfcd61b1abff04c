// The values that medians and statistics lists keep are sorted, and the medians found, on the
// engine's workers once a run is over: with 1, 2, 3 and 16 threads the same cells, to the bit, as
// the record-by-record run on one thread.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "census_run.h"
#include "collecting_listener.h"
#include "columnar/worker_pool.h"
#include "cspro_census.h"
#include "output/median.h"
#include "output/value_order.h"
#include "scratch_dir.h"
#include "threads_config.h"
#include "vm/batch_tally.h"
#include "vorengine/creation_info.h"
#include "vorengine/database_creation.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/variant.h"

namespace {

using vortest::ThreadsConfig;

// Three provinces; households of 0 to 9 persons whose factors (a real variable) repeat, so that
// equal values of different weights (the rooms) meet in a cell; some factors blank (not
// applicable).
std::vector<vortest::CensusHousehold> households() {
  std::vector<vortest::CensusHousehold> result;
  for (int h = 0; h < 1500; ++h) {
    const std::string province = h % 7 == 0 ? "02" : h < 800 ? "01" : "03";
    const std::string factor = h % 29 == 0 ? "      " : fmt::format("{:6.1f}", ((h * 37) % 61) / 2.0);
    vortest::CensusHousehold household{
        province, fmt::format("{:03}", h % 1000), fmt::format("{:2}", h % 8), factor, {}};
    for (int p = 0; p < (h * 5) % 10; ++p) {
      const std::string age = fmt::format("{:3}", (h + p) % 90);
      household.persons.push_back({fmt::format("{:02}", p + 1), (h + p) % 3 ? "1" : "2", age, "N"});
    }
    result.push_back(household);
  }
  return result;
}

using vortest::Cells;

class KeptValuesThreads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new ScratchDir;
    database_ = vortest::writeCensusDatabase(*scratch_, households());
  }
  static void TearDownTestSuite() {
    delete scratch_;
    scratch_ = nullptr;
  }
  void TearDown() override {
    vor::setBatchTally(true);
    vor::destroy();
  }

  // Every cell of every table, and every row of every statistics list, as exact text.
  static Cells run(const std::string& program, int threads) { return vortest::runCells(database_, program, threads); }

  static ScratchDir* scratch_;
  static std::string database_;
};

ScratchDir* KeptValuesThreads::scratch_ = nullptr;
std::string KeptValuesThreads::database_;

TEST_F(KeptValuesThreads, MediansAndStatisticsListsOnAnyNumberOfThreadsGiveTheRecordByRecordCells) {
  for (const char* program : {
           // Unweighted: each value alone; weighted: (value, weight) pairs, ties of other weights.
           "TABLE m MEDIAN OF HOUSEHOLD.FACTOR BY HOUSEHOLD.ROOMS\n"
           "TABLE w MEDIAN OF HOUSEHOLD.FACTOR BY PROVINCE.PROV WEIGHT HOUSEHOLD.ROOMS\n",
           "TABLE p MEDIAN OF HOUSEHOLD.FACTOR BY PERSON.SEX BY PROVINCE.PROV WEIGHT PERSON.AGE\n",
           // A median beside an average of the same real, and a median weighted by a real: the
           // sums of reals added in record order, equal values' real weights too.
           "TABLE a AVERAGE OF HOUSEHOLD.FACTOR BY PROVINCE.PROV\nTABLE d MEDIAN OF HOUSEHOLD.FACTOR BY PROVINCE.PROV\n"
           "TABLE r MEDIAN OF HOUSEHOLD.FACTOR BY PERSON.SEX BY PROVINCE.PROV WEIGHT HOUSEHOLD.FACTOR\n",
           "TABLE g GINI OF HOUSEHOLD.FACTOR\nTABLE s STATS OF HOUSEHOLD.FACTOR WEIGHT HOUSEHOLD.ROOMS\n"
           "TABLE q QUANTILE OF HOUSEHOLD.FACTOR\n",
       }) {
    vor::setBatchTally(false);
    const Cells expected = run(program, 1);
    vor::setBatchTally(true);
    ASSERT_FALSE(expected.empty()) << program;
    for (const auto& [name, table] : expected) EXPECT_FALSE(table.empty()) << program << name;
    for (const int threads : {1, 2, 3, 16}) {
      EXPECT_EQ(run(program, threads), expected) << program << threads << " threads";
    }
  }
}

// The median of values in record order by the one rule: sorted stably, each run of equal values
// (0 and -0 alike) merged into its first, each counting once.
double recordOrderMedian(std::vector<double> values) {
  std::stable_sort(values.begin(), values.end());
  std::vector<std::pair<double, double>> runs;
  for (const double v : values) {
    if (!runs.empty() && runs.back().first == v) runs.back().second += 1;
    else runs.emplace_back(v, 1.0);
  }
  return vor::medianValue(runs, false);
}

// The totals of a median without weights keep no values of their own: they are found over the
// values of the cells they total. Their medians are zeros here, each of the sign of the first
// zero tallied among its records: every zero of province 01 (whose records come first) is -0,
// every zero of province 02 is 0, and some rooms are found in one province alone.
TEST(KeptValuesTotals, TotalsOfAMedianFoundOverTheirCellsTakeTheSignOfTheirFirstZero) {
  std::vector<vortest::CensusHousehold> census;
  // Per cell key (province or $tot$, rooms or $tot$), its values in record order.
  std::map<std::string, std::vector<double>> values;
  for (int h = 0; h < 3000; ++h) {
    const bool first = h < 1400;
    const int rooms = first ? h % 5 : 3 + h % 5;
    const int kind = (h * 7) % 10;
    const double value = kind < (first ? 6 : 8) ? (first ? -0.0 : 0.0) : kind < 8 ? 2.5 + h % 3 : -1.5 - h % 4;
    census.push_back({first ? "01" : "02", fmt::format("{:03}", h % 500), fmt::format("{:2}", rooms),
                      value == 0 ? (first ? "  -0.0" : "   0.0") : fmt::format("{:6.1f}", value),
                      {}});
    for (const std::string& province : {std::string(first ? "01" : "02"), std::string("$tot$")}) {
      for (const std::string& room : {std::to_string(rooms), std::string("$tot$")}) {
        values[province + "|" + room + "|"].push_back(value);
      }
    }
  }
  ScratchDir scratch;
  const std::string database = vortest::writeCensusDatabase(scratch, census);
  const std::string program = "TABLE z MEDIAN OF HOUSEHOLD.FACTOR BY PROVINCE.PROV BY HOUSEHOLD.ROOMS\n";
  vor::setBatchTally(false);
  const Cells recordByRecord = vortest::runCells(database, program, 1);
  vor::setBatchTally(true);
  ASSERT_EQ(recordByRecord.count("z"), 1u);
  const auto& cells = recordByRecord.at("z");
  for (const auto& [key, list] : values) {
    ASSERT_EQ(cells.count(key), 1u) << key;
    EXPECT_EQ(cells.at(key), fmt::format("{}", recordOrderMedian(list))) << key;
  }
  EXPECT_EQ(cells.at("$tot$|$tot$|"), "-0");
  EXPECT_EQ(cells.at("$tot$|0|"), "-0");
  EXPECT_EQ(cells.at("$tot$|6|"), "0");
  EXPECT_EQ(cells.at("02|$tot$|"), "0");
  for (const int threads : {1, 2, 3, 16}) EXPECT_EQ(vortest::runCells(database, program, threads), recordByRecord) << threads;
  vor::destroy();
}

// A list long enough for the sort on the pool, its values in a few binades and tied with
// different weights: the bytes of the one-thread sort at any number of threads.
TEST_F(KeptValuesThreads, TheSortOnThePoolGivesTheBytesOfTheOneThreadSort) {
  std::mt19937_64 random(17);
  std::lognormal_distribution<double> income(8.0, 0.7);
  vor::LargeVector<std::pair<double, double>> pairs;
  for (int i = 0; i < 200000; ++i) pairs.emplace_back(std::round(income(random)), static_cast<double>(i % 5));
  auto expected = pairs;
  vor::stableSortByValue(expected);
  for (const std::size_t threads : {2, 3, 16}) {
    vor::col::WorkerPool pool(threads);
    auto sorted = pairs;
    vor::stableSortByValue(sorted, pool, threads);
    EXPECT_TRUE(std::equal(sorted.begin(), sorted.end(), expected.begin(),
                           [](const auto& x, const auto& y) {
                             return std::bit_cast<std::uint64_t>(x.first) == std::bit_cast<std::uint64_t>(y.first) &&
                                    x.second == y.second;
                           }))
        << threads << " threads";
  }
}

}  // namespace
