#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "columnar/array.h"
#include "columnar/chunked_array.h"
#include "columnar/table.h"

namespace vor::col {

// The input or output of a compute function: an array, a chunked array or a table.
class Datum {
 public:
  enum Kind { NONE, ARRAY, CHUNKED_ARRAY, TABLE };

  Datum() = default;
  Datum(std::shared_ptr<Array> value);  // NOLINT: converts implicitly, as arguments do
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<Array, T> && !std::is_same_v<Array, T>>>
  Datum(std::shared_ptr<T> value) : Datum(std::shared_ptr<Array>(std::move(value))) {}  // NOLINT
  Datum(const Array& value);                           // NOLINT
  Datum(std::shared_ptr<ChunkedArray> value);          // NOLINT
  Datum(const ChunkedArray& value);                    // NOLINT
  Datum(std::shared_ptr<Table> value);                 // NOLINT

  Kind kind() const { return kind_; }
  bool is_array() const { return kind_ == ARRAY; }
  bool is_chunked_array() const { return kind_ == CHUNKED_ARRAY; }
  bool is_table() const { return kind_ == TABLE; }

  // The held value; Exception when the datum holds another kind.
  const std::shared_ptr<Array>& make_array() const;
  const std::shared_ptr<ChunkedArray>& chunked_array() const;
  const std::shared_ptr<Table>& table() const;

  // Rows of the held value (0 for none).
  int64_t length() const;

 private:
  Kind kind_ = NONE;
  std::shared_ptr<Array> array_;
  std::shared_ptr<ChunkedArray> chunked_array_;
  std::shared_ptr<Table> table_;
};

}  // namespace vor::col
