#pragma once

#include <cstdint>

#include "columnar/parquet/schema.h"
#include "columnar/parquet/types.h"

namespace vor::pq {

// Writes the values of one column chunk. Made by a row group writer, which finishes it.
class ColumnWriter {
 public:
  virtual ~ColumnWriter() = default;
  virtual const ColumnDescriptor* descr() const = 0;
  virtual int64_t rows_written() const = 0;
  virtual Type::type type() const = 0;
};

template <typename DType>
class TypedColumnWriter : public ColumnWriter {
 public:
  using T = typename DType::c_type;

  // Writes num_values entries. def_levels (one per entry, 0 = null, 1 = value) is required for an
  // OPTIONAL column and ignored for a REQUIRED one; values holds only the non-null values, in order.
  // rep_levels must be null or all zero: schemas are flat.
  virtual void WriteBatch(int64_t num_values, const int16_t* def_levels, const int16_t* rep_levels,
                          const T* values) = 0;
};

using BoolWriter = TypedColumnWriter<BooleanType>;
using Int32Writer = TypedColumnWriter<Int32Type>;
using Int64Writer = TypedColumnWriter<Int64Type>;
using DoubleWriter = TypedColumnWriter<DoubleType>;
using ByteArrayWriter = TypedColumnWriter<ByteArrayType>;

}  // namespace vor::pq
