#include "storage/file_output_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "columnar/parquet/exception.h"
#include "storage/file_ops.h"

namespace vor {

std::atomic<std::uint64_t> TFileOutputStream::writes_{0};

std::shared_ptr<TFileOutputStream> TFileOutputStream::Open(const std::string& path) {
  writes_.fetch_add(1, std::memory_order_acq_rel);
  const int fd = openFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw pq::ParquetException(fmt::format("{}: cannot create file: {}", path, std::strerror(errno)));
  return std::shared_ptr<TFileOutputStream>(new TFileOutputStream(path, fd));
}

TFileOutputStream::~TFileOutputStream() {
  if (fd_ >= 0) {
    ::close(fd_);
    writes_.fetch_add(1, std::memory_order_acq_rel);
  }
}

void TFileOutputStream::Write(const void* data, int64_t n) {
  if (fd_ < 0) throw pq::ParquetException(fmt::format("{}: write after close", path_));
  if (!writeFile(fd_, data, static_cast<std::size_t>(n))) {
    throw pq::ParquetException(fmt::format("{}: write failed: {}", path_, std::strerror(errno)));
  }
  position_ += n;
}

void TFileOutputStream::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  // The written pages start on their way to the disk now, while the caller goes on: a sync of the
  // file later (a database switched in) waits for less. Only a hint, whose failure changes nothing.
  static_cast<void>(::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE));
  const int closed = ::close(fd);
  writes_.fetch_add(1, std::memory_order_acq_rel);
  if (closed != 0) throw pq::ParquetException(fmt::format("{}: close failed: {}", path_, std::strerror(errno)));
}

}  // namespace vor
