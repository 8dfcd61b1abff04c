#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "storage/vxdb_cipher.h"
#include "vorengine/base64.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace {

std::string keyOf(std::size_t length) {
  std::string key(length, '\0');
  for (std::size_t i = 0; i < length; ++i) key[i] = static_cast<char>(0x40 + i);
  return key;
}

// The text of the engine exception that `action` throws, or "" when it throws none.
template <typename Action>
std::string failureOf(Action action) {
  try {
    action();
  } catch (const vor::exception& e) {
    return e.what();
  }
  return {};
}

// A block that does not verify, when its key check cannot tell another installation's key from damage.
const std::string kCannotOpen =
    "the database cannot be opened: it was sealed with another installation's key, or the file is damaged";
const std::string kOtherKey = "the database cannot be opened: it was sealed with another installation's key";
const std::string kDamaged =
    "the database cannot be opened: its container is damaged, its contents do not match its seal";

// A block as a writer without the key check left it: bytes 12 to 15 of its IV field random.
std::string withoutKeyCheck(std::string sealed) {
  for (std::size_t i = 12; i < 16; ++i) sealed[i] = static_cast<char>(sealed[i] ^ 0x5a);
  return sealed;
}

TEST(VxdbCipher, RoundTripsUnderEveryKeyLength) {
  const std::string plaintexts[] = {"", "x", std::string(1000, '\0') + "metadata", std::string(70000, 'q')};
  for (std::size_t length : {16u, 24u, 32u}) {
    const std::string key = keyOf(length);
    for (const auto& plaintext : plaintexts) {
      const std::string sealed = vor::vxdbSealWithKey(key, plaintext);
      EXPECT_EQ(sealed.size(), plaintext.size() + 32) << length;
      EXPECT_TRUE(vor::vxdbOpenWithKey(key, sealed) == plaintext) << length << " " << plaintext.size();
    }
  }
}

TEST(VxdbCipher, KeysOfOtherLengthsAreRefusedBothWays) {
  const std::string sealed = vor::vxdbSealWithKey(keyOf(32), "abc");
  for (std::size_t length : {0u, 15u, 31u, 33u, 64u}) {
    const std::string expected = "Invalid key length: " + std::to_string(length);
    EXPECT_EQ(failureOf([&] { vor::vxdbSealWithKey(keyOf(length), "abc"); }), expected);
    EXPECT_EQ(failureOf([&] { vor::vxdbOpenWithKey(keyOf(length), sealed); }), expected);
  }
}

TEST(VxdbCipher, EmptyPlaintextGivesIvAndTagWithAFreshIvEachTime) {
  const std::string key = keyOf(32);
  const std::string first = vor::vxdbSealWithKey(key, "");
  const std::string second = vor::vxdbSealWithKey(key, "");
  ASSERT_EQ(first.size(), 32u);
  EXPECT_NE(first.substr(0, 16), second.substr(0, 16));
  EXPECT_NE(first.substr(16), second.substr(16));
  EXPECT_EQ(vor::vxdbOpenWithKey(key, first), "");
}

// Every byte the tag covers is checked; bytes 12 to 15 of the IV field, outside the nonce, hold the key
// check. Damage that leaves the nonce whole is told as damage; a changed nonce loses the check.
TEST(VxdbCipher, TamperedBlocksFailExceptInTheKeyCheck) {
  vor::init_error_table();  // the refusal is a coded error
  const std::string key = keyOf(32);
  const std::string plaintext = "the serialized metadata";
  const std::string sealed = vor::vxdbSealWithKey(key, plaintext);
  const std::size_t tagStart = sealed.size() - 16;
  struct Case {
    std::size_t position;
    const char* refusal;  // null: it opens
  };
  const Case cases[] = {{0, kCannotOpen.c_str()},
                        {5, kCannotOpen.c_str()},
                        {11, kCannotOpen.c_str()},
                        {12, nullptr},
                        {13, nullptr},
                        {15, nullptr},
                        {16, kDamaged.c_str()},
                        {16 + plaintext.size() - 1, kDamaged.c_str()},
                        {tagStart, kDamaged.c_str()},
                        {sealed.size() - 1, kDamaged.c_str()}};
  for (const auto& c : cases) {
    std::string changed = sealed;
    changed[c.position] = static_cast<char>(changed[c.position] ^ 0x01);
    if (c.refusal == nullptr) {
      EXPECT_EQ(vor::vxdbOpenWithKey(key, changed), plaintext) << c.position;
    } else {
      EXPECT_EQ(failureOf([&] { vor::vxdbOpenWithKey(key, changed); }), c.refusal) << c.position;
    }
  }
}

TEST(VxdbCipher, AnotherKeyIsToldFromDamageWhereTheBlockHasItsKeyCheck) {
  vor::init_error_table();  // the refusal is a coded error
  std::string other = keyOf(32);
  other[31] = 'z';
  for (std::size_t length : {16u, 24u, 32u}) {
    const std::string sealed = vor::vxdbSealWithKey(keyOf(length), "secret");
    EXPECT_EQ(failureOf([&] { vor::vxdbOpenWithKey(other, sealed); }), kOtherKey) << length;
  }
  // An older block opens under its key as before; refused, it can only say either cause.
  const std::string older = withoutKeyCheck(vor::vxdbSealWithKey(keyOf(32), "secret"));
  EXPECT_EQ(vor::vxdbOpenWithKey(keyOf(32), older), "secret");
  EXPECT_EQ(failureOf([&] { vor::vxdbOpenWithKey(other, older); }), kCannotOpen);
  std::string damagedOlder = older;
  damagedOlder[20] = static_cast<char>(damagedOlder[20] ^ 0x01);
  EXPECT_EQ(failureOf([&] { vor::vxdbOpenWithKey(keyOf(32), damagedOlder); }), kCannotOpen);
}

TEST(VxdbCipher, ShortBlocksAreDamagedAndFailWithoutReadingOutside) {
  vor::init_error_table();  // the refusal is a coded error
  const std::string key = keyOf(32);
  for (std::size_t size : {0u, 10u, 15u, 16u, 20u, 31u}) {
    EXPECT_EQ(failureOf([&] { vor::vxdbOpenWithKey(key, std::string(size, 'a')); }), kDamaged) << size;
  }
}

// The tests' environment holds a fixed 32-byte key; sealing and opening take it from there.
TEST(VxdbCipher, TheSettingSealsAndOpens) {
  const std::string sealed = vor::vxdbEncrypt("payload");
  EXPECT_EQ(vor::vxdbDecrypt(sealed), "payload");
  EXPECT_EQ(vor::vxdbOpenWithKey(vor::base64Decode(getenv("VORTAB_CONTAINER_KEY")), sealed), "payload");
}

}  // namespace
