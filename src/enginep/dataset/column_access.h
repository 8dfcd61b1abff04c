#pragma once

#include <columnar/array.h>
#include <columnar/chunked_array.h>

#include <memory>

namespace vor::dataset {

// A field and a column whose storage types do not pair.
[[noreturn]] void invalidColumnType();

// The column as the array class of the expected storage type; "Invalid column type." otherwise.
template <typename ArrayT>
const ArrayT& columnAs(const vor::col::Array& column) {
  if (column.type_id() != ArrayT::TypeClass::type_id) invalidColumnType();
  return static_cast<const ArrayT&>(column);
}

// The whole column as one array, so that a row is addressed without looking for its chunk.
std::shared_ptr<vor::col::Array> singleArray(const vor::col::ChunkedArray& column);

}  // namespace vor::dataset
