#pragma once

// The engine's random generators (disclosure-control keys, samples) are seeded with as many
// random-device words as their state holds: one 32-bit word would allow only 2^32 sequences, few
// enough to try them all and recover the keys.

#include <array>
#include <cstdint>
#include <random>

namespace vor {

template <typename Source>
std::mt19937 seededGenerator(Source& source) {
  std::array<std::uint32_t, std::mt19937::state_size> words{};
  for (auto& word : words) word = static_cast<std::uint32_t>(source());
  std::seed_seq sequence(words.begin(), words.end());
  return std::mt19937(sequence);
}

inline std::mt19937 seededGenerator() {
  std::random_device device;
  return seededGenerator(device);
}

}  // namespace vor
