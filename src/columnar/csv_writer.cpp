/*
 * Writes a table as CSV: a header of quoted column names, then one line per row. Rows are
 * formatted into a string that is passed to the stream whenever it reaches the block size, and
 * stream failures surface as exceptions. The path overload opens a file and runs the stream
 * overload on it.
 */
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "columnar/array.h"
#include "columnar/csv.h"
#include "columnar/exception.h"
#include "compute/kernel_util.h"

namespace vor::col::csv {

namespace {

// Output is gathered in memory and handed to the stream in blocks of about this size.
constexpr size_t kFlushBytes = 1 << 16;

// Doubles each inner quote, so a"b becomes "a""b"; commas and line breaks need no escape inside
// the quotes.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

template <typename T>
void AppendNumber(std::string& out, T value) {
  // Ample for the longest results: 20 characters for an int64, 24 for a double.
  char text[64];
  // Shortest text that reads back as the same value, for integers and doubles alike.
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

void AppendValue(std::string& out, const Array& column, int64_t row) {
  // A null leaves the field empty, which keeps it distinct from an empty string, written as two
  // quotes.
  if (column.IsNull(row)) return;
  switch (column.type_id()) {
    case Type::BOOL: out += static_cast<const BooleanArray&>(column).Value(row) ? "true" : "false"; return;
    case Type::INT32: AppendNumber(out, static_cast<const Int32Array&>(column).Value(row)); return;
    case Type::INT64: AppendNumber(out, static_cast<const Int64Array&>(column).Value(row)); return;
    case Type::DOUBLE: AppendNumber(out, static_cast<const DoubleArray&>(column).Value(row)); return;
    case Type::STRING:
    case Type::BINARY: AppendQuoted(out, static_cast<const BinaryArray&>(column).GetView(row)); return;
  }
}

void Flush(std::string& buffer, std::ostream& output) {
  output.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  buffer.clear();
  if (!output) throw Exception("CSV: writing the output failed");
}

}  // namespace

void WriteCSV(const Table& table, const WriteOptions&, std::ostream* output) {
  if (output == nullptr) throw Exception("CSV: no output stream");
  // Without columns nothing is written, not even a line break.
  if (table.num_columns() == 0) return;
  std::vector<std::shared_ptr<Array>> columns;
  for (const auto& column : table.columns()) columns.push_back(compute::detail::Combine(*column));

  std::string buffer;
  buffer.reserve(kFlushBytes + 1024);
  for (int c = 0; c < table.num_columns(); ++c) {
    if (c > 0) buffer += ',';
    AppendQuoted(buffer, table.field(c)->name());
  }
  buffer += '\n';
  for (int64_t row = 0; row < table.num_rows(); ++row) {
    for (size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) buffer += ',';
      AppendValue(buffer, *columns[c], row);
    }
    buffer += '\n';
    // Checked after whole rows only, so a block can exceed the threshold by up to a row.
    if (buffer.size() >= kFlushBytes) Flush(buffer, *output);
  }
  // Writes the remainder, which for a table without rows is the header alone.
  Flush(buffer, *output);
  output->flush();
  if (!*output) throw Exception("CSV: writing the output failed");
}

void WriteCSV(const Table& table, const WriteOptions& options, const std::string& path) {
  // Binary mode keeps '\n' from being translated on platforms that do so.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw Exception("CSV: cannot create '" + path + "': " + std::strerror(errno));
  try {
    WriteCSV(table, options, &file);
    // Closed explicitly because the last buffered bytes may fail to be written here, and the
    // destructor would not report that.
    file.close();
    if (!file) throw Exception("CSV: writing the output failed");
  } catch (const Exception&) {
    throw Exception("CSV: writing '" + path + "' failed");
  }
}

}  // namespace vor::col::csv
