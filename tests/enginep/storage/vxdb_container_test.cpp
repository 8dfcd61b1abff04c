/*
 * Checks the container format around the database metadata: four magic bytes, then a sealed block
 * whose plaintext is a serialized protobuf message. Decoding can fail at three stages, the magic,
 * the seal and the parse, and each stage has its own message here. The remaining tests seal
 * hand-made bytes to pin down what the decoder makes of an absent flag, unknown fields and another
 * version number.
 */
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <gtest/gtest.h>

#include <string>

#include "storage/vxdb_cipher.h"
#include "storage/vxdb_container.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace {

// The message's bytes with its maps in key order, so that equal messages give equal bytes.
std::string canonicalBytes(const google::protobuf::MessageLite& message) {
  std::string bytes;
  {
    // The inner block ends the streams before the string is returned. CodedOutputStream hands its
    // unused buffer space back only when destroyed, coded before out, and until then the string
    // can carry extra bytes at its end.
    google::protobuf::io::StringOutputStream out(&bytes);
    google::protobuf::io::CodedOutputStream coded(&out);
    coded.SetSerializationDeterministic(true);
    message.SerializeToCodedStream(&coded);
  }
  return bytes;
}

std::string failureOf(const std::string& fileBytes) {
  try {
    vor::decodeVxdb(fileBytes);
  } catch (const vor::exception& e) {
    return e.what();
  }
  return {};
}

// A container around hand-made metadata bytes.
std::string containerOf(const std::string& plaintext) { return "VXDB" + vor::vxdbEncrypt(plaintext); }

vor::vxdb::Vxdb sample() {
  vor::vxdb::Vxdb metadata;
  metadata.set_version(100);
  metadata.set_dictionary("{\"general\":{\"name\":\"censo\"}}");
  metadata.set_password("pbkdf2-sha256$600000$c2FsdA==$aGFzaA==");
  metadata.set_engine_version("VorEngine 1.0.0");
  metadata.set_encrypted(true);
  auto& person = (*metadata.mutable_entities())["persona"];
  person.set_name("persona");
  person.set_path("persona.vbfx");
  person.set_sha256(std::string(64, 'A'));
  person.set_population(1234567);
  person.set_hassdc(true);
  auto& household = (*metadata.mutable_entities())["hogar"];
  household.set_name("hogar");
  household.set_path("hogar.vbfx");
  household.set_hascmpcode(true);
  return metadata;
}

TEST(VxdbContainer, RoundTripsTheMetadata) {
  const std::string bytes = vor::encodeVxdb(sample());
  ASSERT_EQ(bytes.substr(0, 4), "VXDB");
  const auto read = vor::decodeVxdb(bytes);
  // The two entries may sit in a different map order after decoding, so plain serialization could
  // differ for equal messages.
  EXPECT_EQ(canonicalBytes(read), canonicalBytes(sample()));
  EXPECT_EQ(read.entities().at("persona").population(), 1234567);
  EXPECT_TRUE(read.entities().at("hogar").hascmpcode());
  // The metadata is sealed: none of its texts shows in the file.
  EXPECT_EQ(bytes.find("persona"), std::string::npos);
}

TEST(VxdbContainer, WrongMagicIsRefused) {
  const std::string sealed = vor::vxdbEncrypt(sample().SerializeAsString());
  // Nothing at all, one byte short of the magic, the wrong case and swapped letters. The last two
  // carry a valid sealed block, so only the magic can be the cause of the refusal.
  for (const std::string& bytes : {std::string(), std::string("VXD"), "vxdb" + sealed, "XVDB" + sealed}) {
    EXPECT_EQ(failureOf(bytes), "Invalid magic bytes!!") << bytes.size();
  }
}

// These bytes are sealed properly, so the failure comes from the parse. Tag 0x12 is field 2 with a
// length (2 * 8 + 2), and its length 5 is followed by two bytes only. The literal is split before
// "ab" because a and b are hex digits and would join the \x05 escape.
TEST(VxdbContainer, BytesThatAreNoMessageAreRefused) {
  // A truncated length, a field number 0, an end-group tag without its start, a string field whose
  // text is not UTF-8.
  const std::string bad[] = {std::string("\x12\x05" "ab", 4), std::string("\x00\x01", 2), std::string("\x0c", 1),
                             std::string("\x12\x02\xC3\x28", 4)};
  for (const auto& plaintext : bad) {
    EXPECT_EQ(failureOf(containerOf(plaintext)), "Error leyendo diccionario PROTOBUF") << plaintext.size();
  }
}

TEST(VxdbContainer, SealedBlockFailuresPassThrough) {
  vor::init_error_table();  // the refusal is a coded error
  std::string bytes = vor::encodeVxdb(sample());
  // The last byte belongs to the 16-byte tag, so the magic still matches and the refusal comes
  // from opening the seal.
  bytes[bytes.size() - 1] = static_cast<char>(bytes.back() ^ 0x80);
  EXPECT_EQ(failureOf(bytes), "the database cannot be opened: its container is damaged, its contents do not match its seal");
}

TEST(VxdbContainer, EncryptedFalseIsWrittenAndToldApartFromAbsence) {
  vor::vxdb::Vxdb plain;
  plain.set_encrypted(false);
  // Field 6 as a varint 0: present although it holds the default.
  EXPECT_EQ(plain.SerializeAsString(), std::string("\x30\x00", 2));
  const auto read = vor::decodeVxdb(vor::encodeVxdb(plain));
  EXPECT_TRUE(read.has_encrypted());
  EXPECT_FALSE(vor::vxdbEncrypted(read));

  // Empty plaintext is a valid message with no field set. An absent flag means encrypted, so only
  // a written 0 turns it off.
  const auto absent = vor::decodeVxdb(containerOf(""));
  EXPECT_FALSE(absent.has_encrypted());
  EXPECT_TRUE(vor::vxdbEncrypted(absent));
  EXPECT_TRUE(vor::vxdbEncrypted(vor::decodeVxdb(containerOf(std::string("\x30\x01", 2)))));
}

TEST(VxdbContainer, UnknownFieldsAreSkippedAndAnyVersionIsRead) {
  vor::vxdb::Vxdb old;
  old.set_version(7);
  old.set_dictionary("{}");
  // Fields 8 (varint), 9 (text) and 99 (fixed 64) are not in the schema.
  const std::string plaintext = old.SerializeAsString() + std::string("\x40\x2a", 2) + "\x4a\x03xyz" +
                                std::string("\x99\x06\x01\x02\x03\x04\x05\x06\x07\x08", 10);
  // Field 99 has the two-byte tag 99 * 8 + 1 = 793, written as 0x99 0x06. The parser needs only
  // the wire type to step over each unknown field.
  const auto read = vor::decodeVxdb(containerOf(plaintext));
  EXPECT_EQ(read.version(), 7);
  EXPECT_EQ(read.dictionary(), "{}");
}

}  // namespace
