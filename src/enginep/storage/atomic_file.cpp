#include "storage/atomic_file.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "vorengine/exception.h"

namespace vor {
namespace {

[[noreturn]] void fail(const std::string& file, int error) {
  throw vor::exception(fmt::format("Cannot write file [{}]: {}", file, std::generic_category().message(error)));
}

std::string randomSuffix() {
  unsigned char bytes[6];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw vor::exception("Cannot draw random bytes for a file name");
  std::string suffix;
  for (unsigned char b : bytes) suffix += fmt::format("{:02x}", b);
  return suffix;
}

bool writeAll(int fd, const std::string& bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int createFileBeside(const std::filesystem::path& target, std::string& temporary) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = (target.parent_path() / ("." + target.filename().string() + ".tmp-" + randomSuffix())).string();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void writeFileAtomically(const std::string& file, const std::string& bytes) {
  const std::filesystem::path target(file);
  if (target.filename().empty()) fail(file, EISDIR);
  std::string temporary;
  const int fd = createFileBeside(target, temporary);
  if (fd < 0) fail(file, errno);

  struct stat old {};
  bool ok = true;
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    fail(file, error);
  }
  // The rename itself reaches the disk with its folder; a failure here loses nothing already written.
  const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace vor
