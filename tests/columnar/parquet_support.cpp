/*
 * Reads a Parquet file to its end by picking, for each column chunk, the typed drain that matches
 * its physical type.
 */
#include "parquet_support.h"

namespace vor::pq::testing {

namespace {
template <typename DType>
void Drain(ColumnReader& reader) {
  auto& typed = static_cast<TypedColumnReader<DType>&>(reader);
  std::vector<int16_t> defs(1000);
  // An array rather than a vector, because std::vector<bool> has no pointer to bool values to hand
  // out.
  std::unique_ptr<typename DType::c_type[]> values(new typename DType::c_type[1000]);
  int64_t read = 0;
  // The loop goes by the returned count, not by "read", so a batch holding only nulls does not end
  // it.
  while (typed.ReadBatch(1000, defs.data(), nullptr, values.get(), &read) > 0) {
  }
}
}  // namespace

void ReadEverything(ParquetFileReader& reader) {
  for (int g = 0; g < reader.num_row_groups(); ++g) {
    auto rg = reader.RowGroup(g);
    for (int c = 0; c < reader.metadata()->num_columns(); ++c) {
      auto col = rg->Column(c);
      switch (col->type()) {
        case Type::BOOLEAN: Drain<BooleanType>(*col); break;
        case Type::INT32: Drain<Int32Type>(*col); break;
        case Type::INT64: Drain<Int64Type>(*col); break;
        case Type::DOUBLE: Drain<DoubleType>(*col); break;
        case Type::BYTE_ARRAY: Drain<ByteArrayType>(*col); break;
        default: break;
      }
    }
  }
}

}  // namespace vor::pq::testing
