/*
 * Supplies the byte sources and sinks for reading and writing Parquet files. Output goes to a file
 * descriptor or a growing memory buffer, and input is an owned copy, a borrowed view or a
 * read-only mapping behind the common Buffer interface. System call failures become
 * ParquetException with the path and the system's message.
 */
#include "columnar/parquet/io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "columnar/parquet/exception.h"

namespace vor::pq {

namespace {
std::string ErrnoText() { return std::strerror(errno); }

class OwnedBuffer : public Buffer {
 public:
  OwnedBuffer(const void* data, int64_t size)
      : bytes_(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size) {
    data_ = bytes_.data();
    size_ = size;
  }

 private:
  std::vector<uint8_t> bytes_;
};

// Owns nothing, so the caller must keep the bytes alive and in place for as long as the buffer is
// used.
class ViewBuffer : public Buffer {
 public:
  ViewBuffer(const void* data, int64_t size) {
    data_ = static_cast<const uint8_t*>(data);
    size_ = size;
  }
};
}  // namespace

std::shared_ptr<FileOutputStream> FileOutputStream::Open(const std::string& path) {
  // An existing file is emptied at once, before anything is written.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw ParquetException(fmt::format("{}: cannot create file: {}", path, ErrnoText()));
  return std::shared_ptr<FileOutputStream>(new FileOutputStream(path, fd));
}

// A close error is dropped here because a destructor should not throw; call Close to learn of it.
FileOutputStream::~FileOutputStream() {
  if (fd_ >= 0) ::close(fd_);
}

void FileOutputStream::Write(const void* data, int64_t n) {
  if (fd_ < 0) throw ParquetException(fmt::format("{}: write after close", path_));
  const auto* p = static_cast<const uint8_t*>(data);
  // write may take fewer bytes than asked. If it takes 6 of 10, the next round offers the
  // remaining 4. A call interrupted by a signal is simply repeated, and position_ counts only
  // bytes that were accepted.
  while (n > 0) {
    const ssize_t w = ::write(fd_, p, static_cast<size_t>(n));
    if (w < 0) {
      if (errno == EINTR) continue;
      throw ParquetException(fmt::format("{}: write failed: {}", path_, ErrnoText()));
    }
    p += w;
    n -= w;
    position_ += w;
  }
}

void FileOutputStream::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  // Cleared before closing, so the destructor never closes the same number again after a failure,
  // when it might already belong to another file.
  fd_ = -1;
  if (::close(fd) != 0) throw ParquetException(fmt::format("{}: close failed: {}", path_, ErrnoText()));
}

void BufferOutputStream::Write(const void* data, int64_t n) {
  if (closed_) throw ParquetException("<memory>: write after close");
  const auto* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + n);
}

std::shared_ptr<Buffer> Buffer::Copy(const void* data, int64_t size) {
  return std::make_shared<OwnedBuffer>(data, size);
}

std::shared_ptr<Buffer> Buffer::Wrap(const void* data, int64_t size) {
  return std::make_shared<ViewBuffer>(data, size);
}

std::shared_ptr<MemoryMappedFile> MemoryMappedFile::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ParquetException(fmt::format("{}: cannot open file: {}", path, ErrnoText()));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // The text is saved first, because close may change errno.
    const std::string err = ErrnoText();
    ::close(fd);
    throw ParquetException(fmt::format("{}: cannot read file: {}", path, err));
  }
  std::shared_ptr<MemoryMappedFile> file(new MemoryMappedFile());
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw ParquetException(fmt::format("{}: not a regular file", path));
  }
  // mmap refuses a length of zero, so an empty file points at small_ instead, which gives a
  // non-null data pointer.
  if (st.st_size > 0) {
    void* map = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (map == MAP_FAILED) {
      const std::string err = ErrnoText();
      ::close(fd);
      throw ParquetException(fmt::format("{}: cannot map file: {}", path, err));
    }
    file->map_ = map;
    file->data_ = static_cast<const uint8_t*>(map);
    file->size_ = st.st_size;
  } else {
    file->data_ = file->small_.data();
  }
  ::close(fd);
  // A mapping stays valid after its descriptor is closed; the destructor releases it.
  return file;
}

MemoryMappedFile::~MemoryMappedFile() {
  if (map_ != nullptr) ::munmap(map_, static_cast<size_t>(size_));
}

}  // namespace vor::pq
