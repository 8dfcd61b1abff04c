/*
 * Turns container metadata into file bytes and back. Encoding serializes the message, seals it and
 * puts the magic in front; decoding checks and strips the magic, opens the rest and parses it. The
 * magic stays outside the sealed part, so a foreign file is refused before any decryption.
 */
#include "storage/vxdb_container.h"

#include <filesystem>
#include <string_view>

#include "storage/vxdb_cipher.h"
#include "vorengine/exception.h"
#include "vorengine/hash.h"

namespace vor {
vxdb::Vxdb decodeVxdb(const std::string& fileBytes) {
  // Shorter input is refused too: "VX" has 2 of the 4 bytes.
  if (fileBytes.size() < kVxdbMagic.size() || std::string_view(fileBytes).substr(0, kVxdbMagic.size()) != kVxdbMagic) {
    throw vor::exception("Invalid magic bytes!!");
  }
  const std::string plaintext = vxdbDecrypt(fileBytes.substr(kVxdbMagic.size()));
  vxdb::Vxdb metadata;
  if (!metadata.ParseFromString(plaintext)) throw vor::exception("Error leyendo diccionario PROTOBUF");
  return metadata;
}

std::string encodeVxdb(const vxdb::Vxdb& metadata) {
  std::string plaintext;
  if (!metadata.SerializeToString(&plaintext)) throw vor::exception("Error escribiendo diccionario PROTOBUF");
  return std::string(kVxdbMagic) + vxdbEncrypt(plaintext);
}

void recordEntityFile(vxdb::EntityMetadata& entry, const std::string& path) {
  entry.set_sha256(SHA256FromFile(path));
  entry.set_size(static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

bool vxdbEncrypted(const vxdb::Vxdb& metadata) { return !metadata.has_encrypted() || metadata.encrypted(); }

}  // namespace vor
