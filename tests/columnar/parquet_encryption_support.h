/*
 * Writes a test file from one fixed list of columns and turns both the file and the expected
 * values into text. The list sets the schema, the writing order and the order of the expected
 * text, so the three agree. Rows are numbered on through the row groups, and reading appends group
 * after group, so a file of g groups with r rows each compares directly with the expected text for
 * g * r rows. Both sides must format a value the same way, or equal data would compare as
 * different.
 */
#pragma once

// Helpers of the encryption tests: one file of every type with long column names, written with
// given properties, and its values rendered as text for comparison.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "columnar/parquet/encryption.h"
#include "parquet_support.h"

namespace vor::pq::testing {

struct NamedColumn {
  std::string name;
  TestColumn column;
};

// Names long enough that finding one in the file's bytes means it was written in the clear.
inline const std::vector<NamedColumn>& EncryptionColumns() {
  // Order matters: the Node interop test opens the first page of the first chunk and counts on a
  // BOOLEAN column there, which has no dictionary page. Being static, the list is built once and
  // the returned reference stays valid.
  static const std::vector<NamedColumn> columns = {
      {"flag_boolean_column", {Type::BOOLEAN, true}},  {"count_int32_column", {Type::INT32, false}},
      {"amount_int64_column", {Type::INT64, true}},    {"ratio_double_column", {Type::DOUBLE, true}},
      {"label_text_column", {Type::BYTE_ARRAY, true}}, {"code_text_column", {Type::BYTE_ARRAY, false}}};
  return columns;
}

inline std::string KeyOfLength(size_t n) {
  static const std::string chars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string key;
  // Same length, same key, so writer and reader can each build it. Indexes run 3, 10, 17 and so
  // on; 7 and 62 share no factor, so no character repeats within the first 62.
  for (size_t i = 0; i < n; ++i) key += chars[(i * 7 + 3) % chars.size()];
  return key;
}

inline std::string CellText(const TestColumn& c, int64_t row) {
  // Must come first, since the value functions below know nothing of nulls.
  if (IsNullRow(c, row)) return "null";
  switch (c.type) {
    case Type::BOOLEAN: return BoolAt(row) ? "true" : "false";
    case Type::INT32: return std::to_string(Int32At(row));
    case Type::INT64: return std::to_string(Int64At(row));
    // Uses the same format string as AppendColumnText, so a double read back unchanged gives
    // identical text.
    case Type::DOUBLE: return fmt::format("{}", DoubleAt(row));
    default: return StringAt(row);
  }
}

inline std::shared_ptr<schema::GroupNode> EncryptionSchema() {
  schema::NodeVector fields;
  for (const auto& [name, c] : EncryptionColumns()) {
    fields.push_back(schema::PrimitiveNode::Make(name, c.optional ? Repetition::OPTIONAL : Repetition::REQUIRED, c.type,
                                                 c.type == Type::BYTE_ARRAY ? ConvertedType::UTF8 : ConvertedType::NONE));
  }
  return std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
}

// Row groups of `rows` rows each: the first serial, the others buffered.
inline void WriteEncryptionFile(std::shared_ptr<OutputStream> sink, std::shared_ptr<WriterProperties> props,
                                int64_t rows, int groups) {
  const auto& columns = EncryptionColumns();
  auto writer = ParquetFileWriter::Open(std::move(sink), EncryptionSchema(), std::move(props));
  for (int g = 0; g < groups; ++g) {
    // A serial group takes its columns one after another, each complete before the next, while a
    // buffered one accepts cells row by row across columns. Using both covers the two ways of
    // writing.
    if (g == 0) {
      RowGroupWriter* rg = writer->AppendRowGroup();
      for (const auto& [name, c] : columns) {
        ColumnWriter* w = rg->NextColumn();
        for (int64_t row = 0; row < rows; ++row) WriteCell(w, c, row);
      }
    } else {
      RowGroupWriter* rg = writer->AppendBufferedRowGroup();
      // Continues the numbering: with 2000 rows per group, group 1 holds rows 2000 to 3999.
      for (int64_t row = g * rows; row < (g + 1) * rows; ++row) {
        for (size_t c = 0; c < columns.size(); ++c) WriteCell(rg->column(static_cast<int>(c)), columns[c].column, row);
      }
    }
  }
  writer->Close();
}

template <typename DType>
void AppendColumnText(ColumnReader& reader, std::vector<std::string>& out) {
  // This cast is unchecked, so DType must match the column's type; the switch in ReadAsText sees
  // to that.
  auto& typed = static_cast<TypedColumnReader<DType>&>(reader);
  std::vector<int16_t> defs(500);
  // An array and not a vector, because std::vector<bool> can't hand out the bool pointer that
  // ReadBatch needs.
  std::unique_ptr<typename DType::c_type[]> values(new typename DType::c_type[500]);
  int64_t nv = 0;
  while (int64_t n = typed.ReadBatch(500, defs.data(), nullptr, values.get(), &nv)) {
    int64_t v = 0;
    for (int64_t i = 0; i < n; ++i) {
      // A required column has a maximum level of 0, so its levels say nothing about nulls and are
      // not consulted.
      if (reader.descr()->max_definition_level() > 0 && defs[static_cast<size_t>(i)] == 0) {
        out.push_back("null");
        continue;
      }
      // Values come without gaps for nulls, so v advances only on non-null entries: levels 1, 0, 1
      // use values[0] and values[1].
      const auto& value = values[v++];
      if constexpr (std::is_same_v<typename DType::c_type, ByteArray>) {
        out.emplace_back(value.view());
      } else if constexpr (std::is_same_v<typename DType::c_type, bool>) {
        out.push_back(value ? "true" : "false");
      } else {
        out.push_back(fmt::format("{}", value));
      }
    }
  }
}

// Every column of every row group as text, one vector per column.
inline std::vector<std::vector<std::string>> ReadAsText(ParquetFileReader& reader) {
  std::vector<std::vector<std::string>> out(static_cast<size_t>(reader.metadata()->num_columns()));
  for (int g = 0; g < reader.num_row_groups(); ++g) {
    auto rg = reader.RowGroup(g);
    for (int c = 0; c < reader.metadata()->num_columns(); ++c) {
      auto col = rg->Column(c);
      // The same vector is extended for each row group, which keeps the rows in file order.
      auto& text = out[static_cast<size_t>(c)];
      switch (col->type()) {
        case Type::BOOLEAN: AppendColumnText<BooleanType>(*col, text); break;
        case Type::INT32: AppendColumnText<Int32Type>(*col, text); break;
        case Type::INT64: AppendColumnText<Int64Type>(*col, text); break;
        case Type::DOUBLE: AppendColumnText<DoubleType>(*col, text); break;
        default: AppendColumnText<ByteArrayType>(*col, text); break;
      }
    }
  }
  return out;
}

inline std::vector<std::vector<std::string>> ExpectedText(int64_t rows) {
  std::vector<std::vector<std::string>> out;
  for (const auto& [name, c] : EncryptionColumns()) {
    out.emplace_back();
    for (int64_t row = 0; row < rows; ++row) out.back().push_back(CellText(c, row));
  }
  return out;
}

inline ReaderProperties DecryptingProperties(const std::string& key) {
  ReaderProperties props;
  // Sets the footer key and no separate column keys.
  props.file_decryption_properties(FileDecryptionProperties::Builder().footer_key(key)->build());
  return props;
}

}  // namespace vor::pq::testing
