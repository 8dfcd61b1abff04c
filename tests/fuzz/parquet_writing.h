#pragma once

// Small Parquet files from our writer, described by a plan that a fuzz input (or the seed writer)
// fills in: columns of the five physical types, REQUIRED or OPTIONAL, in one or two row groups,
// with or without dictionary, ZSTD, buffered row groups, small pages and footer encryption.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "columnar/parquet/encryption.h"
#include "columnar/parquet/file_writer.h"
#include "columnar/parquet/io.h"
#include "parquet_key.h"

namespace vorfuzz {

using Cell = std::optional<std::variant<bool, int32_t, int64_t, double, std::string>>;

struct PlanColumn {
  vor::pq::Type::type type = vor::pq::Type::INT32;
  bool optional = false;
  std::vector<Cell> cells;  // one per row; nullopt only in optional columns
};

struct Plan {
  bool dictionary = false;
  bool zstd = false;
  bool buffered = false;
  bool encrypted = false;
  bool smallPages = false;
  int64_t firstGroupRows = 0;  // rows of the first row group; the rest form the second
  std::vector<PlanColumn> columns;
  int64_t rows() const { return columns.empty() ? 0 : static_cast<int64_t>(columns.front().cells.size()); }
};

namespace detail {

template <typename T, typename Writer>
void writeCell(vor::pq::ColumnWriter* writer, const Cell& cell) {
  const int16_t def = cell ? 1 : 0;
  auto* typed = static_cast<Writer*>(writer);
  if (!cell) {
    typed->WriteBatch(1, &def, nullptr, nullptr);
  } else if constexpr (std::is_same_v<T, std::string>) {
    const vor::pq::ByteArray value(std::get<std::string>(*cell));
    typed->WriteBatch(1, &def, nullptr, &value);
  } else {
    const T value = std::get<T>(*cell);
    typed->WriteBatch(1, &def, nullptr, &value);
  }
}

inline void writeCell(vor::pq::ColumnWriter* writer, const PlanColumn& column, int64_t row) {
  using namespace vor::pq;
  const Cell& cell = column.cells[static_cast<size_t>(row)];
  switch (column.type) {
    case Type::BOOLEAN: writeCell<bool, BoolWriter>(writer, cell); break;
    case Type::INT32: writeCell<int32_t, Int32Writer>(writer, cell); break;
    case Type::INT64: writeCell<int64_t, Int64Writer>(writer, cell); break;
    case Type::DOUBLE: writeCell<double, DoubleWriter>(writer, cell); break;
    default: writeCell<std::string, ByteArrayWriter>(writer, cell); break;
  }
}

}  // namespace detail

// The file's bytes.
inline std::vector<uint8_t> writePlan(const Plan& plan) {
  using namespace vor::pq;
  schema::NodeVector fields;
  for (size_t i = 0; i < plan.columns.size(); ++i) {
    const auto& c = plan.columns[i];
    fields.push_back(schema::PrimitiveNode::Make(
        "c" + std::to_string(i), c.optional ? Repetition::OPTIONAL : Repetition::REQUIRED, c.type,
        c.type == Type::BYTE_ARRAY ? ConvertedType::UTF8 : ConvertedType::NONE));
  }
  auto root = std::static_pointer_cast<schema::GroupNode>(
      schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
  WriterProperties::Builder builder;
  if (plan.dictionary) {
    builder.enable_dictionary();
  } else {
    builder.disable_dictionary();
  }
  builder.compression(plan.zstd ? Compression::ZSTD : Compression::UNCOMPRESSED);
  if (plan.smallPages) builder.data_pagesize(64)->dictionary_pagesize_limit(64)->write_batch_size(3);
  if (plan.encrypted) builder.encryption(FileEncryptionProperties::Builder(kParquetTestKey).build());
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root, builder.build());
  const int64_t rows = plan.rows();
  // Two row groups when the split falls inside the rows, else one.
  const bool split = plan.firstGroupRows > 0 && plan.firstGroupRows < rows;
  const int64_t bounds[] = {0, split ? plan.firstGroupRows : rows, rows};
  for (int g = 0; g < (split ? 2 : 1); ++g) {
    if (plan.buffered) {
      RowGroupWriter* group = writer->AppendBufferedRowGroup();
      for (int64_t r = bounds[g]; r < bounds[g + 1]; ++r)
        for (size_t c = 0; c < plan.columns.size(); ++c)
          detail::writeCell(group->column(static_cast<int>(c)), plan.columns[c], r);
    } else {
      RowGroupWriter* group = writer->AppendRowGroup();
      for (size_t c = 0; c < plan.columns.size(); ++c) {
        ColumnWriter* column = group->NextColumn();
        for (int64_t r = bounds[g]; r < bounds[g + 1]; ++r) detail::writeCell(column, plan.columns[c], r);
      }
    }
  }
  writer->Close();
  return sink->bytes();
}

}  // namespace vorfuzz
