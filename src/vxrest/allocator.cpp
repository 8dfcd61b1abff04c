#include "allocator.h"

#include <malloc.h>

namespace {

// Few arenas: the workers share them, so the memory of one request's peak serves the next.
constexpr int kArenas = 2;
// Blocks from this size on are mapped on their own and unmapped when freed (a table's columns,
// a large program's text), instead of raising the threshold after each such block is freed.
constexpr int kMappedFrom = 1 << 20;
// The free top of a heap above this goes back at once.
constexpr int kTrimAbove = 4 << 20;

}  // namespace

void boundAllocator() {
  mallopt(M_ARENA_MAX, kArenas);
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  mallopt(M_TRIM_THRESHOLD, kTrimAbove);
}

void returnFreedMemory() { malloc_trim(0); }
