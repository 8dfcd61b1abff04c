#pragma once

#include <memory>
#include <string>

#include "columnar/parquet/column_reader.h"
#include "columnar/parquet/io.h"
#include "parquet/thrift_io.h"

namespace vor::pq {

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
};

std::shared_ptr<ColumnReader> MakeColumnReader(const ColumnDescriptor* descr, ColumnChunkSource chunk);

}  // namespace vor::pq
