/*
 * Opens entity files after looking at their last four bytes to learn whether they are encrypted.
 * Both opening functions probe first, build reader properties to match, and end in the same
 * helper, which turns the library's exceptions into vor::exception. They differ in where the key
 * comes from: the container settings, or Base64 text given by the caller, whose decoded copy is
 * wiped on each way out once it exists.
 */
#include "tools/parquet_probe.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <filesystem>
#include <fstream>

#include "columnar/parquet/encryption.h"
#include "foundation/messages.h"
#include "storage/parquet_settings.h"
#include "vorengine/base64.h"
#include "vorengine/exception.h"

namespace vor {
namespace {

constexpr int kFileNotFound = 8;  // SE_0025

std::unique_ptr<pq::FileReader> open(const std::string& path, const pq::ReaderProperties& properties) {
  try {
    return std::make_unique<pq::FileReader>(pq::ParquetFileReader::OpenFile(path, true, properties));
  } catch (const pq::ParquetException& e) {
    throw vor::exception(e.what());
  }
}

}  // namespace

bool parquetFileEncrypted(const std::string& path) {
  // Tested explicitly because a stream on a missing file would merely fail below and be answered
  // as "not encrypted".
  if (!std::filesystem::exists(path)) throw errorException(kFileNotFound, path);
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::streamoff>(in.tellg());
  // Eight bytes is the room for a four-byte magic at each end. A file that could not be opened or
  // measured also leaves here, through the stream state.
  if (!in || size < 8) return false;
  // In a file of 100 bytes this reads bytes 96 to 99.
  in.seekg(size - 4);
  if (!in.read(magic, sizeof magic)) return false;
  return std::string(magic, sizeof magic) == "PARE";
}

std::unique_ptr<pq::FileReader> openProbedWithContainerKey(const std::string& path) {
  const bool encrypted = parquetFileEncrypted(path);
  pq::ReaderProperties properties = pq::default_reader_properties();
  try {
    properties = makeParquetReaderProperties(encrypted);
  } catch (const pq::ParquetException& e) {
    throw vor::exception(e.what());
  }
  return open(path, properties);
}

std::unique_ptr<pq::FileReader> openProbedWithKey(const std::string& path, const std::string& base64Key) {
  pq::ReaderProperties properties = pq::default_reader_properties();
  // For a plain file the key is not looked at, so even a malformed one does no harm.
  if (parquetFileEncrypted(path)) {
    if (base64Key.empty()) {
      throw vor::exception(fmt::format("File [{}] is encrypted: a decryption key is needed to read it", path));
    }
    std::string key = base64Decode(base64Key);
    // Text after the key's padding is no part of a key, though the decoder stops before it.
    if (base64Encode(key) != base64Key) {
      OPENSSL_cleanse(key.data(), key.size());
      throw vor::exception(fmt::format("Invalid decryption key for file [{}]: it is not the Base64 text of a key", path));
    }
    try {
      properties.file_decryption_properties(pq::FileDecryptionProperties::Builder().footer_key(key)->build());
    } catch (const pq::ParquetException& e) {
      OPENSSL_cleanse(key.data(), key.size());
      throw vor::exception(fmt::format("Invalid decryption key for file [{}]: {}", path, e.what()));
    }
    // OPENSSL_cleanse is used because a plain memset before the string is freed may be optimised
    // away.
    OPENSSL_cleanse(key.data(), key.size());
  }
  return open(path, properties);
}

}  // namespace vor
