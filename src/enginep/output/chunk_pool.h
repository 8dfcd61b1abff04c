#pragma once

// Small chunks of the values a median cell keeps, carved out of shared large pages. A table keeps
// the values of each of its cells in chunks of at most kPooledChunkBytes until the cell grows
// large; with one ordinary allocation each, a table of a few million values touches and gives back
// thousands of 4 KB pages. Here each thread cuts its chunks one after the other out of its current
// large buffer of one large page, so the chunks of all cells share few pages, touched once; a
// page goes back when the last chunk cut from it is freed (from any thread) and its thread has
// moved on to another page.

#include <cstddef>

namespace vor {

// The largest chunk the pool gives.
inline constexpr std::size_t kPooledChunkBytes = std::size_t{64} << 10;

// A chunk of `bytes` (1 to kPooledChunkBytes), aligned for doubles; throws std::bad_alloc.
void* allocatePooledChunk(std::size_t bytes);
// Gives a chunk of allocatePooledChunk back; null is ignored.
void freePooledChunk(void* chunk) noexcept;

}  // namespace vor
