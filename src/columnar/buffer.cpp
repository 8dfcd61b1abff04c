#include "columnar/buffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "columnar/exception.h"

namespace vor::col {

Buffer::~Buffer() { std::free(data_); }

std::shared_ptr<Buffer> Buffer::Adopt(uint8_t* data, int64_t size) {
  auto buffer = std::make_shared<Buffer>();
  buffer->data_ = data;
  buffer->size_ = size;
  return buffer;
}

std::shared_ptr<Buffer> AllocateBuffer(int64_t size) {
  if (size < 0) throw Exception("invalid buffer size " + std::to_string(size));
  // calloc: large zeroed blocks come straight from fresh pages.
  void* p = std::calloc(static_cast<size_t>(std::max<int64_t>(size, 1)), 1);
  if (p == nullptr) throw std::bad_alloc();
  return Buffer::Adopt(static_cast<uint8_t*>(p), size);
}

std::shared_ptr<Buffer> CopyBuffer(const void* data, int64_t size) {
  auto buffer = AllocateBuffer(size);
  if (size > 0) std::memcpy(buffer->mutable_data(), data, static_cast<size_t>(size));
  return buffer;
}

namespace detail {

GrowableBuffer::~GrowableBuffer() { std::free(data_); }

void GrowableBuffer::Grow(int64_t min_capacity) {
  const int64_t capacity = std::max<int64_t>({min_capacity, capacity_ * 2, 64});
  void* p = std::realloc(data_, static_cast<size_t>(capacity));
  if (p == nullptr) throw std::bad_alloc();
  data_ = static_cast<uint8_t*>(p);
  std::memset(data_ + capacity_, 0, static_cast<size_t>(capacity - capacity_));
  capacity_ = capacity;
}

std::shared_ptr<Buffer> GrowableBuffer::Finish(int64_t size) {
  if (data_ == nullptr) return AllocateBuffer(size);
  auto buffer = Buffer::Adopt(data_, size);
  data_ = nullptr;
  capacity_ = 0;
  return buffer;
}

void GrowableBuffer::Reset() {
  std::free(data_);
  data_ = nullptr;
  capacity_ = 0;
}

}  // namespace detail
}  // namespace vor::col
