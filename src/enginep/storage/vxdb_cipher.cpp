#include "storage/vxdb_cipher.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <openssl/rand.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "foundation/messages.h"
#include "storage/container_key.h"
#include "vorengine/base64.h"
#include "vorengine/exception.h"

namespace vor {
namespace {

constexpr std::size_t kIvField = 16;
constexpr std::size_t kNonce = 12;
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

constexpr int kCannotOpen = 136;     // SE_1036
constexpr int kOtherKey = 163;       // SE_1063
constexpr int kDamaged = 164;        // SE_1064

// The four bytes of the IV field past the nonce carry a key check, which the tag does not cover:
// two bytes that mark a block that has the check (drawn from the nonce alone, so a block of an
// older writer, whose bytes there are random, lacks the mark but once in 65,536), and two bytes of
// an HMAC of the nonce under the key. A block that fails its tag can then tell a wrong key from
// damage; a block without the mark cannot, and says either.
constexpr std::size_t kMark = 2;
constexpr const char* kMarkLabel = "vortab container key check mark";
constexpr const char* kCheckLabel = "vortab container key check";

std::string digestOfNonce(const std::string* keyBytes, const char* label, const unsigned char* nonce) {
  std::string input(label);
  input.append(reinterpret_cast<const char*>(nonce), kNonce);
  unsigned char digest[SHA256_DIGEST_LENGTH];
  unsigned int length = sizeof digest;
  const auto* in = reinterpret_cast<const unsigned char*>(input.data());
  const bool ok = keyBytes == nullptr
                      ? SHA256(in, input.size(), digest) != nullptr
                      : HMAC(EVP_sha256(), keyBytes->data(), static_cast<int>(keyBytes->size()), in, input.size(),
                             digest, &length) != nullptr;
  if (!ok) throw vor::exception("Cannot compute the container key check");
  return std::string(reinterpret_cast<const char*>(digest), kMark);
}

// The key check of an IV field whose nonce is drawn: the mark, then the keyed bytes.
std::string keyCheck(const std::string& keyBytes, const unsigned char* nonce) {
  return digestOfNonce(nullptr, kMarkLabel, nonce) + digestOfNonce(&keyBytes, kCheckLabel, nonce);
}

enum class Refusal { eitherCause, otherKey, damaged };

// What a block whose tag did not verify can tell of why.
Refusal refusalOf(const std::string& keyBytes, const std::string& sealed) {
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
  const std::string_view stored(sealed.data() + kNonce, kIvField - kNonce);
  if (stored.substr(0, kMark) != digestOfNonce(nullptr, kMarkLabel, nonce)) return Refusal::eitherCause;
  return stored.substr(kMark) == digestOfNonce(&keyBytes, kCheckLabel, nonce) ? Refusal::damaged : Refusal::otherKey;
}

// A sealed block that does not verify; the library's own text goes to the log only.
[[noreturn]] void failToOpen(const char* step, Refusal why) {
  char text[256];
  ERR_error_string_n(ERR_get_error(), text, sizeof text);
  spdlog::debug("{}: {}", step, text);
  const int code = why == Refusal::otherKey ? kOtherKey : why == Refusal::damaged ? kDamaged : kCannotOpen;
  throw vor::exception(code, formatErrorMessage(code));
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
  if (RAND_bytes(iv, static_cast<int>(kNonce)) != 1) fail("EVP_EncryptInit");
  const std::string check = keyCheck(keyBytes, iv);
  std::copy(check.begin(), check.end(), iv + kNonce);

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
  // A block too short for its nonce and tag was sealed under no key: it is damaged.
  if (sealed.size() < kIvField + kTag) failToOpen("short sealed block", Refusal::damaged);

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
    failToOpen("EVP_DecryptFinal", refusalOf(keyBytes, sealed));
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
