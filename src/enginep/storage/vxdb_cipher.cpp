#include "storage/vxdb_cipher.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "foundation/messages.h"
#include "storage/container_key.h"
#include "vorengine/base64.h"
#include "vorengine/exception.h"

namespace vor {
namespace {

constexpr std::size_t kIvField = 16;
constexpr std::size_t kTag = 16;
// EVP updates take an int length.
constexpr std::size_t kUpdateChunk = std::size_t{1} << 30;

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// A decoded key that is wiped when it goes.
class KeyBytes {
 public:
  explicit KeyBytes(const std::string& base64) : bytes_(base64Decode(base64)) {}
  ~KeyBytes() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
  KeyBytes(const KeyBytes&) = delete;
  KeyBytes& operator=(const KeyBytes&) = delete;
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

constexpr int kCannotOpen = 136;  // SE_1036

// A sealed block that does not verify: another installation's key or damage, which no one can tell
// apart. The library's own text goes to the log only.
[[noreturn]] void failToOpen(const char* step) {
  char text[256];
  ERR_error_string_n(ERR_get_error(), text, sizeof text);
  spdlog::debug("{}: {}", step, text);
  throw vor::exception(kCannotOpen, formatErrorMessage(kCannotOpen));
}

[[noreturn]] void fail(const char* step) {
  char text[256];
  ERR_error_string_n(ERR_get_error(), text, sizeof text);
  throw vor::exception(fmt::format("{}: {}", step, text));
}

const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

Context newContext() {
  Context context(EVP_CIPHER_CTX_new());
  if (!context) fail("EVP_EncryptIni ALGt");
  return context;
}

// Runs the whole input through the context in updates that an int can count.
void update(EVP_CIPHER_CTX* context, bool encrypting, const unsigned char* in, std::size_t size, unsigned char* out) {
  for (std::size_t done = 0; done < size; done += kUpdateChunk) {
    const int piece = static_cast<int>(std::min(kUpdateChunk, size - done));
    int written = 0;
    const int ok = encrypting ? EVP_EncryptUpdate(context, out + done, &written, in + done, piece)
                              : EVP_DecryptUpdate(context, out + done, &written, in + done, piece);
    if (ok != 1 || written != piece) fail("EVP_EncryptUpdate");
  }
}

}  // namespace

const EVP_CIPHER* selectGcmCipher(const std::string& keyBytes) {
  switch (keyBytes.size()) {
    case 16: return EVP_aes_128_gcm();
    case 24: return EVP_aes_192_gcm();
    case 32: return EVP_aes_256_gcm();
    default: throw vor::exception(fmt::format("Invalid key length: {}", keyBytes.size()));
  }
}

std::string vxdbSealWithKey(const std::string& keyBytes, const std::string& plaintext) {
  const EVP_CIPHER* cipher = selectGcmCipher(keyBytes);
  ERR_clear_error();
  std::string sealed(kIvField + plaintext.size() + kTag, '\0');
  unsigned char* iv = bytesOf(sealed);
  unsigned char* ciphertext = iv + kIvField;
  unsigned char* tag = ciphertext + plaintext.size();
  if (RAND_bytes(iv, static_cast<int>(kIvField)) != 1) fail("EVP_EncryptInit");

  const Context context = newContext();
  if (EVP_EncryptInit_ex(context.get(), cipher, nullptr, nullptr, nullptr) != 1) fail("EVP_EncryptIni ALGt");
  // The nonce length stays at its default of 12: only the first 12 bytes of the IV field count.
  if (EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytesOf(keyBytes), iv) != 1) fail("EVP_EncryptInit");
  update(context.get(), true, bytesOf(plaintext), plaintext.size(), ciphertext);
  int tail = 0;
  if (EVP_EncryptFinal_ex(context.get(), tag, &tail) != 1 || tail != 0) fail("EVP_EncryptFinal");
  if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTag), tag) != 1) fail("AES-GCM tag");
  return sealed;
}

std::string vxdbOpenWithKey(const std::string& keyBytes, const std::string& sealed) {
  const EVP_CIPHER* cipher = selectGcmCipher(keyBytes);
  ERR_clear_error();
  // A block too short for its nonce and tag cannot verify; it fails as a wrong tag does.
  if (sealed.size() < kIvField + kTag) failToOpen("short sealed block");

  const std::size_t size = sealed.size() - kIvField - kTag;
  const unsigned char* iv = bytesOf(sealed);
  std::string tag = sealed.substr(sealed.size() - kTag);
  std::string plaintext(size, '\0');

  const Context context = newContext();
  if (EVP_DecryptInit_ex(context.get(), cipher, nullptr, bytesOf(keyBytes), iv) != 1) fail("EVP_EncryptIni ALGt");
  update(context.get(), false, iv + kIvField, size, bytesOf(plaintext));
  if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTag), bytesOf(tag)) != 1) {
    fail("Failed authentication");
  }
  int tail = 0;
  unsigned char none[1];
  if (EVP_DecryptFinal_ex(context.get(), none, &tail) != 1) {
    // Never hand out plaintext that did not verify.
    OPENSSL_cleanse(plaintext.data(), plaintext.size());
    failToOpen("EVP_DecryptFinal");
  }
  return plaintext;
}

std::string vxdbEncrypt(const std::string& plaintext) {
  const KeyBytes key(containerKeyForWriting());
  return vxdbSealWithKey(key.bytes(), plaintext);
}

std::string vxdbDecrypt(const std::string& sealed) {
  const KeyBytes key(containerKeyForReading());
  return vxdbOpenWithKey(key.bytes(), sealed);
}

}  // namespace vor
