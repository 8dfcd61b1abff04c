#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "columnar/parquet/column_reader.h"
#include "columnar/parquet/io.h"
#include "parquet/file_crypto.h"
#include "parquet/thrift_io.h"

namespace vor::pq {

// A data page checked once for the readers shared from one another: its bytes as the page's
// loading reads them (decompressed, its levels first), or none when they are read where they lie.
// The page a reader held when it first shared keeps the decompressed bytes it was read from.
struct CheckedPage {
  std::vector<uint8_t> bytes;
  std::unique_ptr<uint8_t[]> taken;
  bool in_place = false;
  const uint8_t* data() const { return taken ? taken.get() : bytes.data(); }

  // Where the runs of the page's dictionary indices start, at least every so many values: a
  // reader that passes over much of the page goes on from the last one before its place instead
  // of through every run before it. Found once, by the first reader that passes far.
  struct RunPoints {
    std::vector<int64_t> values;    // the values before the run
    std::vector<uint32_t> offsets;  // where its header lies in the indices' bytes
  };
  mutable std::mutex points_mutex;
  mutable std::shared_ptr<const RunPoints> points;
};

// The room of pages let go, for the next ones (pages of a chunk are about the same size).
struct PageRoom {
  static constexpr size_t kSparePages = 2;
  std::mutex mutex;
  std::vector<std::vector<uint8_t>> spare;
};

// What a file reader keeps of one column chunk for every reader it makes of it: the chunk's first
// data page as the first of them to load it checked and decompressed it, and where its body lies
// in the file's bytes (which stay as they are while the file reader is open). The
// readers made later (a later run over the same open file) take it instead of checking and
// decompressing it again: their first values come without that wait. The room of the pages they
// let go stays too, so that a later run's pages neither free nor touch fresh memory.
struct ChunkPages {
  std::mutex mutex;
  const uint8_t* body = nullptr;
  std::shared_ptr<const CheckedPage> first;
  std::shared_ptr<PageRoom> room = std::make_shared<PageRoom>();
};

// The kept pages of a file's column chunks, by row group and column, made on first use.
// Each kept chunk holds up to three pages (about a megabyte each for a full page of integers), for
// as long as the file stays open: the first chunks asked for are kept, up to kMostChunks, and the
// readers of any other chunk read as readers that keep nothing, so that a session reading every
// column of a wide file does not keep a page of each.
class KeptChunks {
 public:
  static constexpr size_t kMostChunks = 8;

  // Null when the chunk is not kept.
  std::shared_ptr<ChunkPages> For(int row_group, int column) {
    const std::lock_guard lock(mutex_);
    const auto found = chunks_.find({row_group, column});
    if (found != chunks_.end()) return found->second;
    if (chunks_.size() >= kMostChunks) return nullptr;
    auto pages = std::make_shared<ChunkPages>();
    chunks_.emplace(std::pair{row_group, column}, pages);
    return pages;
  }

 private:
  std::mutex mutex_;
  std::map<std::pair<int, int>, std::shared_ptr<ChunkPages>> chunks_;
};

// Where a column chunk lies and what the footer says about it; checked by the caller against the
// file's size before a reader is made.
struct ColumnChunkSource {
  std::shared_ptr<const Buffer> source;  // keeps the bytes alive
  const uint8_t* data = nullptr;
  int64_t size = 0;
  int codec = 0;
  int64_t num_values = 0;
  std::string where;  // "<file>: column '<name>'"
  ThriftLimits limits{};
  std::shared_ptr<ChunkDecryptor> decryptor;  // null: the chunk is not encrypted
  std::shared_ptr<ChunkPages> pages;          // null: nothing is kept for later readers
};

std::shared_ptr<ColumnReader> MakeColumnReader(const ColumnDescriptor* descr, ColumnChunkSource chunk);

}  // namespace vor::pq
