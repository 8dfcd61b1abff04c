#pragma once

// The one delimited-text reader of the engine and its plug-ins: streaming, one row at a time.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "vorengine/export.h"

namespace vor {

struct CsvFormat {
  char delimiter = ',';
  // A field that starts with it may hold delimiters and line ends; doubled inside, it stands for one.
  char quote = '"';
  // The first row holds the column names instead of data.
  bool header = true;
  // false: a row whose number of fields differs from the header's is flagged (widthDiffers).
  bool anyWidth = true;
  // When not 0, the most bytes of a field that are kept: the rest of a longer field is read past,
  // and so (with anyWidth false and a header) are the fields after the header's last, so that a
  // row takes no more memory than its fields may hold, however long its line.
  std::size_t fieldBytes = 0;
};

// Reads a file row by row. A UTF-8 byte-order mark at its start is skipped, rows end at LF or CR LF
// outside quotes, fields are never trimmed and empty lines are skipped. Errors are std::runtime_error:
// "Cannot open file <path>" for a file that is absent, unreadable or empty, and the overlap error for
// a delimiter equal to the quote character.
class VOR_API CsvReader {
 public:
  CsvReader(const std::string& path, const CsvFormat& format);
  // Reads the rows of a part of a file already in memory, as the file's reader would read them
  // there: the text starts where a row may start and ends after a line end outside quotes, or
  // where the file ends. No header is read (the header's columns are given for widthDiffers) and
  // no byte-order mark is looked for; lines count from 1 at the start of the text.
  CsvReader(std::vector<char> text, const CsvFormat& format, std::vector<std::string> columns);
  // Reads on from a place of the file where a row may start, the `line` of the file there: no
  // header and no byte-order mark are read, and the header's columns are given for widthDiffers.
  CsvReader(const std::string& path, const CsvFormat& format, std::vector<std::string> columns, std::int64_t offset,
            std::int64_t line);
  ~CsvReader();
  // Refuses a format whose delimiter is its quote character (the overlap error).
  static void checkFormat(const CsvFormat& format);
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // Empty without a header row.
  const std::vector<std::string>& columnNames() const { return columns_; }
  // The next row's fields; false (fields untouched) at the end of the file.
  bool next(std::vector<std::string>& fields);
  // 1-based file line on which the last row returned by next starts.
  std::int64_t lineNumber() const { return rowLine_; }
  // 1-based file line on which the next row is looked for: one more than the line ends passed.
  std::int64_t nextLine() const { return line_; }
  // Bytes of the file consumed so far (the BOM and line ends included).
  std::int64_t bytesRead() const { return consumed_; }
  // The last row's width differs from the header's (only with anyWidth false and a header).
  bool widthDiffers() const { return widthDiffers_; }
  // The number of fields of the last row, those read past included.
  std::size_t width() const { return width_; }
  // The 0-based index of the first field of the last row that passed fieldBytes; -1 for none.
  std::int64_t fieldTooLong() const { return tooLong_; }

 private:
  int get();
  bool fill();
  bool readRow(std::vector<std::string>& fields);

  std::FILE* file_ = nullptr;
  CsvFormat format_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::int64_t consumed_ = 0;
  std::int64_t line_ = 1;
  std::int64_t rowLine_ = 0;
  bool widthDiffers_ = false;
  std::size_t width_ = 0;
  std::int64_t tooLong_ = -1;
  // Where the fields read past go.
  std::string discarded_;
  std::vector<std::string> columns_;
};

}  // namespace vor
