/*
 * Counts and fills runs of bits at any bit offset, taking single bits up to a byte boundary, then
 * larger units, then the remaining bits.
 */
#include "columnar/bit_util.h"

#include <bit>
#include <cstring>

namespace vor::col::bit_util {

int64_t CountSetBits(const uint8_t* bits, int64_t offset, int64_t length) {
  int64_t count = 0;
  int64_t i = offset;
  const int64_t end = offset + length;
  for (; i < end && (i & 7) != 0; ++i) count += GetBit(bits, i);
  // Whole 64-bit words, then whole bytes, then the tail.
  for (; i + 64 <= end; i += 64) {
    uint64_t word;
    // memcpy allows an unaligned address, and byte order does not change a bit count.
    std::memcpy(&word, bits + (i >> 3), sizeof word);
    count += std::popcount(word);
  }
  for (; i + 8 <= end; i += 8) count += std::popcount(static_cast<unsigned>(bits[i >> 3]));
  for (; i < end; ++i) count += GetBit(bits, i);
  return count;
}

void SetBitsTo(uint8_t* bits, int64_t offset, int64_t length, bool value) {
  int64_t i = offset;
  const int64_t end = offset + length;
  for (; i < end && (i & 7) != 0; ++i) SetBitTo(bits, i, value);
  // Offset 5 and length 20: bits 5 to 7 singly, (25 - 8) >> 3 = 2 whole bytes, then bit 24 singly.
  const int64_t whole = (end - i) >> 3;
  if (whole > 0) {
    std::memset(bits + (i >> 3), value ? 0xFF : 0x00, static_cast<size_t>(whole));
    i += whole << 3;
  }
  for (; i < end; ++i) SetBitTo(bits, i, value);
}

}  // namespace vor::col::bit_util
