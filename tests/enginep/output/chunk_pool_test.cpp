#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <thread>
#include <vector>

#include "output/chunk_pool.h"
#include "output/unit_values.h"

namespace {

struct Chunk {
  unsigned char* data;
  std::size_t bytes;
  unsigned char mark;
};

void fill(const Chunk& chunk) { std::memset(chunk.data, chunk.mark, chunk.bytes); }

bool intact(const Chunk& chunk) {
  for (std::size_t i = 0; i < chunk.bytes; ++i) {
    if (chunk.data[i] != chunk.mark) return false;
  }
  return true;
}

// Chunks of every size cut for many cells at once, over many pages, freed in shuffled order
// while others are cut: each is aligned for doubles, holds all its bytes, and no chunk writes
// over another, whichever were freed around it.
TEST(ChunkPool, ChunksOfInterleavedCellsKeepTheirBytesThroughFreesAndNewPages) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> size(1, vor::kPooledChunkBytes);
  std::vector<Chunk> live;
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 150; ++i) {
      const std::size_t bytes = i % 10 == 0 ? vor::kPooledChunkBytes : size(random);
      auto* data = static_cast<unsigned char*>(vor::allocatePooledChunk(bytes));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(data) % alignof(double), 0u);
      live.push_back(Chunk{data, bytes, static_cast<unsigned char>(live.size() % 251 + 1)});
      fill(live.back());
    }
    std::shuffle(live.begin(), live.end(), random);
    for (std::size_t i = 0; i < live.size() / 2; ++i) vor::freePooledChunk(live[i].data);
    live.erase(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(live.size() / 2));
    for (const Chunk& chunk : live) ASSERT_TRUE(intact(chunk));
  }
  for (const Chunk& chunk : live) vor::freePooledChunk(chunk.data);
}

// A thread's chunks outlive it and are freed by another; the thread's own page goes with them.
TEST(ChunkPool, ChunksOfAnEndedThreadStayUntilFreedElsewhere) {
  std::vector<Chunk> made;
  std::thread maker([&made] {
    for (int i = 0; i < 100; ++i) {
      Chunk chunk{static_cast<unsigned char*>(vor::allocatePooledChunk(40'000)), 40'000,
                  static_cast<unsigned char>(i + 1)};
      fill(chunk);
      made.push_back(chunk);
    }
  });
  maker.join();
  for (const Chunk& chunk : made) EXPECT_TRUE(intact(chunk));
  for (const Chunk& chunk : made) vor::freePooledChunk(chunk.data);
  vor::freePooledChunk(nullptr);
}

TEST(ChunkPool, RefusesSizesItDoesNotCut) {
  EXPECT_THROW(vor::allocatePooledChunk(0), std::bad_alloc);
  EXPECT_THROW(vor::allocatePooledChunk(vor::kPooledChunkBytes + 1), std::bad_alloc);
}

// Cells filled side by side, as a table fills them record after record, share the pool's pages:
// each keeps its own values in order, through copies and the switch to chunks of their own.
TEST(ChunkPool, CellsFilledSideBySideKeepTheirOwnValues) {
  constexpr std::size_t kCells = 40;
  std::vector<TVorUnitValues> cells(kCells);
  std::vector<std::vector<double>> expected(kCells);
  std::mt19937 random(11);
  for (std::size_t record = 0; record < 700'000; ++record) {
    // A skewed choice of cell, so that some grow past their pooled chunks and most do not.
    const auto draw = static_cast<std::size_t>(std::geometric_distribution<int>(0.3)(random));
    const std::size_t cell = std::min(kCells - 1, draw);
    const double value = static_cast<double>(record % 9973);
    cells[cell].push(value);
    expected[cell].push_back(value);
    if (record == 300'000) {
      cells[kCells - 1] = cells[0];
      expected[kCells - 1] = expected[0];
    }
  }
  for (std::size_t cell = 0; cell < kCells; ++cell) {
    std::vector<double> got;
    cells[cell].forEachSpan(
        [&got](const double* begin, const double* end) { got.insert(got.end(), begin, end); });
    EXPECT_EQ(got, expected[cell]) << cell;
  }
}

}  // namespace
