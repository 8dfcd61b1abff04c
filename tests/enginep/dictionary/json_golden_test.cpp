#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "census.h"
#include "vorengine/utils.h"

namespace {

// VOR_UPDATE_GOLDEN=1 rewrites the golden file; review it by eye before committing.
TEST(JsonDictionaryGolden, CensusWritesTheReviewedDocument) {
  const std::string golden = std::string(VOR_TEST_DATA_DIR) + "/dict/census.golden.json";
  const std::string actual = vortest::readCensus()->toJson() + "\n";
  if (std::getenv("VOR_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << actual;
  EXPECT_EQ(actual, vor::readWholeBinFile(golden));
}

}  // namespace
