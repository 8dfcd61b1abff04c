// Any bytes opened as a Parquet file (with the test key when the first byte asks for it): every
// column of every row group is read in batches mixed with Skip, and whole through FileReader.
// The only failure allowed is the library's own exception.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "columnar/parquet/encryption.h"
#include "columnar/parquet/exception.h"
#include "columnar/parquet/file_reader.h"
#include "columnar/parquet/reader.h"
#include "parquet_key.h"

namespace {

using namespace vor::pq;

template <typename DType>
void readInBatches(ColumnReader& reader) {
  auto& typed = static_cast<TypedColumnReader<DType>&>(reader);
  std::vector<int16_t> defs(257);
  std::unique_ptr<typename DType::c_type[]> values(new typename DType::c_type[257]);
  int64_t read = 0;
  // Run-length pages may rightly claim billions of entries: a bounded number of rounds keeps each
  // input fast while reads and skips still meet the same pages.
  for (int round = 0; round < 256; ++round) {
    const int64_t n =
        (round % 3 == 2) ? typed.Skip(100) : typed.ReadBatch(257, defs.data(), nullptr, values.get(), &read);
    if (n == 0) break;
  }
}

void readColumn(RowGroupReader& group, int c) {
  if (auto stats = group.metadata()->ColumnChunk(c)->statistics()) (void)stats->HasMinMax();
  auto reader = group.Column(c);
  switch (reader->type()) {
    case Type::BOOLEAN: readInBatches<BooleanType>(*reader); break;
    case Type::INT32: readInBatches<Int32Type>(*reader); break;
    case Type::INT64: readInBatches<Int64Type>(*reader); break;
    case Type::DOUBLE: readInBatches<DoubleType>(*reader); break;
    case Type::BYTE_ARRAY: readInBatches<ByteArrayType>(*reader); break;
    default: break;
  }
}

std::shared_ptr<const Buffer> bytes(const uint8_t* data, size_t size) {
  return Buffer::Wrap(data, static_cast<int64_t>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReaderProperties props = default_reader_properties();
  if (size > 0 && data[0] == vorfuzz::kKeyMarker) {
    props.file_decryption_properties(FileDecryptionProperties::Builder().footer_key(vorfuzz::kParquetTestKey)->build());
    ++data;
    --size;
  }
  try {
    auto file = ParquetFileReader::Open(bytes(data, size), props);
    const auto md = file->metadata();
    for (int g = 0; g < md->num_row_groups(); ++g) {
      auto group = file->RowGroup(g);
      for (int c = 0; c < md->num_columns(); ++c) {
        try {
          readColumn(*group, c);
        } catch (const ParquetException&) {
        }
      }
    }
  } catch (const ParquetException&) {
  }
  try {
    FileReader reader(ParquetFileReader::Open(bytes(data, size), props));
    const int columns = reader.schema()->num_fields();
    for (int c = 0; c < columns; ++c) {
      try {
        (void)reader.ReadColumn(c);
      } catch (const ParquetException&) {
      }
    }
  } catch (const ParquetException&) {
  }
  return 0;
}
