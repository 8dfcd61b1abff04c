// Generators are seeded with a whole state's worth of random-device words, and every word counts.
#include "foundation/random_seed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

// Hands out 1, 2, 3, ... and counts the draws; `last` replaces the word of one draw.
struct CountingSource {
  std::uint32_t operator()() {
    ++draws;
    return draws == changed ? last : draws;
  }
  std::uint32_t draws = 0;
  std::uint32_t changed = 0;
  std::uint32_t last = 0;
};

TEST(RandomSeed, EveryWordOfAFullStateChangesTheSequence) {
  CountingSource plain;
  std::mt19937 reference = vor::seededGenerator(plain);
  EXPECT_EQ(plain.draws, std::mt19937::state_size);
  const std::uint32_t first = reference();
  for (std::uint32_t word : {1u, 2u, 312u, static_cast<std::uint32_t>(std::mt19937::state_size)}) {
    CountingSource source{0, word, 0xDEADBEEF};
    std::mt19937 generator = vor::seededGenerator(source);
    EXPECT_NE(generator(), first) << "word " << word;
  }
  // Two generators from the device do not repeat each other.
  std::mt19937 a = vor::seededGenerator();
  std::mt19937 b = vor::seededGenerator();
  EXPECT_NE(a, b);
}

}  // namespace
