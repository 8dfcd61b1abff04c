// Delimited text read with the options the first byte picks (delimiter, quote, header, width
// check, a bound on the bytes kept of a field): every row is read, and failures are only the reader's documented errors. The fields
// read, written again by our CSV writer, read back equal.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "columnar/builder.h"
#include "columnar/csv.h"
#include "columnar/schema.h"
#include "columnar/table.h"
#include "fuzz_support.h"
#include "vorengine/csv_reader.h"

namespace {

// A rectangular table of text columns from the rows, shorter rows padded with empty values.
std::shared_ptr<vor::col::Table> tableOf(const std::vector<std::vector<std::string>>& rows, std::size_t width) {
  vor::col::FieldVector fields;
  vor::col::ArrayVector arrays;
  for (std::size_t c = 0; c < width; ++c) {
    fields.push_back(vor::col::field("c" + std::to_string(c), vor::col::utf8(), false));
    vor::col::StringBuilder builder;
    for (const auto& row : rows) builder.Append(c < row.size() ? row[c] : std::string());
    arrays.push_back(builder.Finish());
  }
  return vor::col::Table::Make(vor::col::schema(fields), arrays, static_cast<int64_t>(rows.size()));
}

void roundTrip(const std::vector<std::vector<std::string>>& rows, std::size_t width) {
  if (width == 0) return;
  std::ostringstream out;
  vor::col::csv::WriteCSV(*tableOf(rows, width), vor::col::csv::WriteOptions::Defaults(), &out);
  const std::string path = vorfuzz::folder().write("written.csv", out.str());
  vor::CsvReader reader(path, vor::CsvFormat{});
  vorfuzz::check(reader.columnNames().size() == width, "header of the written file");
  std::vector<std::string> fields;
  for (const auto& row : rows) {
    vorfuzz::check(reader.next(fields), "a written row is missing");
    for (std::size_t c = 0; c < width; ++c) {
      const std::string want = c < row.size() ? row[c] : std::string();
      vorfuzz::check(fields.size() == width && fields[c] == want, "a written field reads back otherwise");
    }
  }
  vorfuzz::check(!reader.next(fields), "more rows than written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char kDelimiters[] = {',', ';', '\t', '|', '"', ' ', '\n', '\0'};
  static const char kQuotes[] = {'"', '\'', ',', '\0'};
  vorfuzz::Bytes in(data, size);
  const uint8_t options = in.byte();
  vor::CsvFormat format;
  format.delimiter = kDelimiters[options & 7];
  format.quote = kQuotes[(options >> 3) & 3];
  format.header = (options & 32) != 0;
  format.anyWidth = (options & 64) != 0;
  format.fieldBytes = (options & 128) != 0 ? 3 : 0;
  const std::string path = vorfuzz::folder().write("input.csv", in.rest());
  std::vector<std::vector<std::string>> rows;
  std::size_t width = 0;
  try {
    vor::CsvReader reader(path, format);
    std::vector<std::string> fields;
    while (reader.next(fields)) {
      (void)reader.lineNumber();
      (void)reader.widthDiffers();
      vorfuzz::check(reader.width() >= fields.size(), "fewer fields counted than kept");
      for (std::size_t f = 0; f < fields.size(); ++f) {
        const bool cut = format.fieldBytes > 0 && fields[f].size() > format.fieldBytes;
        vorfuzz::check(!cut, "a field kept past the bound");
      }
      if (rows.size() < 64) {
        width = std::max(width, fields.size());
        rows.push_back(fields);
      }
    }
  } catch (const std::runtime_error&) {
    return 0;
  }
  roundTrip(rows, std::min<std::size_t>(width, 16));
  return 0;
}
