// A Gini coefficient over more values than the sort on the pool takes (zeros of a tenth of the
// households, negative values, blanks): on 1, 2, 3 and 16 threads, and with batches of an odd
// size, the same count and coefficient, to the bit, as the record-by-record run on one thread.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "census_run.h"
#include "cspro_census.h"
#include "scratch_dir.h"
#include "vm/batch_tally.h"
#include "vorengine/engine.h"

namespace {

std::vector<vortest::CensusHousehold> households() {
  std::vector<vortest::CensusHousehold> result;
  for (int h = 0; h < 90000; ++h) {
    const std::string province = h % 7 == 0 ? "02" : h < 50000 ? "01" : "03";
    std::string factor = fmt::format("{:6.1f}", ((h * 7919) % 100000) / 10.0 - 500);
    if (h % 10 == 3) factor = "   0.0";
    if (h % 29 == 0) factor = "      ";
    result.push_back({province, fmt::format("{:03}", h % 1000), fmt::format("{:2}", h % 8), factor, {}});
  }
  return result;
}

class GiniThreads : public ::testing::Test {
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
    vor::setBatchRange(0);
    vor::destroy();
  }

  static ScratchDir* scratch_;
  static std::string database_;
};

ScratchDir* GiniThreads::scratch_ = nullptr;
std::string GiniThreads::database_;

TEST_F(GiniThreads, TheCoefficientIsTheRecordByRecordOneOnAnyNumberOfThreads) {
  // Unweighted: the values alone; weighted: (value, weight) pairs.
  const std::string program = "TABLE g GINI OF HOUSEHOLD.FACTOR\nTABLE w GINI OF HOUSEHOLD.FACTOR WEIGHT HOUSEHOLD.ROOMS\n";
  vor::setBatchTally(false);
  const vortest::Cells expected = vortest::runCells(database_, program, 1);
  vor::setBatchTally(true);
  ASSERT_EQ(expected.size(), 2u);
  for (const auto& [name, table] : expected) EXPECT_EQ(table.size(), 2u) << name;
  for (const std::int64_t range : {4099, 0}) {
    vor::setBatchRange(range);
    for (const int threads : {1, 2, 3, 16}) {
      EXPECT_EQ(vortest::runCells(database_, program, threads), expected) << threads << " threads, range " << range;
    }
  }
}

}  // namespace
