/*
 * Runs workerCount over a table with both sides of the switch: 9 gives 8, 10 gives 9.
 */
#include <gtest/gtest.h>

#include "routes.h"

TEST(Routes, WorkerCountIsOneLessThanTheHardwareButAtLeastEight) {
  const std::vector<std::pair<unsigned, unsigned>> cases = {{0, 8}, {1, 8}, {4, 8}, {9, 8}, {10, 9}, {16, 15}, {64, 63}};
  for (const auto& [hardware, workers] : cases) EXPECT_EQ(workerCount(hardware), workers) << hardware;
}
