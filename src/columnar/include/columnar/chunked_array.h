#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "columnar/array.h"
#include "columnar/type.h"

namespace vor::col {

// One column as a sequence of arrays of the same type.
class ChunkedArray {
 public:
  // All chunks must have the type; without a type the first chunk gives it (then there must be one).
  explicit ChunkedArray(ArrayVector chunks, std::shared_ptr<DataType> type = nullptr);
  explicit ChunkedArray(std::shared_ptr<Array> chunk);

  int64_t length() const { return length_; }
  int64_t null_count() const { return null_count_; }
  int num_chunks() const { return static_cast<int>(chunks_.size()); }
  // Throws for an index outside the chunks.
  const std::shared_ptr<Array>& chunk(int i) const;
  const ArrayVector& chunks() const { return chunks_; }
  const std::shared_ptr<DataType>& type() const { return type_; }

  // Same type and values, however they are split into chunks.
  bool Equals(const ChunkedArray& other) const;

 private:
  ArrayVector chunks_;
  std::shared_ptr<DataType> type_;
  int64_t length_ = 0;
  int64_t null_count_ = 0;
};

// The arrays one after the other as a single array; throws when the types differ or there are none.
std::shared_ptr<Array> Concatenate(const ArrayVector& arrays);

}  // namespace vor::col
