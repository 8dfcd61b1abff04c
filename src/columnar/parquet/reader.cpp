/*
 * Turns the columns of a Parquet file into in-memory arrays. The constructor derives the column
 * schema from the file's metadata and rejects unsupported physical types there, so ReadColumn
 * later deals with a known set. ReadColumn picks a builder by physical type and passes it to
 * ReadAll, which reserves room and walks the row groups in order. AppendChunk then drains each
 * column chunk, batch by batch, into that one builder.
 */
#include "columnar/parquet/reader.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <fmt/format.h>

#include "columnar/builder.h"
#include "columnar/parquet/exception.h"

namespace vor::pq {

namespace {

// Entries asked for per ReadBatch call and also the length of each scratch buffer in AppendChunk,
// so a batch can never outgrow them.
constexpr int64_t kBatch = 64 * 1024;

// The constructor calls this for each column, so one column of an unsupported type makes the whole
// file fail to open, even if nobody reads that column.
std::shared_ptr<col::DataType> ArrayType(const ColumnDescriptor& d, const std::string& file) {
  switch (d.physical_type()) {
    case Type::BOOLEAN: return col::boolean();
    case Type::INT32: return col::int32();
    case Type::INT64: return col::int64();
    case Type::DOUBLE: return col::float64();
    case Type::BYTE_ARRAY: return d.converted_type() == ConvertedType::UTF8 ? col::utf8() : col::binary();
    default:
      throw ParquetException(fmt::format("{}: column '{}': physical type {} is not supported", file, d.name(),
                                         TypeToString(d.physical_type())));
  }
}

// Appends every entry of one column chunk to the builder. Dense non-null values are spread over
// their slots so that whole batches go to the builder at once.
template <typename DType, typename Builder>
void AppendChunk(ColumnReader& column, Builder& builder, bool optional) {
  using T = typename DType::c_type;
  // The cast is unchecked and relies on ReadColumn choosing DType from the column's physical type.
  auto& reader = static_cast<TypedColumnReader<DType>&>(column);
  std::unique_ptr<T[]> values(new T[kBatch]);
  std::vector<int16_t> defs(optional ? kBatch : 0);
  std::vector<uint8_t> valid(optional ? kBatch : 0);
  std::unique_ptr<T[]> spread(optional ? new T[kBatch] : nullptr);
  std::vector<uint8_t> bools(std::is_same_v<T, bool> ? kBatch : 0);
  int64_t nv = 0;
  // n counts entries, nulls included, while values holds only the non-null ones packed at the
  // front. A batch of 0 entries ends the chunk.
  while (int64_t n = reader.ReadBatch(kBatch, optional ? defs.data() : nullptr, nullptr, values.get(), &nv)) {
    if constexpr (std::is_same_v<T, ByteArray>) {
      int64_t v = 0;
      for (int64_t i = 0; i < n; ++i) {
        if (optional && defs[static_cast<size_t>(i)] == 0) {
          builder.AppendNull();
        } else {
          // v moves only on non-null entries: levels 1, 0, 1 append values[0], a null, then
          // values[1].
          const ByteArray& b = values[static_cast<size_t>(v++)];
          builder.Append(b.ptr, static_cast<int64_t>(b.len));
        }
      }
    } else {
      const T* dense = values.get();
      const uint8_t* valid_bytes = nullptr;
      if (optional) {
        int64_t v = 0;
        for (int64_t i = 0; i < n; ++i) {
          const bool present = defs[static_cast<size_t>(i)] != 0;
          valid[static_cast<size_t>(i)] = present ? 1 : 0;
          // Levels 1, 0, 1 with dense values 7, 9 give spread 7, 0, 9 and valid 1, 0, 1. Null
          // slots get T{} so that no stale value from an earlier batch reaches the builder.
          spread[static_cast<size_t>(i)] = present ? values[static_cast<size_t>(v++)] : T{};
        }
        dense = spread.get();
        valid_bytes = valid.data();
      }
      if constexpr (std::is_same_v<T, bool>) {
        // The boolean builder is fed one byte per value, so the bools are widened first.
        for (int64_t i = 0; i < n; ++i) bools[static_cast<size_t>(i)] = dense[i] ? 1 : 0;
        builder.AppendValues(bools.data(), n, valid_bytes);
      } else {
        builder.AppendValues(dense, n, valid_bytes);
      }
    }
  }
}

template <typename DType, typename Builder>
std::shared_ptr<col::Array> ReadAll(const ParquetFileReader& file, int column, Builder& builder) {
  // The schema allows a maximum level of 0 or 1 only, which is why AppendChunk can read any
  // nonzero level as "present".
  const bool optional = file.metadata()->schema()->Column(column)->max_definition_level() > 0;
  // Room for the values up front, but never more than the stored bytes could hold: the counts in
  // the footer are only claims.
  int64_t reserve = 0;
  for (int g = 0; g < file.num_row_groups(); ++g) {
    const auto chunk = file.metadata()->RowGroup(g)->ColumnChunk(column);
    // A chunk of 100 compressed bytes reserves at most 6400 entries, whatever its value count
    // says. Testing against INT64_MAX / 64 first keeps the multiplication from overflowing.
    const int64_t bound = chunk->total_compressed_size() > INT64_MAX / 64 ? INT64_MAX : chunk->total_compressed_size() * 64;
    reserve += std::min(chunk->num_values(), bound);
  }
  builder.Reserve(reserve);
  for (int g = 0; g < file.num_row_groups(); ++g) {
    auto reader = file.RowGroup(g)->Column(column);
    AppendChunk<DType>(*reader, builder, optional);
  }
  return builder.Finish();
}

}  // namespace

FileReader::FileReader(std::unique_ptr<ParquetFileReader> reader) : reader_(std::move(reader)) {
  // Must come before the metadata is read through reader_ below.
  if (!reader_) throw ParquetException("no Parquet file to read");
  col::FieldVector fields;
  const SchemaDescriptor* s = reader_->metadata()->schema();
  for (int i = 0; i < s->num_columns(); ++i) {
    const ColumnDescriptor* d = s->Column(i);
    fields.push_back(col::field(d->name(), ArrayType(*d, reader_->file_name()), d->max_definition_level() > 0));
  }
  schema_ = col::schema(std::move(fields));
}

std::unique_ptr<FileReader> FileReader::OpenFile(const std::string& path, bool memory_map,
                                                 const ReaderProperties& props) {
  return std::make_unique<FileReader>(ParquetFileReader::OpenFile(path, memory_map, props));
}

void FileReader::GetSchema(std::shared_ptr<col::Schema>* out) const { *out = schema_; }
std::shared_ptr<col::Schema> FileReader::schema() const { return schema_; }

void FileReader::ReadColumn(int i, std::shared_ptr<col::ChunkedArray>* out) const { *out = ReadColumn(i); }

// Index i addresses both schema_ and the Parquet schema, since the constructor adds exactly one
// field per Parquet column in the same order.
std::shared_ptr<col::ChunkedArray> FileReader::ReadColumn(int i) const {
  if (i < 0 || i >= schema_->num_fields()) {
    throw ParquetException(fmt::format("{}: column {} out of range", reader_->file_name(), i));
  }
  const auto& type = schema_->field(i)->type();
  std::shared_ptr<col::Array> array;
  switch (reader_->metadata()->schema()->Column(i)->physical_type()) {
    case Type::BOOLEAN: {
      col::BooleanBuilder b;
      array = ReadAll<BooleanType>(*reader_, i, b);
      break;
    }
    case Type::INT32: {
      col::Int32Builder b;
      array = ReadAll<Int32Type>(*reader_, i, b);
      break;
    }
    case Type::INT64: {
      col::Int64Builder b;
      array = ReadAll<Int64Type>(*reader_, i, b);
      break;
    }
    case Type::DOUBLE: {
      col::DoubleBuilder b;
      array = ReadAll<DoubleType>(*reader_, i, b);
      break;
    }
    // Only BYTE_ARRAY gets here, because ArrayType has already thrown for the other types. The
    // field type then tells text from raw bytes.
    default: {
      if (type->id() == col::Type::STRING) {
        col::StringBuilder b;
        array = ReadAll<ByteArrayType>(*reader_, i, b);
      } else {
        col::BinaryBuilder b;
        array = ReadAll<ByteArrayType>(*reader_, i, b);
      }
      break;
    }
  }
  // The result has a single chunk however many row groups the file has, as they all went through
  // one builder.
  return std::make_shared<col::ChunkedArray>(col::ArrayVector{std::move(array)}, type);
}

}  // namespace vor::pq
