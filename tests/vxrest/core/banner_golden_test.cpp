/*
 * Holds the text of serverBanner() equal to a golden file.
 */
#include <gtest/gtest.h>

#include "server_log.h"
#include "test_support.h"

TEST(ServerBanner, EqualsItsGoldenFile) {
  EXPECT_EQ(serverBanner(), readFile(std::string(VOR_TEST_DATA_DIR) + "/vxrest/banner.txt"));
}
