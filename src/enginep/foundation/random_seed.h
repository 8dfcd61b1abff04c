#pragma once

// The engine's random generators (disclosure-control keys, samples) are seeded with as many
// random-device words as their state holds: one 32-bit word would allow only 2^32 sequences, few
// enough to try them all and recover the keys.

#include <sys/random.h>

#include <array>
#include <cstddef>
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

// The words come from the system's source in one call where it gives them: a random device asked
// word by word makes a system call for each, some ten milliseconds for the 624 of the state on a
// virtual machine.
inline std::mt19937 seededGenerator() {
  std::array<std::uint32_t, std::mt19937::state_size> words{};
  auto* bytes = reinterpret_cast<unsigned char*>(words.data());
  std::size_t filled = 0;
  while (filled < sizeof words) {
    const ssize_t got = getrandom(bytes + filled, sizeof words - filled, 0);
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled < sizeof words) {
    std::random_device device;
    return seededGenerator(device);
  }
  std::seed_seq sequence(words.begin(), words.end());
  return std::mt19937(sequence);
}

}  // namespace vor
