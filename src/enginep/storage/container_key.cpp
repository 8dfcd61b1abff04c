#include "storage/container_key.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>

#include "foundation/messages.h"
#include "vorengine/base64.h"
#include "vorengine/config.h"
#include "vorengine/exception.h"

namespace vor {
namespace {

constexpr const char* kKeyVariable = "VORTAB_CONTAINER_KEY";
constexpr std::size_t kNewKeyBytes = 32;
constexpr int kInvalidKey = 145;  // SE_1045

std::mutex keyMutex;
std::optional<std::string> keptKey;

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::filesystem::path homeFolder() {
  std::string home = environmentValue("HOME");
  if (home.empty()) {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) home = entry->pw_dir;
  }
  if (home.empty()) throw vor::exception("Cannot find the home folder for the container key file");
  return home;
}

// The first line of the key file, or nothing when there is no file.
std::optional<std::string> readKeyFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    if (error) throw std::filesystem::filesystem_error("Cannot check the container key file", file, error);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (in) std::getline(in, line);
  if (!in.is_open() || in.bad()) throw vor::exception(fmt::format("Cannot read the container key file [{}]", file.string()));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// A key is the canonical Base64 text of its bytes: the decoder stops at the first character outside
// the alphabet, so a key with anything after it would otherwise pass as the key before it.
const std::string& checkedKey(const std::string& key, const std::string& source) {
  if (base64Encode(base64Decode(key)) != key) throw errorException(kInvalidKey, source);
  return key;
}

std::optional<std::string> findKey() {
  if (const auto configuration = config()) {
    std::string key = configuration->container_key();
    if (!key.empty()) return checkedKey(key, "TVorConfig::container_key");
  }
  std::string key = environmentValue(kKeyVariable);
  if (!key.empty()) return checkedKey(key, kKeyVariable);
  const auto file = containerKeyFile();
  std::optional<std::string> line = readKeyFile(file);
  if (line) checkedKey(*line, "[" + file.string() + "]");
  return line;
}

void throwErrno(const std::string& what, const std::filesystem::path& path) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// Writes the new key into a private temporary file beside the key file and links it into place,
// so that the key file appears complete or not at all, and never replaces an existing one.
// Answers the key that is in the file afterwards (another process may have been first).
std::string createKeyFile(const std::filesystem::path& file) {
  const auto folder = file.parent_path();
  std::filesystem::create_directories(folder.parent_path());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throwErrno("Cannot create the key folder", folder);

  unsigned char bytes[kNewKeyBytes];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw vor::exception("Cannot draw random bytes for the container key");
  const std::string key = base64Encode(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
  OPENSSL_cleanse(bytes, sizeof bytes);
  const std::string line = key + "\n";

  std::string temporary = (folder / ".container.key.XXXXXX").string();
  const int fd = mkstemp(temporary.data());  // mode 0600
  if (fd < 0) throwErrno("Cannot create the key file", folder);
  const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    const int saved = errno;
    unlink(temporary.c_str());
    errno = saved;
    throwErrno("Cannot write the key file", file);
  }
  const bool linked = link(temporary.c_str(), file.c_str()) == 0;
  const int saved = errno;
  unlink(temporary.c_str());
  if (!linked) {
    if (saved != EEXIST) {
      errno = saved;
      throwErrno("Cannot create the key file", file);
    }
    return readKeyFile(file).value_or(std::string());
  }
  spdlog::info("Created container key file [{}]", file.string());
  return key;
}

std::string lookUp(bool create) {
  std::lock_guard lock(keyMutex);
  if (keptKey) return *keptKey;
  std::optional<std::string> key = findKey();
  if (!key) {
    const auto file = containerKeyFile();
    if (!create) {
      throw vor::exception(fmt::format("No container key: set {} or create the key file [{}]", kKeyVariable, file.string()));
    }
    key = createKeyFile(file);
  }
  // Kept only while the engine runs, so that vor::destroy and a new start look it up afresh.
  if (config()) keptKey = key;
  return *key;
}

}  // namespace

std::filesystem::path containerKeyFile() {
  std::filesystem::path base = environmentValue("XDG_CONFIG_HOME");
  if (base.empty() || base.is_relative()) base = homeFolder() / ".config";
  return base / "vortab" / "container.key";
}

std::string containerKeyForReading() { return lookUp(false); }

std::string containerKeyForWriting() { return lookUp(true); }

void forgetContainerKey() {
  std::lock_guard lock(keyMutex);
  if (keptKey) OPENSSL_cleanse(keptKey->data(), keptKey->size());
  keptKey.reset();
}

}  // namespace vor
