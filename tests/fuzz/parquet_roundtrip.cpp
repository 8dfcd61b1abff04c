// Typed values written by our Parquet writer under options the input picks read back equal, both
// in batches per row group and as whole columns.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "columnar/array.h"
#include "columnar/parquet/encryption.h"
#include "columnar/parquet/file_reader.h"
#include "columnar/parquet/reader.h"
#include "fuzz_support.h"
#include "parquet_writing.h"

namespace {

using namespace vor::pq;
using vorfuzz::Cell;

// Takes as many bytes as the type needs; text takes a length byte and then up to 12 bytes. Once
// the input runs out the result is false, zero or empty text. The comparison for BOOLEAN makes a
// real bool, the alternative the checks later ask for.
Cell cellOf(Type::type type, vorfuzz::Bytes& in) {
  switch (type) {
    case Type::BOOLEAN: return (in.byte() & 1) != 0;
    case Type::INT32: return in.value<int32_t>();
    case Type::INT64: return in.value<int64_t>();
    case Type::DOUBLE: return in.value<double>();
    default: return in.chunk(12);
  }
}

// The order of reads is the format of the input: flags, column count, row count, first group size,
// one byte per column, then the cells. Changing it gives saved inputs another meaning.
vorfuzz::Plan planOf(vorfuzz::Bytes& in) {
  static const Type::type kTypes[] = {Type::BOOLEAN, Type::INT32, Type::INT64, Type::DOUBLE, Type::BYTE_ARRAY};
  vorfuzz::Plan plan;
  const uint8_t flags = in.byte();
  // One bit per option: a flags byte of 9 turns on dictionary and encrypted and leaves the rest
  // off.
  plan.dictionary = flags & 1;
  plan.zstd = flags & 2;
  plan.buffered = flags & 4;
  plan.encrypted = flags & 8;
  plan.smallPages = flags & 16;
  const int columns = 1 + in.byte() % 4;
  // 0 to 159 rows, so a file without rows is also tried. The first group's size is drawn
  // separately and may exceed the row count.
  const int rows = in.byte() % 160;
  plan.firstGroupRows = in.byte() % 160;
  for (int c = 0; c < columns; ++c) {
    const uint8_t kind = in.byte();
    // The same byte picks type and nullability: 12 gives 12 % 5 = 2, INT64, and has bit 8 set, so
    // the column is optional.
    plan.columns.push_back({kTypes[kind % 5], (kind & 8) != 0, {}});
  }
  // Row-wise, so that a short input still fills every column.
  for (int r = 0; r < rows; ++r) {
    for (auto& column : plan.columns) {
      // Only optional columns spend a byte on the null choice. A byte with its low two bits clear
      // means null, so past the end of the input optional columns are filled with nulls.
      if (column.optional && (in.byte() & 3) == 0) {
        column.cells.emplace_back();
      } else {
        column.cells.push_back(cellOf(column.type, in));
      }
    }
  }
  return plan;
}

// Compares bits, not numbers: a NaN must come back as the same NaN, and 0.0 does not pass for
// -0.0.
bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Checks one column of one row group against rows begin to end (exclusive) of the plan, which are
// counted over the whole file. DType must match the column's real type because the cast below is
// unchecked; T is the alternative the cell holds.
template <typename DType, typename T>
void checkBatches(ColumnReader& reader, const vorfuzz::PlanColumn& column, int64_t begin, int64_t end) {
  auto& typed = static_cast<TypedColumnReader<DType>&>(reader);
  // A small odd batch makes reads stop inside pages and groups: 20 rows need at least three
  // batches.
  std::vector<int16_t> defs(7);
  // A plain array, since std::vector<bool> packs its bits and has no bool pointer to hand to
  // ReadBatch.
  std::unique_ptr<typename DType::c_type[]> values(new typename DType::c_type[7]);  // bool too
  int64_t row = begin;
  while (true) {
    int64_t count = 0;
    // n counts rows, nulls included, while count is the number of values stored.
    const int64_t n = typed.ReadBatch(7, defs.data(), nullptr, values.get(), &count);
    if (n == 0) break;
    int64_t v = 0;
    for (int64_t k = 0; k < n; ++k, ++row) {
      vorfuzz::check(row < end, "more rows than written");
      const Cell& want = column.cells[static_cast<size_t>(row)];
      const bool present = !column.optional || defs[static_cast<size_t>(k)] == 1;
      vorfuzz::check(present == want.has_value(), "null flag of row " + std::to_string(row));
      if (!present) continue;
      // Values are packed without gaps for nulls, so v moves only on present rows. With levels 1,
      // 0, 1 the rows take values[0], nothing and values[1], and v ends at 2, which must equal
      // count.
      const auto& got = values[v++];
      if constexpr (std::is_same_v<T, std::string>) {
        vorfuzz::check(got.view() == std::get<std::string>(*want), "text of row " + std::to_string(row));
      } else if constexpr (std::is_same_v<T, double>) {
        vorfuzz::check(sameDouble(got, std::get<double>(*want)), "double of row " + std::to_string(row));
      } else {
        vorfuzz::check(got == std::get<T>(*want), "value of row " + std::to_string(row));
      }
    }
    vorfuzz::check(v == count, "values counted");
  }
  vorfuzz::check(row == end, "fewer rows than written");
}

// Compares a column read in one piece, where array index and plan row are the same number across
// all row groups.
void checkWhole(const vor::col::Array& array, const vorfuzz::PlanColumn& column) {
  vorfuzz::check(array.length() == static_cast<int64_t>(column.cells.size()), "whole column length");
  for (int64_t i = 0; i < array.length(); ++i) {
    const Cell& want = column.cells[static_cast<size_t>(i)];
    vorfuzz::check(array.IsNull(i) == !want.has_value(), "whole column null flag");
    // A null cell holds no value to compare, and taking one from it would be undefined.
    if (!want) continue;
    switch (column.type) {
      case Type::BOOLEAN:
        vorfuzz::check(static_cast<const vor::col::BooleanArray&>(array).Value(i) == std::get<bool>(*want), "bool");
        break;
      case Type::INT32:
        vorfuzz::check(static_cast<const vor::col::Int32Array&>(array).Value(i) == std::get<int32_t>(*want), "int32");
        break;
      case Type::INT64:
        vorfuzz::check(static_cast<const vor::col::Int64Array&>(array).Value(i) == std::get<int64_t>(*want), "int64");
        break;
      case Type::DOUBLE:
        vorfuzz::check(sameDouble(static_cast<const vor::col::DoubleArray&>(array).Value(i), std::get<double>(*want)),
                       "double");
        break;
      default:
        vorfuzz::check(static_cast<const vor::col::BinaryArray&>(array).GetView(i) == std::get<std::string>(*want),
                       "text");
        break;
    }
  }
}

}  // namespace

