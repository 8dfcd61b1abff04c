// The parts of the file split into rows on the workers: their fields' texts, the checks of each
// row, and the numbers read ahead for the columns read as numbers.
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "csv_datasource_internal.h"

namespace {

// The kind goes in the upper four bits and the result in the lower four, so the result must stay
// below 16; a whole byte of 0 marks a field not read ahead.
std::uint8_t preRead(std::uint8_t kind, csvfeed::FieldNumber read) {
  return static_cast<std::uint8_t>(kind << 4 | static_cast<std::uint8_t>(read));
}

// A text of ASCII bytes alone, every field of it valid UTF-8.
bool allAscii(const std::vector<char>& text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  // A byte outside ASCII has its top bit set, and OR-ing keeps that bit, so one test at the end
  // covers the whole text. The leftover bytes fall under the mask's lowest byte.
  std::uint64_t high = 0;
  for (; end - at >= 8; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    high |= word;
  }
  for (; at < end; ++at) high |= static_cast<std::uint8_t>(*at);
  return (high & 0x8080808080808080ull) == 0;
}

}  // namespace

// Stops at the first bad row and keeps it as the last of rows, so that takeChunkRow() hands over
// the good ones before it raises the error.
void TCsvDatasource::Chunk::split(const vor::CsvFormat& format, const std::vector<std::string>& columns,
                                  const std::atomic<std::uint8_t>* readKinds) {
  std::vector<std::uint8_t> kinds(columns.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::uint8_t kind = readKinds[i].load(std::memory_order_relaxed);
    kinds[i] = kind == kReadInteger || kind == kReadReal ? kind : 0;
  }
  const bool readsNumbers = std::any_of(kinds.begin(), kinds.end(), [](std::uint8_t kind) { return kind != 0; });
  // Counted before the text is moved into the reader. Line ends inside quotes count too, as the
  // next part's first line is found by adding this.
  lines = std::count(text.begin(), text.end(), '\n');
  const bool ascii = allAscii(text);
  vor::CsvReader reader(std::move(text), format, columns);
  std::vector<std::string> fields;
  // Field k spans bounds[k] to bounds[k + 1], hence the leading 0: "ab", "" and "c" give values
  // "abc" and bounds 0, 2, 2, 3.
  bounds.push_back(0);
  while (reader.next(fields)) {
    Row row;
    // Relative to the part; takeChunkRow() adds the part's first line.
    row.line = reader.lineNumber() - 1;
    row.width = reader.width();
    if (reader.widthDiffers()) {
      row.failure = RowFailure::width;
    } else if (const std::int64_t tooLong = reader.fieldTooLong(); tooLong >= 0) {
      row.failure = RowFailure::tooLong;
      row.field = static_cast<std::size_t>(tooLong);
    } else if (!ascii) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (utf8::is_valid(fields[i].begin(), fields[i].end())) continue;
        row.failure = RowFailure::utf8;
        row.field = i;
        break;
      }
    }
    if (row.failure != RowFailure::none) {
      rows.push_back(row);
      // readNumbers() is skipped too, so the rows before this one go out as texts alone.
      return;
    }
    row.first = bounds.size() - 1;
    row.fields = fields.size();
    for (const auto& field : fields) {
      row.position += static_cast<std::int64_t>(field.size());
      if (!field.empty() && !csvfeed::isBlank(field) && !csvfeed::isNumber(field)) row.position += 2;
      values.append(field);
      bounds.push_back(static_cast<std::uint32_t>(values.size()));
    }
    rows.push_back(row);
  }
  if (readsNumbers) readNumbers(kinds);
}

void TCsvDatasource::Chunk::readNumbers(const std::vector<std::uint8_t>& kinds) {
  preReads.assign(bounds.size() - 1, 0);
  preValues.assign(bounds.size() - 1, 0);
  for (const Row& row : rows) {
    if (row.failure != RowFailure::none) break;
    for (std::size_t i = 0; i < row.fields && i < kinds.size(); ++i) {
      const std::size_t at = row.first + i;
      const std::string_view text(values.data() + bounds[at], bounds[at + 1] - bounds[at]);
      if (kinds[i] == kReadInteger) {
        std::int64_t value = 0;
        preReads[at] = preRead(kReadInteger, csvfeed::readInteger(text, value));
        // Integers and reals share one array of 64-bit patterns; the kind in preReads tells how to
        // turn one back.
        preValues[at] = std::bit_cast<std::uint64_t>(value);
      } else if (kinds[i] == kReadReal) {
        double value = 0;
        preReads[at] = preRead(kReadReal, csvfeed::readReal(text, value));
        preValues[at] = std::bit_cast<std::uint64_t>(value);
      }
    }
  }
}
