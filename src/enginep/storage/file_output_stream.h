#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "columnar/parquet/io.h"

namespace vor {

// A Parquet sink on a file written through the engine's file layer (so every open and write is a
// fault point). Opening creates the file or truncates it; failures throw the library's exception
// naming the file.
class TFileOutputStream : public pq::OutputStream {
 public:
  static std::shared_ptr<TFileOutputStream> Open(const std::string& path);
  ~TFileOutputStream() override;
  TFileOutputStream(const TFileOutputStream&) = delete;
  TFileOutputStream& operator=(const TFileOutputStream&) = delete;

  void Write(const void* data, int64_t n) override;
  int64_t Tell() const override { return position_; }
  void Close() override;
  bool closed() const override { return fd_ < 0; }
  const std::string& name() const override { return path_; }

  // Counts the files this process began or finished writing through this sink (before truncating
  // and after closing each), so that what was read of a file can tell whether it may have changed.
  static std::uint64_t writes() { return writes_.load(std::memory_order_acquire); }

 private:
  static std::atomic<std::uint64_t> writes_;

  TFileOutputStream(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_;
  int64_t position_ = 0;
};

}  // namespace vor
