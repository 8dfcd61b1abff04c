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
  // The C library sets its allocator up on first use, and two threads doing so at once leave the
  // main arena counted once for two of them: the second to exit aborts the process. mallopt does
  // it here, unless another allocator stands in front (the address checker's takes mallopt, not
  // malloc_trim) and the first trims, after two executes ending together, would race. A trim
  // here, before any other thread exists, does it in every case.
  malloc_trim(0);
}

void returnFreedMemory() { malloc_trim(0); }
