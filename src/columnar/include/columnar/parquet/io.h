#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vor::pq {

// Where a writer puts its bytes. Every failure throws ParquetException naming the file.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  virtual void Write(const void* data, int64_t n) = 0;
  virtual int64_t Tell() const = 0;
  virtual void Close() = 0;
  virtual bool closed() const = 0;
  virtual const std::string& name() const = 0;
};

class FileOutputStream : public OutputStream {
 public:
  // Creates the file, or truncates it when it exists.
  static std::shared_ptr<FileOutputStream> Open(const std::string& path);
  ~FileOutputStream() override;

  void Write(const void* data, int64_t n) override;
  int64_t Tell() const override { return position_; }
  void Close() override;
  bool closed() const override { return fd_ < 0; }
  const std::string& name() const override { return path_; }

 private:
  FileOutputStream(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_;
  int64_t position_ = 0;
};

class BufferOutputStream : public OutputStream {
 public:
  static std::shared_ptr<BufferOutputStream> Create() { return std::make_shared<BufferOutputStream>(); }

  void Write(const void* data, int64_t n) override;
  int64_t Tell() const override { return static_cast<int64_t>(bytes_.size()); }
  void Close() override { closed_ = true; }
  bool closed() const override { return closed_; }
  const std::string& name() const override { return name_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::string name_ = "<memory>";
  std::vector<uint8_t> bytes_;
  bool closed_ = false;
};

// Read-only bytes of a whole file: a memory map or a buffer in memory.
class Buffer {
 public:
  virtual ~Buffer() = default;
  const uint8_t* data() const { return data_; }
  int64_t size() const { return size_; }

  // A copy of the given bytes.
  static std::shared_ptr<Buffer> Copy(const void* data, int64_t size);
  // A view of bytes the caller keeps alive for as long as the buffer is used.
  static std::shared_ptr<Buffer> Wrap(const void* data, int64_t size);

 protected:
  const uint8_t* data_ = nullptr;
  int64_t size_ = 0;
};

class MemoryMappedFile : public Buffer {
 public:
  static std::shared_ptr<MemoryMappedFile> Open(const std::string& path);
  ~MemoryMappedFile() override;
  MemoryMappedFile(const MemoryMappedFile&) = delete;
  MemoryMappedFile& operator=(const MemoryMappedFile&) = delete;

 private:
  MemoryMappedFile() = default;
  void* map_ = nullptr;
  std::vector<uint8_t> small_;  // empty files cannot be mapped
};

}  // namespace vor::pq
