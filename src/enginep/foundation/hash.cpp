#include "vorengine/hash.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "foundation/mapped_file.h"
#include "vorengine/exception.h"

namespace vor {
namespace {

std::string sha256Hex(const char* data, std::size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) != 1 || length != 32) {
    throw vor::exception("SHA-256 digest could not be computed");
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0x0F]);
  }
  return text;
}

// A file that stat reports empty cannot be mapped; it still has a digest, taken from what a plain
// read gives (nothing for a truly empty file). Anything else that fails to map is an error.
bool readUnmappable(const std::string& path, std::string& bytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) != 0 || ec) {
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The mapping library's message does not say which file failed.
[[noreturn]] void rethrowNamingPath(const std::ios_base::failure& error, const std::string& path) {
  std::string text = error.what();
  const std::string suffix = ": " + error.code().message();
  if (text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
    text.resize(text.size() - suffix.size());
  }
  throw std::ios_base::failure(fmt::format("{}: {}", path, text), error.code());
}

}  // namespace

const std::string SHA256FromFile(const std::string& path) {
  try {
    MappedFile file(path);
    return sha256Hex(file.data(), file.size());
  } catch (const std::ios_base::failure& error) {
    std::string bytes;
    if (readUnmappable(path, bytes)) return sha256Hex(bytes.data(), bytes.size());
    rethrowNamingPath(error, path);
  }
}

const std::string SHA256FromText(const std::string& text) { return sha256Hex(text.data(), text.size()); }

}  // namespace vor
