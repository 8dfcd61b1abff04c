/*
 * Reads delimited text row by row, from a file or from text already in memory. All bytes pass
 * through get(), which counts them and calls fill() when the buffer is used up; readRow() builds
 * the fields from them. The header goes through the same readRow() into columns_, whose size later
 * rows are measured against.
 */
#include "vorengine/csv_reader.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "foundation/messages.h"

namespace vor {
namespace {

constexpr std::size_t bufferSize = 1 << 16;
constexpr int kFileEmpty = 130;  // SE_1030 file.empty

[[noreturn]] void cannotOpen(const std::string& path) { throw std::runtime_error("Cannot open file " + path); }

}  // namespace

void CsvReader::checkFormat(const CsvFormat& format) {
  if (format.delimiter == format.quote) {
    throw std::runtime_error(
        "There should be no overlap between the quote character, the set of possible delimiters and the set of "
        "whitespace characters. Offending characters: '" +
        std::string(1, format.quote) + "'.");
  }
}

CsvReader::CsvReader(const std::string& path, const CsvFormat& format) : format_(format), buffer_(bufferSize) {
  checkFormat(format_);
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) cannotOpen(path);
  // An empty file says so; one that cannot be read at all (a folder) cannot be opened.
  if (!fill()) {
    const bool empty = std::ferror(file_) == 0;
    std::fclose(file_);
    file_ = nullptr;
    if (empty) throw errorException(kFileEmpty, path);
    cannotOpen(path);
  }
  if (end_ >= 3 && static_cast<unsigned char>(buffer_[0]) == 0xEF && static_cast<unsigned char>(buffer_[1]) == 0xBB &&
      static_cast<unsigned char>(buffer_[2]) == 0xBF) {
    // The byte order mark is skipped but still counted, so consumed_ stays a byte position in the
    // file.
    pos_ = 3;
    consumed_ = 3;
  }
  if (format_.header) {
    if (!readRow(columns_)) columns_.clear();
  }
}

// Members are initialised in declaration order, so buffer_ has to be declared before end_ for the
// size to be that of the moved text.
CsvReader::CsvReader(std::vector<char> text, const CsvFormat& format, std::vector<std::string> columns)
    : format_(format), buffer_(std::move(text)), end_(buffer_.size()), columns_(std::move(columns)) {
  checkFormat(format_);
}

// Starts in the middle of a file: consumed_ and line_ continue from the caller's values, and no
// header is read. The first byte is taken as the start of a row, so the offset must point at one.
CsvReader::CsvReader(const std::string& path, const CsvFormat& format, std::vector<std::string> columns,
                     std::int64_t offset, std::int64_t line)
    : format_(format), buffer_(bufferSize), consumed_(offset), line_(line), columns_(std::move(columns)) {
  checkFormat(format_);
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_ || std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    cannotOpen(path);
  }
}

CsvReader::~CsvReader() {
  if (file_) std::fclose(file_);
}

// Overwrites the buffer, so it may be called only when pos_ has reached end_. Without a file it
// reports the end at once.
bool CsvReader::fill() {
  pos_ = 0;
  end_ = file_ ? std::fread(buffer_.data(), 1, buffer_.size(), file_) : 0;
  return end_ > 0;
}

inline int CsvReader::get() {
  if (pos_ == end_ && !fill()) return EOF;
  ++consumed_;
  // The cast keeps byte 0xFF apart from EOF.
  return static_cast<unsigned char>(buffer_[pos_++]);
}

// One row into fields; empty lines are passed over. False at the end of the file.
bool CsvReader::readRow(std::vector<std::string>& fields) {
  const int quote = static_cast<unsigned char>(format_.quote);
  const int delimiter = static_cast<unsigned char>(format_.delimiter);
  for (;;) {
    int c = get();
    if (c == EOF) return false;
    if (c == '\n') {
      ++line_;
      continue;
    }
    if (c == '\r') {
      // Looks at the next byte without consuming it, even across a buffer boundary. A lone
      // carriage return at the very end of the file counts as a row with one field.
      if (pos_ == end_ && !fill()) {
        fields.assign(1, "\r");
        rowLine_ = line_;
        width_ = 1;
        widthDiffers_ = !format_.anyWidth && format_.header && columns_.size() != 1;
        return true;
      }
      if (buffer_[pos_] == '\n') continue;
    }
    rowLine_ = line_;
    tooLong_ = -1;
    const bool bounded = format_.fieldBytes > 0;
    // Past the header's fields a row of a fixed width is refused anyway: they are only counted.
    const bool dataRow = &fields != &columns_;
    // With 3 header columns, a row of 10 fields keeps 4 and reports a width of 10.
    const std::size_t kept = bounded && dataRow && format_.header && !format_.anyWidth ? columns_.size() + 1 : SIZE_MAX;
    std::size_t count = 0;
    std::string* field = nullptr;
    // Reuses the strings of the previous row, which saves allocations; leftovers are cut off by
    // the resize at the end.
    auto nextField = [&]() {
      if (count >= kept) {
        discarded_.clear();
        field = &discarded_;
      } else if (count < fields.size()) {
        fields[count].clear();
        field = &fields[count];
      } else {
        field = &fields.emplace_back();
      }
      ++count;
    };
    auto keep = [&](char c) {
      if (bounded && field->size() >= format_.fieldBytes) {
        // Bytes over the limit are dropped, and only the first field that overflows is recorded,
        // by its zero-based index.
        if (tooLong_ < 0 && field != &discarded_) tooLong_ = static_cast<std::int64_t>(count) - 1;
        return;
      }
      field->push_back(c);
    };
    nextField();
    bool atStart = true;
    bool quoted = false;
    for (;; c = get()) {
      if (c == EOF) break;
      if (quoted) {
        if (c == quote) {
          if (pos_ == end_ && !fill()) break;
          // A doubled quote inside quotes stands for one quote: "a""b" gives a"b.
          if (static_cast<unsigned char>(buffer_[pos_]) == quote) {
            get();
            keep(static_cast<char>(quote));
          } else {
            quoted = false;
          }
          continue;
        }
        // Line breaks inside quotes belong to the field but still count as lines; rowLine_ keeps
        // the line where the row began.
        if (c == '\n') ++line_;
        keep(static_cast<char>(c));
        continue;
      }
      if (c == delimiter) {
        nextField();
        atStart = true;
        continue;
      }
      if (c == '\n') {
        ++line_;
        break;
      }
      if (c == '\r') {
        if (pos_ == end_ && !fill()) {
          keep('\r');
          break;
        }
        // Outside quotes a carriage return is dropped only before a line feed; elsewhere it is
        // field data.
        if (buffer_[pos_] == '\n') continue;
      }
      // A quote opens a quoted field only as its first character, so a"b keeps its quote and "a"b
      // gives ab.
      if (c == quote && atStart) {
        quoted = true;
        atStart = false;
        continue;
      }
      atStart = false;
      keep(static_cast<char>(c));
    }
    fields.resize(std::min(count, kept));
    width_ = count;
    widthDiffers_ = !format_.anyWidth && format_.header && count != columns_.size();
    return true;
  }
}

bool CsvReader::next(std::vector<std::string>& fields) { return readRow(fields); }

}  // namespace vor
