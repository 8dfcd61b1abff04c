#pragma once

// The values of a median cell of a table without weights. Every value counts once, so the values
// alone are kept, in record order, in chunks that grow without moving what is stored: no copy on
// growth and each page touched once, at half the size of (value, weight) pairs. A cell that holds
// millions of values goes on in chunks of large pages; smaller chunks share large pages with the
// chunks of other cells (output/chunk_pool.h).

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "columnar/large_buffer.h"

class TVorUnitValues {
 public:
  TVorUnitValues() = default;
  TVorUnitValues(const TVorUnitValues& other);
  TVorUnitValues& operator=(const TVorUnitValues& other);
  TVorUnitValues(TVorUnitValues&&) noexcept = default;
  TVorUnitValues& operator=(TVorUnitValues&&) noexcept = default;
  ~TVorUnitValues() = default;

  void push(double value) {
    if (next_ == end_) grow();
    *next_++ = value;
  }
  // The values [begin, end) after those stored, in their order, as pushes one by one would.
  void append(const double* begin, const double* end);
  // Takes other's values after those stored, their chunks as they are, and leaves other empty:
  // the values are the same as pushes one by one would leave, none copied.
  void splice(TVorUnitValues&& other);
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  void clear();

  // Calls fn(begin, end) for each run of stored values, in record order, letting each chunk go
  // once fn has read it, and is then empty: what it held is never held twice over.
  template <typename Fn>
  void drain(Fn&& fn) {
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
      const double* begin = chunks_[i].data.get();
      fn(begin, i + 1 < chunks_.size() ? begin + chunks_[i].count : next_);
      chunks_[i].data.reset();
    }
    clear();
  }
  // Calls fn(begin, end) for each run of stored values, in record order.
  template <typename Fn>
  void forEachSpan(Fn&& fn) const {
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
      const double* begin = chunks_[i].data.get();
      fn(begin, i + 1 < chunks_.size() ? begin + chunks_[i].count : next_);
    }
  }

 private:
  void grow();

  // Frees a chunk with the capacity it was allocated with.
  struct ChunkFree {
    std::size_t capacity = 0;
    void operator()(double* data) const noexcept;
  };
  struct Chunk {
    std::unique_ptr<double[], ChunkFree> data;
    std::size_t capacity = 0;
    // The values it holds, once it is no longer the last: full, or the last of values spliced in.
    std::size_t count = 0;
  };
  // A chunk of `capacity` values, left unset.
  static Chunk newChunk(std::size_t capacity);
  std::vector<Chunk> chunks_;
  double* next_ = nullptr;
  double* end_ = nullptr;
  // The values in the chunks before the last.
  std::size_t before_ = 0;
};

namespace vor {

namespace col {
class WorkerPool;
}

// The median of the stored values, each with weight 1: exactly what medianValue gives for their
// ascending runs (value, count), the sign of a zero being that of the first zero tallied. Found
// by selection rather than by sorting: with unit weights every cumulative weight is a whole
// number, so only the middle value's rank, its count and the next greater value matter.
// Many values are read on the pool's threads when one is given.
double unitMedian(const TVorUnitValues& values, bool integerCoded, col::WorkerPool* pool = nullptr);
// The same for the values of several lists taken together, read where they are; a run of zeros
// stands as firstZeroTallied (the first zero of all in record order, which the lists cannot tell).
double unitMedian(std::span<const TVorUnitValues* const> lists, bool integerCoded, double firstZeroTallied,
                  col::WorkerPool* pool = nullptr);

}  // namespace vor
