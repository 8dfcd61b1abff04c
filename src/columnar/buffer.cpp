/*
 * Owns the memory behind arrays: heap blocks for small sizes and mapped pages from
 * kLargeBufferBytes upwards. How a block is freed follows from large_ in a Buffer and from
 * capacity_ in a GrowableBuffer, so both must match the way it was allocated. New capacity reads
 * as zeros, which the builders rely on. Finish passes a grown block to a Buffer without copying
 * it.
 */
#include "columnar/buffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "columnar/exception.h"
#include "columnar/large_buffer.h"

namespace vor::col {

namespace {

bool isLarge(int64_t bytes) { return bytes >= static_cast<int64_t>(kLargeBufferBytes); }

// A large buffer's whole pages, which its holder may use.
int64_t largeCapacity(int64_t bytes) {
  const auto page = static_cast<int64_t>(kLargePageBytes);
  // Rounds up to whole pages: if a page had 100 bytes, 250 would become (250 + 99) / 100 * 100 =
  // 300.
  return (bytes + page - 1) / page * page;
}

}  // namespace

Buffer::~Buffer() {
  if (large_ != 0) freeLargeBuffer(data_, large_);
  else std::free(data_);
}

std::shared_ptr<Buffer> Buffer::Adopt(uint8_t* data, int64_t size) {
  auto buffer = std::make_shared<Buffer>();
  buffer->data_ = data;
  buffer->size_ = size;
  return buffer;
}

std::shared_ptr<Buffer> Buffer::AdoptLarge(uint8_t* data, int64_t size, std::size_t bytes) {
  auto buffer = std::make_shared<Buffer>();
  buffer->data_ = data;
  buffer->size_ = size;
  buffer->large_ = bytes;
  return buffer;
}

std::shared_ptr<Buffer> AllocateBuffer(int64_t size) {
  if (size < 0) throw Exception("invalid buffer size " + std::to_string(size));
  if (isLarge(size)) {
    // Fresh mapped pages read as zeros.
    const auto bytes = static_cast<std::size_t>(largeCapacity(size));
    auto* data = static_cast<uint8_t*>(allocateLargeBuffer(bytes));
    try {
      return Buffer::AdoptLarge(data, size, bytes);
    } catch (...) {
      // Nothing owns the pages yet if creating the Buffer object throws, so they are freed here.
      freeLargeBuffer(data, bytes);
      throw;
    }
  }
  // calloc: zeroed blocks come straight from fresh pages.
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

GrowableBuffer::~GrowableBuffer() { Release(); }

void GrowableBuffer::Release() noexcept {
  if (isLarge(capacity_)) freeLargeBuffer(data_, static_cast<std::size_t>(capacity_));
  else std::free(data_);
}

void GrowableBuffer::Grow(int64_t min_capacity) {
  // Doubling keeps the number of copies low when values are appended one by one: needing 65 bytes
  // with 64 held gives 128.
  const int64_t capacity = std::max<int64_t>({min_capacity, capacity_ * 2, 64});
  if (!isLarge(capacity)) {
    void* p = std::realloc(data_, static_cast<size_t>(capacity));
    if (p == nullptr) throw std::bad_alloc();
    data_ = static_cast<uint8_t*>(p);
    // realloc leaves the added bytes undefined, and the builders expect unused bits and offsets to
    // be 0.
    std::memset(data_ + capacity_, 0, static_cast<size_t>(capacity - capacity_));
    capacity_ = capacity;
    return;
  }
  // Fresh mapped pages read as zeros; only the bytes held so far are copied.
  const int64_t large = largeCapacity(capacity);
  auto* p = static_cast<uint8_t*>(allocateLargeBuffer(static_cast<std::size_t>(large)));
  if (capacity_ > 0) std::memcpy(p, data_, static_cast<size_t>(capacity_));
  // Release chooses how to free the old block from capacity_, so it must run before data_ and
  // capacity_ are replaced.
  Release();
  data_ = p;
  capacity_ = large;
}

std::shared_ptr<Buffer> GrowableBuffer::Finish(int64_t size) {
  if (data_ == nullptr) return AllocateBuffer(size);
  // size counts only the bytes in use; a large block also passes on its full capacity, which is
  // needed to free it.
  auto buffer = isLarge(capacity_) ? Buffer::AdoptLarge(data_, size, static_cast<std::size_t>(capacity_))
                                   : Buffer::Adopt(data_, size);
  data_ = nullptr;
  capacity_ = 0;
  return buffer;
}

void GrowableBuffer::Reset() {
  Release();
  data_ = nullptr;
  capacity_ = 0;
}

}  // namespace detail
}  // namespace vor::col
