// Fuzz entry point of the Parquet reader: any input must either read or throw ParquetException.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "columnar/parquet/exception.h"
#include "columnar/parquet/file_reader.h"

namespace {

template <typename DType>
void ReadAll(vor::pq::ColumnReader& reader) {
  auto& typed = static_cast<vor::pq::TypedColumnReader<DType>&>(reader);
  std::vector<int16_t> defs(257);
  std::unique_ptr<typename DType::c_type[]> values(new typename DType::c_type[257]);  // bool too
  int64_t read = 0;
  // Alternate reads and skips so that both paths meet the same pages. Cheap run-length pages may
  // legitimately claim billions of entries: a bounded number of rounds keeps each input fast.
  for (int round = 0; round < 256; ++round) {
    const int64_t n = (round % 3 == 2) ? typed.Skip(100)
                                       : typed.ReadBatch(257, defs.data(), nullptr, values.get(), &read);
    if (n == 0) break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    auto file = vor::pq::ParquetFileReader::Open(vor::pq::Buffer::Wrap(data, static_cast<int64_t>(size)));
    const auto md = file->metadata();
    for (int g = 0; g < md->num_row_groups(); ++g) {
      auto row_group = file->RowGroup(g);
      for (int c = 0; c < md->num_columns(); ++c) {
        try {
          if (auto stats = row_group->metadata()->ColumnChunk(c)->statistics()) (void)stats->HasMinMax();
          auto reader = row_group->Column(c);
          switch (reader->type()) {
            case vor::pq::Type::BOOLEAN: ReadAll<vor::pq::BooleanType>(*reader); break;
            case vor::pq::Type::INT32: ReadAll<vor::pq::Int32Type>(*reader); break;
            case vor::pq::Type::INT64: ReadAll<vor::pq::Int64Type>(*reader); break;
            case vor::pq::Type::DOUBLE: ReadAll<vor::pq::DoubleType>(*reader); break;
            case vor::pq::Type::BYTE_ARRAY: ReadAll<vor::pq::ByteArrayType>(*reader); break;
            default: break;
          }
        } catch (const vor::pq::ParquetException&) {
        }
      }
    }
  } catch (const vor::pq::ParquetException&) {
  }
  return 0;
}
