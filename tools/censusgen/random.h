#pragma once

// The generator's own random numbers. Standard engines and distributions may differ between
// library versions, so every draw here is plain integer arithmetic: the same seed gives the same
// census on any machine.

#include <cstdint>

namespace censusgen {

// Mixes a 64-bit value into a well-spread one; also the seeding step of every stream.
constexpr std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// xoshiro256** over a state filled from splitmix64.
class Rng {
 public:
  // One stream per (seed, province, purpose): provinces draw independently of each other, so a
  // slice of provinces is generated exactly as in the full census.
  Rng(std::uint64_t seed, std::uint64_t province, std::uint64_t purpose) {
    std::uint64_t mix = seed;
    mix ^= splitmix64(mix) + province * 0xD1B54A32D192ED03ULL;
    mix ^= splitmix64(mix) + purpose * 0x8CB92BA72F3D8DD7ULL;
    for (auto& word : state_) word = splitmix64(mix);
  }

  std::uint64_t next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
  }

  // A value in [0, n), n > 0: the high half of a 128-bit product, no division.
  std::uint64_t below(std::uint64_t n) {
    __extension__ typedef unsigned __int128 Wide;
    return static_cast<std::uint64_t>((static_cast<Wide>(next()) * n) >> 64);
  }

  // A value in [low, high].
  std::int64_t between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(high - low) + 1));
  }

  // True with probability perMille / 1000.
  bool chance(unsigned perMille) { return below(1000) < perMille; }

  // An index into a table of integer weights.
  template <typename Weights>
  int pick(const Weights& weights) {
    std::uint64_t total = 0;
    for (const auto w : weights) total += static_cast<std::uint64_t>(w);
    std::uint64_t draw = below(total);
    int index = 0;
    for (const auto w : weights) {
      if (draw < static_cast<std::uint64_t>(w)) return index;
      draw -= static_cast<std::uint64_t>(w);
      ++index;
    }
    return index - 1;
  }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t state_[4];
};

}  // namespace censusgen
