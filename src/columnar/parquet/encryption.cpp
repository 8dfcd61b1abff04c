/*
 * Holds the footer key for writing or reading an encrypted file, accepts it only at an AES length,
 * and overwrites it in memory when its holder is destroyed. build() passes on a copy, so the
 * builder keeps its own key and wipes it separately.
 */
#include "columnar/parquet/encryption.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include "columnar/parquet/exception.h"

namespace vor::pq {
namespace {

std::string checkedKey(std::string key) {
  if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
    const std::size_t size = key.size();
    // The key came by value, so this clears the function's own copy before the throw; the message
    // carries only the length.
    OPENSSL_cleanse(key.data(), key.size());
    throw ParquetException(fmt::format("invalid encryption key length {} (16, 24 or 32 bytes)", size));
  }
  return key;
}

void wipe(std::string& key) { OPENSSL_cleanse(key.data(), key.size()); }

}  // namespace

FileEncryptionProperties::Builder::~Builder() { wipe(footer_key_); }

std::shared_ptr<FileEncryptionProperties> FileEncryptionProperties::Builder::build() {
  return std::make_shared<FileEncryptionProperties>(checkedKey(footer_key_));
}

// Checks again, since the constructor can also be called without the builder.
FileEncryptionProperties::FileEncryptionProperties(std::string footer_key)
    : footer_key_(checkedKey(std::move(footer_key))) {}

FileEncryptionProperties::~FileEncryptionProperties() { wipe(footer_key_); }

FileDecryptionProperties::Builder::~Builder() { wipe(footer_key_); }

std::shared_ptr<FileDecryptionProperties> FileDecryptionProperties::Builder::build() {
  return std::make_shared<FileDecryptionProperties>(checkedKey(footer_key_));
}

FileDecryptionProperties::FileDecryptionProperties(std::string footer_key)
    : footer_key_(checkedKey(std::move(footer_key))) {}

FileDecryptionProperties::~FileDecryptionProperties() { wipe(footer_key_); }

}  // namespace vor::pq
