/*
 * Turns passwords into self-describing PBKDF2 texts and checks passwords against them. A text
 * carries scheme, iteration count, salt and hash, separated by '$', so a check repeats the
 * derivation with the stored values and compares the results. Stored text of any other shape is
 * compared in the older way, through digests.
 */
#include "storage/password_hash.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <string_view>
#include <vector>

#include "vorengine/base64.h"
#include "vorengine/exception.h"
#include "vorengine/hash.h"

namespace vor {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
// Used for new hashes only; a check takes the count from the stored text, so changing this keeps
// existing hashes valid.
constexpr int kIterations = 600000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// A stored count beyond this is damage or an attempt to stall the opening.
constexpr int kMaxIterations = 10000000;

// The Base64 text decodes completely and encodes back to itself.
bool decodeExact(std::string_view text, std::string& bytes) {
  bytes = base64Decode(std::string(text));
  // Text with stray bits is refused: "QR==" may decode to "A", but "A" encodes as "QQ==".
  return !bytes.empty() && base64Encode(bytes) == text;
}

bool equalInConstantTime(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // Empty parts are kept, so "a$$b" gives three. The parts are views into `text`, which must
    // outlive them.
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::string pbkdf2Sha256(const std::string& password, const std::string& salt, int iterations, std::size_t length) {
  std::string out(length, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                        EVP_sha256(), static_cast<int>(length), reinterpret_cast<unsigned char*>(out.data())) != 1) {
    throw vor::exception("PBKDF2 failed");
  }
  return out;
}

std::string makePasswordHash(const std::string& password) {
  std::string salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1) {
    throw vor::exception("Cannot draw random bytes for the password salt");
  }
  const std::string hash = pbkdf2Sha256(password, salt, kIterations, kHashBytes);
  // Base64 has no '$', so split finds exactly four parts again: the scheme, 600000, 24 characters
  // of salt and 44 of hash.
  return fmt::format("{}${}${}${}", kScheme, kIterations, base64Encode(salt), base64Encode(hash));
}

bool isPasswordHash(const std::string& stored) {
  const auto parts = split(stored, '$');
  // Only the shape is looked at: a text with a damaged count or salt still answers true here, and
  // checkPasswordHash then refuses it.
  return parts.size() == 4 && parts[0] == kScheme;
}

bool checkPasswordHash(const std::string& stored, const std::string& password) {
  const auto parts = split(stored, '$');
  if (parts.size() == 4 && parts[0] == kScheme) {
    int iterations = 0;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    std::string salt, hash;
    // The number must fill its whole part, so "600000x" fails although from_chars reads 600000
    // from it. A damaged text of this scheme ends here and never falls through to the older form.
    if (error != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1 ||
        iterations > kMaxIterations || !decodeExact(parts[2], salt) || !decodeExact(parts[3], hash) ||
        hash.size() != kHashBytes) {
      return false;
    }
    return equalInConstantTime(pbkdf2Sha256(password, salt, iterations, hash.size()), hash);
  }
  // The older form: digests of equal length, so that neither content nor length shows in the time.
  return equalInConstantTime(SHA256FromText(base64Encode(password)), SHA256FromText(stored));
}

}  // namespace vor
