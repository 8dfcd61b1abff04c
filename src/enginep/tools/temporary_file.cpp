#include "tools/temporary_file.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "vorengine/exception.h"

namespace fs = std::filesystem;

namespace vor {
namespace {

std::string randomSuffix() {
  unsigned char bytes[6];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw vor::exception("Cannot draw random bytes for a file name");
  std::string suffix;
  for (unsigned char b : bytes) suffix += fmt::format("{:02x}", b);
  return suffix;
}

[[noreturn]] void cannotOpen(const std::string& target) {
  throw vor::exception(fmt::format("Can't open file [{}] to write", target));
}

}  // namespace

TemporaryFileBeside::TemporaryFileBeside(std::string target) : target_(std::move(target)) {
  const fs::path path(target_);
  std::error_code ec;
  if (path.filename().empty() || fs::is_directory(path, ec)) cannotOpen(target_);
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary_ = (path.parent_path() / ("." + path.filename().string() + ".tmp-" + randomSuffix())).string();
    const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return;
    }
    if (errno != EEXIST) break;
  }
  temporary_.clear();
  cannotOpen(target_);
}

TemporaryFileBeside::~TemporaryFileBeside() {
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void TemporaryFileBeside::commit() {
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw vor::exception(
        fmt::format("Cannot write file [{}]: {}", target_, std::generic_category().message(errno)));
  }
  committed_ = true;
}

}  // namespace vor
