#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace vor::col {

// An owned, immutable-once-shared block of bytes. Arrays share buffers, so slicing and taking whole
// columns never copies values.
class Buffer {
 public:
  Buffer() = default;
  ~Buffer();
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  const uint8_t* data() const { return data_; }
  uint8_t* mutable_data() { return data_; }
  int64_t size() const { return size_; }

  // Takes over memory obtained from std::malloc/std::realloc (may be null for size 0).
  static std::shared_ptr<Buffer> Adopt(uint8_t* data, int64_t size);
  // Takes over a large buffer (vor::allocateLargeBuffer) of `bytes`, of which the first size count.
  static std::shared_ptr<Buffer> AdoptLarge(uint8_t* data, int64_t size, std::size_t bytes);

 private:
  uint8_t* data_ = nullptr;
  int64_t size_ = 0;
  // The bytes of the large buffer held; 0 for memory of std::malloc.
  std::size_t large_ = 0;
};

// A zero-filled buffer of the given size; throws on a negative size, std::bad_alloc when memory
// is short. From vor::kLargeBufferBytes on it is a large buffer.
std::shared_ptr<Buffer> AllocateBuffer(int64_t size);

// A buffer holding a copy of the given bytes.
std::shared_ptr<Buffer> CopyBuffer(const void* data, int64_t size);

namespace detail {

// Growable byte storage for builders: amortised doubling, the memory handed to a Buffer on
// Finish without copying. From vor::kLargeBufferBytes on the storage is a large buffer, so that a
// whole column read into it is written and given back a large page at a time.
class GrowableBuffer {
 public:
  GrowableBuffer() = default;
  ~GrowableBuffer();
  GrowableBuffer(const GrowableBuffer&) = delete;
  GrowableBuffer& operator=(const GrowableBuffer&) = delete;

  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  int64_t capacity() const { return capacity_; }

  // Ensures at least min_capacity bytes; bytes gained are zero-filled.
  void Reserve(int64_t min_capacity) {
    if (min_capacity > capacity_) Grow(min_capacity);
  }
  // Hands the first size bytes to a new Buffer and leaves this empty.
  std::shared_ptr<Buffer> Finish(int64_t size);
  void Reset();

 private:
  void Grow(int64_t min_capacity);
  void Release() noexcept;

  uint8_t* data_ = nullptr;
  int64_t capacity_ = 0;
};

}  // namespace detail
}  // namespace vor::col
