/*
 * Checks password storage from the bottom up: the key derivation against published vectors, then
 * newly made hashes, then the parsing of stored text. Checking reads the iteration count and salt
 * out of the stored text and derives the hash again from the password given.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "storage/password_hash.h"
#include "vorengine/base64.h"

namespace {

std::string hexOf(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  // The unsigned type matters: a byte such as 0xac in a signed char would be negative and index
  // outside digits.
  for (unsigned char b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

// RFC 7914 section 11: the PBKDF2-HMAC-SHA256 test vectors.
TEST(PasswordHash, Pbkdf2MatchesTheRfcVectors) {
  // 64 bytes are two SHA-256 blocks, so joining blocks is tested as well.
  EXPECT_EQ(hexOf(vor::pbkdf2Sha256("passwd", "salt", 1, 64)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
  EXPECT_EQ(hexOf(vor::pbkdf2Sha256("Password", "NaCl", 80000, 64)),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

TEST(PasswordHash, MadeHashesAcceptOnlyTheirPassword) {
  const std::string stored = vor::makePasswordHash("s3cret ñ");
  // The fields are scheme, iterations, salt and hash. In Base64, 22 characters and two pads are 16
  // bytes; 43 and one pad are 32.
  EXPECT_TRUE(std::regex_match(stored, std::regex(R"(pbkdf2-sha256\$600000\$[A-Za-z0-9+/]{22}==\$[A-Za-z0-9+/]{43}=)")))
      << stored;
  EXPECT_EQ(stored.find("s3cret"), std::string::npos);
  EXPECT_TRUE(vor::checkPasswordHash(stored, "s3cret ñ"));
  EXPECT_FALSE(vor::checkPasswordHash(stored, "S3cret ñ"));
  // A fresh salt each time.
  EXPECT_NE(vor::makePasswordHash("s3cret ñ"), stored);
}

TEST(PasswordHash, StoredFormsAreChecked) {
  const std::string salt = "0123456789abcdef";
  const std::string hash = vor::base64Encode(vor::pbkdf2Sha256("pw", salt, 1000, 32));
  const std::string good = "pbkdf2-sha256$1000$" + vor::base64Encode(salt) + "$" + hash;
  struct Case {
    std::string stored;
    std::string password;
    bool accepted;
  };
  // Damaged forms must give false and not throw, including a count too large for 32 bits, trailing
  // characters after a number, a shortened hash, an empty salt and an extra field.
  const Case cases[] = {
      {good, "pw", true},
      {good, "pw ", false},
      {good, "", false},
      {"pbkdf2-sha256$999$" + vor::base64Encode(salt) + "$" + hash, "pw", false},
      {"pbkdf2-sha256$0$" + vor::base64Encode(salt) + "$" + hash, "pw", false},
      {"pbkdf2-sha256$-1$" + vor::base64Encode(salt) + "$" + hash, "pw", false},
      {"pbkdf2-sha256$1000x$" + vor::base64Encode(salt) + "$" + hash, "pw", false},
      {"pbkdf2-sha256$99999999999$" + vor::base64Encode(salt) + "$" + hash, "pw", false},
      {"pbkdf2-sha256$1000$" + vor::base64Encode(salt) + "$" + hash.substr(0, 20), "pw", false},
      {"pbkdf2-sha256$1000$$" + hash, "pw", false},
      {"pbkdf2-sha256$1000$" + vor::base64Encode(salt) + "$" + hash + "$", "pw", false},
      // Older containers hold the Base64 text of the password, compared exactly.
      {"c2VjcmV0", "secret", true},
      {"c2VjcmV0", "Secret", false},
      {"C2VjcmV0", "secret", false},
      {"c2VjcmV0", "secret2", false},
      {"", "", true},
  };
  for (const auto& c : cases) EXPECT_EQ(vor::checkPasswordHash(c.stored, c.password), c.accepted) << c.stored;
}

}  // namespace
