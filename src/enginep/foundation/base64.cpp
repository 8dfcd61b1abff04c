/*
 * Turns bytes into padded Base64 text and back. Both directions push their input through a small
 * bit buffer and take out a group once enough bits wait: six when encoding, eight when decoding.
 * The decoding table is built from the encoding alphabet at compile time, so the two cannot drift
 * apart.
 */
#include "vorengine/base64.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vor {
namespace {

// RFC 4648 section 4: a character's position is its 6-bit value.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr std::int8_t kOutside = -1;

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  table.fill(kOutside);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  }
  return table;
}

constexpr std::array<std::int8_t, 256> kDecodeTable = makeDecodeTable();

}  // namespace

std::string base64Encode(const std::string& data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  // At most 12 bits wait at any time; the buffer is masked so it never grows past that.
  std::uint32_t bits = 0;
  int count = 0;
  for (unsigned char byte : data) {
    bits = ((bits << 8) | byte) & 0xFFFFu;
    count += 8;
    while (count >= 6) {
      count -= 6;
      out.push_back(kAlphabet[(bits >> count) & 0x3Fu]);
    }
  }
  // One or two bits groups short of six are filled with zeros on the right: the byte "M" leaves
  // 01, which becomes 010000, so the result is "TQ==".
  if (count > 0) out.push_back(kAlphabet[(bits << (6 - count)) & 0x3Fu]);
  while (out.size() % 4 != 0) out.push_back(kPad);
  return out;
}

std::string base64Decode(const std::string& text) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int count = 0;
  for (unsigned char c : text) {
    const std::int8_t value = kDecodeTable[c];
    // Padding, a line break or any other outside character ends the decoding; what was decoded so
    // far is returned, and leftover bits are dropped.
    if (value == kOutside) break;
    bits = ((bits << 6) | static_cast<std::uint32_t>(value)) & 0xFFFFu;
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<char>((bits >> count) & 0xFFu));
    }
  }
  return out;
}

}  // namespace vor
