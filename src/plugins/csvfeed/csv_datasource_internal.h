// What the CSV source's files share: the parts of the file that its workers split, and what the
// rows of a part tell the source.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "csv_datasource.h"
#include "csv_numbers.h"

constexpr int kRuntimeError = 96;  // runtime.error

enum class RowFailure : std::uint8_t { none, width, tooLong, utf8 };

// A number read ahead: its kind in the high bits, the read's result in the low ones; 0 for none.
constexpr std::uint8_t kReadInteger = 1;
constexpr std::uint8_t kReadReal = 2;

// The position a row counts: its texts' bytes, and two quotes about each text that is not a
// number (they usually stand between two in the file).
inline std::int64_t rowPosition(const std::vector<std::string>& row) {
  std::int64_t position = 0;
  for (const auto& text : row) {
    position += static_cast<std::int64_t>(text.size());
    if (!text.empty() && !csvfeed::isBlank(text) && !csvfeed::isNumber(text)) position += 2;
  }
  return position;
}

// One part of the file, cut after a row end, and its rows once a worker has split them: the texts
// of their fields one after the other, and what the source checks of each row.
struct TCsvDatasource::Chunk {
  struct Row {
    std::size_t first = 0;
    std::size_t fields = 0;
    std::int64_t line = 0;
    std::int64_t position = 0;
    std::size_t width = 0;
    std::size_t field = 0;
    RowFailure failure = RowFailure::none;
  };

  // Splits the text into rows as the file's reader would; stops after a row that stops the read.
  // The fields of the columns read as numbers of one kind (readKinds, one per column) are read as
  // such.
  void split(const vor::CsvFormat& format, const std::vector<std::string>& columns,
             const std::atomic<std::uint8_t>* readKinds);

  // The fields of the columns of the kinds given, read as numbers of their kind, after the split:
  // the arrays are then made at their size.
  void readNumbers(const std::vector<std::uint8_t>& kinds);

  std::vector<char> text;
  // The part's lines, counted by the worker; its rows' lines count from its start, which is known
  // once the parts before it are taken.
  std::int64_t lines = 0;
  std::int64_t firstLine = 0;
  std::vector<Row> rows;
  std::string values;
  // Where each field's text starts in values, and where the last one ends. A part is cut before
  // it reaches 4 GiB: no row end in kLongestRowParts parts' bytes stops the cutting.
  std::vector<std::uint32_t> bounds;
  // Per field as bounds (but for the last end), the numbers read ahead; empty when no column was
  // read as numbers when the part was split.
  std::vector<std::uint8_t> preReads;
  std::vector<std::uint64_t> preValues;
  std::promise<void> done;
  std::future<void> split_ = done.get_future();
};