// Nothing is caught here: the file was just written from a valid plan, so an exception from
// writing or reading it ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorfuzz::Bytes in(data, size);
  const vorfuzz::Plan plan = planOf(in);
  const std::vector<uint8_t> file = vorfuzz::writePlan(plan);
  ReaderProperties props = default_reader_properties();
  if (plan.encrypted)
    props.file_decryption_properties(FileDecryptionProperties::Builder().footer_key(vorfuzz::kParquetTestKey)->build());
  auto reader = ParquetFileReader::Open(Buffer::Wrap(file.data(), static_cast<int64_t>(file.size())), props);
  vorfuzz::check(reader->metadata()->num_rows() == plan.rows(), "row count");
  int64_t begin = 0;
  for (int g = 0; g < reader->num_row_groups(); ++g) {
    auto group = reader->RowGroup(g);
    // Each group continues where the last ended: groups of 30 and 70 rows cover plan rows 0 to 29
    // and 30 to 99.
    const int64_t end = begin + group->metadata()->num_rows();
    for (size_t c = 0; c < plan.columns.size(); ++c) {
      auto column = group->Column(static_cast<int>(c));
      const auto& want = plan.columns[c];
      switch (want.type) {
        case Type::BOOLEAN: checkBatches<BooleanType, bool>(*column, want, begin, end); break;
        case Type::INT32: checkBatches<Int32Type, int32_t>(*column, want, begin, end); break;
        case Type::INT64: checkBatches<Int64Type, int64_t>(*column, want, begin, end); break;
        case Type::DOUBLE: checkBatches<DoubleType, double>(*column, want, begin, end); break;
        default: checkBatches<ByteArrayType, std::string>(*column, want, begin, end); break;
      }
    }
    begin = end;
  }
  // Catches groups that are each consistent but together hold fewer or more rows than the plan.
  vorfuzz::check(begin == plan.rows(), "rows of the row groups");
  FileReader whole(ParquetFileReader::Open(Buffer::Wrap(file.data(), static_cast<int64_t>(file.size())), props));
  for (size_t c = 0; c < plan.columns.size(); ++c) {
    auto chunked = whole.ReadColumn(static_cast<int>(c));
    // Only chunk 0 is compared below, so a second chunk would otherwise go unchecked.
    vorfuzz::check(chunked->num_chunks() == 1, "one chunk");
    checkWhole(*chunked->chunk(0), plan.columns[c]);
  }
  return 0;
}
