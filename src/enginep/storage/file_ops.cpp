/*
 * Wraps the POSIX file calls so that each asks for an armed fault before it touches the file. The
 * composed operations go through the same wrappers and so pass several fault points: a successful
 * copy counts two opens, one write per chunk read and one sync.
 */
#include "storage/file_ops.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "storage/file_faults.h"

namespace vor {

using faults::FileStep;

int openFile(const std::string& path, int flags, mode_t mode) {
  if (faults::hit(FileStep::open)) return -1;
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool writeFile(int fd, const void* data, std::size_t size) {
  if (faults::hit(FileStep::write)) return false;
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // After a short write, say 300 of 1000 bytes, the loop goes on with the remaining 700.
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool syncFile(int fd) {
  if (faults::hit(FileStep::sync)) return false;
  return ::fsync(fd) == 0;
}

bool syncPath(const std::string& path) {
  const int fd = openFile(path, O_RDONLY);
  if (fd < 0) return false;
  const bool ok = syncFile(fd);
  // close may overwrite errno, so the sync's error is kept across it.
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

bool renameFile(const std::string& from, const std::string& to) {
  if (faults::hit(FileStep::rename)) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool copyFileSynced(const std::string& from, const std::string& to) {
  const int in = openFile(from, O_RDONLY);
  if (in < 0) return false;
  const int out = openFile(to, O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    errno = error;
    return false;
  }
  std::vector<char> buffer(1 << 20);
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    if (!writeFile(out, buffer.data(), static_cast<std::size_t>(n))) {
      ok = false;
      break;
    }
  }
  ok = ok && syncFile(out);
  const int error = errno;
  ::close(in);
  // A failed close counts only when all before it succeeded, and then leaves its own errno;
  // otherwise the earlier error is put back below.
  if (::close(out) != 0 && ok) return false;
  errno = error;
  return ok;
}

}  // namespace vor
