#include "columnar/large_buffer.h"

#include <sys/mman.h>

#include <cstdint>

namespace vor {
namespace {

std::uintptr_t roundUp(std::uintptr_t value, std::uintptr_t to) { return (value + to - 1) / to * to; }

}  // namespace

void* allocateLargeBuffer(std::size_t bytes) {
  if (bytes == 0 || bytes > static_cast<std::size_t>(-1) - 2 * kLargePageBytes) throw std::bad_alloc();
  const std::size_t size = roundUp(bytes, kLargePageBytes);
  // One page more than asked, so that an aligned run of the size lies inside; the rest goes back.
  const std::size_t span = size + kLargePageBytes;
  void* map = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(map);
  const std::uintptr_t aligned = roundUp(start, kLargePageBytes);
  if (aligned > start) ::munmap(map, aligned - start);
  if (const std::uintptr_t end = aligned + size; end < start + span) {
    ::munmap(reinterpret_cast<void*>(end), start + span - end);
  }
  // Only advice: a system that refuses it leaves the buffer in ordinary pages.
  ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

void freeLargeBuffer(void* buffer, std::size_t bytes) noexcept {
  if (buffer != nullptr) ::munmap(buffer, roundUp(bytes, kLargePageBytes));
}

}  // namespace vor
