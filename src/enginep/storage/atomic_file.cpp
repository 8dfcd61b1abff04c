/*
 * Replaces a file's content by writing a randomly named sibling and renaming it over the target.
 * Each step runs only if the ones before it succeeded, and the first error is the one reported. A
 * failure up to and including the rename removes the sibling and throws.
 */
#include "storage/atomic_file.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "storage/file_ops.h"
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

}  // namespace

// Never group- or world-writable, whatever the umask: other users must not change a database.
constexpr mode_t kNotWritableByOthers = S_IWGRP | S_IWOTH;

int createFileBeside(const std::filesystem::path& target, std::string& temporary) {
  // Only a name collision is tried again, with a fresh suffix; other results return at once. After
  // 16 collisions the caller sees EEXIST.
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = (target.parent_path() / ("." + target.filename().string() + ".tmp-" + randomSuffix())).string();
    const int fd = openFile(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666 & ~kNotWritableByOthers);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void writeFileAtomically(const std::string& file, const std::string& bytes) {
  const std::filesystem::path target(file);
  // A path such as "data/" has no file name and is refused before anything is created.
  if (target.filename().empty()) fail(file, EISDIR);
  std::string temporary;
  const int fd = createFileBeside(target, temporary);
  if (fd < 0) fail(file, errno);

  struct stat old {};
  bool ok = true;
  // An existing regular file passes on its mode without the foreign write bits: 0664 becomes 0644.
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ok = ::fchmod(fd, old.st_mode & 07777 & ~kNotWritableByOthers) == 0;
  ok = ok && writeFile(fd, bytes.data(), bytes.size()) && syncFile(fd);
  // Saved here because close and unlink may overwrite errno.
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && !renameFile(temporary, file)) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    fail(file, error);
  }
  // The rename itself reaches the disk with its folder; a failure here loses nothing already written.
  syncPath(target.parent_path().empty() ? "." : target.parent_path().string());
}

}  // namespace vor
