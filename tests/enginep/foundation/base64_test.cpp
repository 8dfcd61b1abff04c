/*
 * Checks Base64 encoding and decoding against fixed pairs, by round trips over varied lengths, and
 * on input that is cut short or holds foreign characters. The decoder is expected to return what
 * it read so far rather than report an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "vorengine/base64.h"

namespace {

TEST(Base64, EncodesAndDecodesStandardVectors) {
  // Data with zero bytes is built with an explicit length, because a plain literal would end at
  // the first zero.
  const struct {
    std::string data;
    const char* text;
  } cases[] = {
      // RFC 4648 section 10
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"hello", "aGVsbG8="},
      // the last two characters of the alphabet, and bytes that are negative as char
      {"\xFB\xEF\xBE", "++++"},
      {"\xFF\xFF\xFF", "////"},
      {"\xFB\xFF", "+/8="},
      {std::string("\0\0\0", 3), "AAAA"},
      // the tests' container key: bytes 0 to 31
      {std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
                   "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F",
                   32),
       "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vor::base64Encode(c.data), c.text) << c.text;
    EXPECT_EQ(vor::base64Decode(c.text), c.data) << c.text;
  }
}

// Lengths 0 to 256 cover each remainder of division by three, and so each form of padding. The
// data is the tail of the byte table, so even short inputs hold high bytes.
TEST(Base64, RoundTripsEveryByteAtEveryTailLength) {
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  for (std::size_t length = 0; length <= all.size(); ++length) {
    const std::string data = all.substr(all.size() - length);
    const std::string text = vor::base64Encode(data);
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(vor::base64Decode(text), data) << length;
  }
}

// Decoding ends at the first byte outside the alphabet; leftover bits that do not fill a byte are
// dropped.
TEST(Base64, DecodingStopsAtTheFirstForeignByte) {
  // In "not base64!" the space ends decoding after three characters: 18 bits give two bytes and
  // the last two bits are dropped. Some literals are split so that the following "b" is not read
  // as part of the hex escape.
  const struct {
    std::string text;
    std::string data;
  } cases[] = {{"aGVs bG8=", "hel"},
               {"aGVs\nbG8=", "hel"},
               {"aGVs\r\nbG8=", "hel"},
               {"aGVs-bG8", "hel"},
               {"aGVs_bG8", "hel"},
               {"aGVs\xC3\xA9" "bG8=", "hel"},
               {"aGVs\x80" "bG8=", "hel"},
               {std::string("aGVs\0bG8=", 9), "hel"},
               {"=aGVsbG8=", ""},
               {"aGVsbG8=aGVs", "hello"},
               {"aGVsbG8", "hello"},
               {"aGVsbA", "hell"},
               {"a", ""},
               {"aA", "h"},
               {"not base64!", "\x9E\x8B"}};
  for (const auto& c : cases) EXPECT_EQ(vor::base64Decode(c.text), c.data) << c.text;
}

}  // namespace
