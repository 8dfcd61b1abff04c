#pragma once

// Memory for the largest buffers: whole columns read from a file, the values a median, quantile or
// Gini keeps and the buffer their sort works in. Such a buffer is mapped on its own, aligned to the system's 2 MB
// pages and advised for them, so that writing it the first time costs one page fault per 2 MB
// instead of one per 4 KB, and giving it back is as quick. Where the system has no such pages
// the mapping is ordinary memory; only what is written becomes resident either way.

#include <cstddef>
#include <new>
#include <vector>

namespace vor {

// The size of the pages large buffers are aligned to and made of.
inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;
// From this size on an allocator's buffer is mapped on its own; below it is ordinary memory. A
// vector so mapped holds at most one page it does not fill.
inline constexpr std::size_t kLargeBufferBytes = kLargePageBytes;

// A buffer of at least `bytes`, aligned to kLargePageBytes; throws std::bad_alloc.
void* allocateLargeBuffer(std::size_t bytes);
// Gives back a buffer of allocateLargeBuffer(bytes), with the same bytes.
void freeLargeBuffer(void* buffer, std::size_t bytes) noexcept;

// An allocator whose buffers from kLargeBufferBytes on are large buffers.
template <typename T>
struct TLargeAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;

  TLargeAllocator() = default;
  template <typename U>
  TLargeAllocator(const TLargeAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    return static_cast<T*>(bytes < kLargeBufferBytes ? ::operator new(bytes) : allocateLargeBuffer(bytes));
  }
  void deallocate(T* buffer, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kLargeBufferBytes) ::operator delete(buffer);
    else freeLargeBuffer(buffer, bytes);
  }

  friend bool operator==(const TLargeAllocator&, const TLargeAllocator&) { return true; }
};

template <typename T>
using LargeVector = std::vector<T, TLargeAllocator<T>>;

}  // namespace vor
