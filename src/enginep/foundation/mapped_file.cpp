/*
 * Maps a whole file read-only through open, fstat and mmap, and unmaps it on destruction; each
 * failing step goes through one helper that releases the descriptor and throws.
 */
#include "foundation/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ios>

namespace vor {
namespace {

[[noreturn]] void fail(const char* step, int fd) {
  // Saved first, since close may overwrite errno.
  const int error = errno;
  // The destructor does not run when the constructor throws, so the descriptor must be closed
  // here.
  if (fd != -1) ::close(fd);
  throw std::ios_base::failure(std::string(step) + ": " + (error != 0 ? std::strerror(error) : ""));
}

}  // namespace

MappedFile::MappedFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd == -1) fail("failed opening file", fd);
  struct stat info {};
  if (::fstat(fd, &info) == -1) fail("failed querying file size", fd);
  const auto size = static_cast<std::size_t>(info.st_size);
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
  if (data == MAP_FAILED) fail("failed mapping file", fd);
  // The mapping outlives the descriptor.
  ::close(fd);
  data_ = static_cast<const char*>(data);
  size_ = size;
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
}

}  // namespace vor
