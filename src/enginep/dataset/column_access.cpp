/*
 * Joins a chunked column into one array. A single chunk is returned as it is, and a column without
 * chunks gives an empty array of its type.
 */
#include "dataset/column_access.h"

#include "vorengine/exception.h"

namespace vor::dataset {

void invalidColumnType() { throw vor::exception("Invalid column type."); }

std::shared_ptr<vor::col::Array> singleArray(const vor::col::ChunkedArray& column) {
  if (column.num_chunks() == 1) return column.chunk(0);
  if (column.num_chunks() == 0) return vor::col::MakeArrayOfNull(column.type(), 0);
  return vor::col::Concatenate(column.chunks());
}

}  // namespace vor::dataset
