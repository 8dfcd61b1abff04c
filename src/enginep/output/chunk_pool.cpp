#include "output/chunk_pool.h"

#include <atomic>
#include <cstdint>
#include <new>

#include "columnar/large_buffer.h"

namespace vor {
namespace {

// Each page starts with its count of holds: one per chunk still in use, one for the thread while
// the page is its current one.
struct PageHeader {
  std::atomic<std::size_t> holds{0};
};
constexpr std::size_t kChunkAlign = 16;
constexpr std::size_t kFirstChunkOffset = (sizeof(PageHeader) + kChunkAlign - 1) / kChunkAlign * kChunkAlign;
static_assert(kPooledChunkBytes + kFirstChunkOffset <= kLargePageBytes);

PageHeader* headerOf(void* chunk) {
  const auto address = reinterpret_cast<std::uintptr_t>(chunk);
  return reinterpret_cast<PageHeader*>(address - address % kLargePageBytes);
}

void release(PageHeader* page) noexcept {
  if (page->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    page->~PageHeader();
    freeLargeBuffer(page, kLargePageBytes);
  }
}

// The page a thread cuts its chunks from.
struct CurrentPage {
  PageHeader* page = nullptr;
  std::size_t used = 0;
  CurrentPage() = default;
  CurrentPage(const CurrentPage&) = delete;
  CurrentPage& operator=(const CurrentPage&) = delete;
  ~CurrentPage() {
    if (page != nullptr) release(page);
  }
};

thread_local CurrentPage current;

}  // namespace

void* allocatePooledChunk(std::size_t bytes) {
  if (bytes == 0 || bytes > kPooledChunkBytes) throw std::bad_alloc();
  const std::size_t size = (bytes + kChunkAlign - 1) / kChunkAlign * kChunkAlign;
  if (current.page == nullptr || current.used + size > kLargePageBytes) {
    // Allocated before the old page is let go: when this throws, the thread keeps its page.
    void* fresh = allocateLargeBuffer(kLargePageBytes);
    if (current.page != nullptr) release(current.page);
    current.page = new (fresh) PageHeader;
    current.page->holds.store(1, std::memory_order_relaxed);
    current.used = kFirstChunkOffset;
  }
  char* chunk = reinterpret_cast<char*>(current.page) + current.used;
  current.used += size;
  current.page->holds.fetch_add(1, std::memory_order_relaxed);
  return chunk;
}

void freePooledChunk(void* chunk) noexcept {
  if (chunk != nullptr) release(headerOf(chunk));
}

}  // namespace vor
