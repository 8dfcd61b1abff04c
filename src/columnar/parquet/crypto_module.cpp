/*
 * Seals and opens single AES-GCM modules through OpenSSL, keeping no state between calls. FileAad
 * and ModuleAad build the bytes that bind a module to its file and place; reader and writer must
 * build them identically, or the tag does not verify. EncryptModule appends a module to its
 * output, while DecryptModule replaces its output with the plaintext and returns the module's
 * size, so that the caller can step to what follows.
 */
#include "parquet/crypto_module.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <cstring>
#include <memory>

#include "columnar/parquet/exception.h"

namespace vor::pq::crypto {
namespace {

// Frees the cipher context on each way out, including the throws.
struct ContextFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// The key's length alone chooses the AES variant; any other length throws before output is
// touched.
const EVP_CIPHER* GcmCipher(const std::string& key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_gcm();
    case 24: return EVP_aes_192_gcm();
    case 32: return EVP_aes_256_gcm();
    default: throw ParquetException(fmt::format("invalid encryption key length {}", key.size()));
  }
}

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

void AppendOrdinal(std::string& aad, int ordinal, const char* what) {
  if (ordinal < 0 || ordinal > kMaxOrdinal) {
    throw ParquetException(fmt::format("{} ordinal {} is beyond what an encrypted file can hold", what, ordinal));
  }
  // Low byte first: ordinal 300 (0x012C) becomes 2C 01.
  aad.push_back(static_cast<char>(ordinal & 0xFF));
  aad.push_back(static_cast<char>((ordinal >> 8) & 0xFF));
}

}  // namespace

std::string FileAad(const std::string& prefix, const std::string& file_unique) { return prefix + file_unique; }

std::string ModuleAad(const std::string& file_aad, ModuleType type, int row_group, int column, int page) {
  std::string aad = file_aad;
  aad.push_back(static_cast<char>(type));
  // The footer belongs to no row group or column, so its AAD ends after the type byte.
  if (type == ModuleType::kFooter) return aad;
  AppendOrdinal(aad, row_group, "row group");
  AppendOrdinal(aad, column, "column");
  // Page is ignored for the other types. Data page 3 of row group 1, column 2 adds 02 01 00 02 00
  // 03 00 to the file AAD.
  if (type == ModuleType::kDataPage || type == ModuleType::kDataPageHeader) AppendOrdinal(aad, page, "page");
  return aad;
}

void EncryptModule(const std::string& key, const std::string& aad, const uint8_t* data, size_t size,
                   std::string& out) {
  // OpenSSL takes lengths as int. This bound also leaves room for the 32 bytes of overhead, so the
  // casts of size below cannot overflow.
  if (size > static_cast<size_t>(INT_MAX) - kModuleOverhead) {
    throw ParquetException(fmt::format("a module of {} bytes is too large to encrypt", size));
  }
  const EVP_CIPHER* cipher = GcmCipher(key);
  const size_t start = out.size();
  // The length field does not count itself: 100 plaintext bytes give 128 here, and out grows by
  // 132.
  const auto length = static_cast<uint32_t>(size + kNonceBytes + kTagBytes);
  out.resize(start + static_cast<size_t>(kModuleOverhead) + size);
  // Taken after the resize, which may move the string's storage.
  auto* p = reinterpret_cast<unsigned char*>(out.data() + start);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((length >> (8 * i)) & 0xFF);
  unsigned char* nonce = p + kLengthBytes;
  unsigned char* body = nonce + kNonceBytes;
  unsigned char* tag = body + size;

  Context ctx(EVP_CIPHER_CTX_new());
  int n = 0;
  // The order is fixed by GCM: key and nonce, then the AAD (passed with a null output), then the
  // data, and the tag only after the final call. Empty AAD or data skips its update.
  if (!ctx || RAND_bytes(nonce, static_cast<int>(kNonceBytes)) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, Bytes(key), nonce) != 1 ||
      (!aad.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &n, Bytes(aad), static_cast<int>(aad.size())) != 1) ||
      (size > 0 && EVP_EncryptUpdate(ctx.get(), body, &n, data, static_cast<int>(size)) != 1) ||
      EVP_EncryptFinal_ex(ctx.get(), body + size, &n) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), tag) != 1) {
    // Removes the partial module, so what the caller had in out stays as it was.
    out.resize(start);
    throw ParquetException("AES-GCM encryption failed");
  }
}

int64_t DecryptModule(const std::string& key, const std::string& aad, const uint8_t* data, int64_t available,
                      std::vector<uint8_t>& out, const std::string& where, const char* what) {
  const EVP_CIPHER* cipher = GcmCipher(key);
  if (available < kModuleOverhead) {
    throw ParquetException(fmt::format("{}: {}: encrypted module cut short ({} bytes)", where, what, available));
  }
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(data[i]) << (8 * i);
  // With 132 bytes available, length may be 28 to 128. Below 28 the subtraction that gives size
  // would wrap around.
  if (length < kNonceBytes + kTagBytes || static_cast<int64_t>(length) > available - kLengthBytes ||
      length > static_cast<uint32_t>(INT_MAX)) {
    throw ParquetException(
        fmt::format("{}: {}: encrypted module of {} bytes does not fit in {}", where, what, length, available));
  }
  const unsigned char* nonce = data + kLengthBytes;
  const unsigned char* body = nonce + kNonceBytes;
  const auto size = static_cast<size_t>(length - kNonceBytes - kTagBytes);
  unsigned char tag[kTagBytes];
  std::memcpy(tag, body + size, sizeof tag);

  out.resize(size);
  unsigned char final_block[kTagBytes];  // GCM writes nothing here
  Context ctx(EVP_CIPHER_CTX_new());
  int n = 0;
  // The tag is handed over before the final call, which does the verifying. By then the plaintext
  // already lies in out, hence the wipe on failure.
  const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, Bytes(key), nonce) == 1 &&
                  (aad.empty() || EVP_DecryptUpdate(ctx.get(), nullptr, &n, Bytes(aad), static_cast<int>(aad.size())) == 1) &&
                  (size == 0 || EVP_DecryptUpdate(ctx.get(), out.data(), &n, body, static_cast<int>(size)) == 1) &&
                  EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag) == 1 &&
                  EVP_DecryptFinal_ex(ctx.get(), final_block, &n) == 1;
  if (!ok) {
    // Plaintext that failed its check is never used.
    std::fill(out.begin(), out.end(), uint8_t{0});
    out.clear();
    throw ParquetException(fmt::format("{}: {}: authentication failed (wrong key or altered data)", where, what));
  }
  return kLengthBytes + static_cast<int64_t>(length);
}

}  // namespace vor::pq::crypto
