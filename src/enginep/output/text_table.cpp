/*
 * Collects cells, spans, alignments and rules, in whatever order they come, and works out the
 * layout only in render. Rows may differ in length, and positions past the end of a row are drawn
 * blank. render asks columnCount for the grid, columnWidths for the space each column needs, and
 * then pads every cell to fit. Both columnWidths and render count three characters for each border
 * a span covers, and the frame stays straight only while they agree.
 */
#include "output/text_table.h"

#include <algorithm>

namespace vor {
namespace {

std::string oneLine(const std::string& text) {
  std::string line = text;
  for (char& c : line) {
    // Replaced one for one, so "\r\n" turns into two spaces.
    if (c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f') c = ' ';
  }
  return line;
}

// Appends text padded to width.
void appendPadded(std::string& out, const std::string& text, std::size_t width, TextTable::Align align) {
  const std::size_t used = TextTable::displayWidth(text);
  // Text wider than its space gets no padding; a plain subtraction would wrap around, as the sizes
  // are unsigned.
  const std::size_t free = width > used ? width - used : 0;
  std::size_t left = 0;
  if (align == TextTable::Align::Right) left = free;
  // An odd space goes to the right: of 3 free columns, 1 is on the left and 2 are on the right.
  if (align == TextTable::Align::Center) left = free / 2;
  out.append(left, ' ');
  out += text;
  out.append(free - left, ' ');
}

// A named object, so that columnWidths can return a reference to it for a cell its row doesn't
// have.
const std::string kNoText;

}  // namespace

std::size_t TextTable::displayWidth(const std::string& text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c >= 0xE0 && c <= 0xEF) length = 3;
    else if (c >= 0xF0 && c <= 0xF4) length = 4;
    // Checked before the following bytes are read, so a sequence cut off at the end isn't read
    // past. C3 A9 counts as one; C3 followed by "a" counts as two, one for the stray byte and one
    // for the letter.
    bool valid = i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    i += valid ? length : 1;
    ++width;
  }
  return width;
}

void TextTable::setCell(std::size_t row, std::size_t column, const std::string& text) {
  if (cells_.size() <= row) cells_.resize(row + 1);
  // Taken after the resize, which may move the rows in memory.
  auto& line = cells_[row];
  if (line.size() <= column) line.resize(column + 1);
  line[column] = oneLine(text);
}

void TextTable::setSpan(std::size_t row, std::size_t column, std::size_t span) {
  if (span < 2) return;
  spans_[{row, column}] = span;
  // The row must exist even without cells, because columnWidths looks up the row of every span
  // without checking.
  if (cells_.size() <= row) cells_.resize(row + 1);
}

void TextTable::setCellAlign(std::size_t row, std::size_t column, Align align) { cellAlign_[{row, column}] = align; }

void TextTable::setColumnAlign(std::size_t column, Align align) { columnAlign_[column] = align; }

void TextTable::addRuleBelow(std::size_t row) {
  rules_.insert(row);
  if (cells_.size() <= row) cells_.resize(row + 1);
}

std::size_t TextTable::columnCount() const {
  std::size_t columns = 0;
  for (const auto& line : cells_) columns = std::max(columns, line.size());
  // A span can reach past the last stored cell: one of 4 columns from column 1 makes the table 5
  // wide.
  for (const auto& [at, span] : spans_) columns = std::max(columns, at.second + span);
  return columns;
}

std::size_t TextTable::spanAt(std::size_t row, std::size_t column) const {
  const auto it = spans_.find({row, column});
  return it != spans_.end() ? it->second : 1;
}

TextTable::Align TextTable::alignAt(std::size_t row, std::size_t column) const {
  if (const auto cell = cellAlign_.find({row, column}); cell != cellAlign_.end()) return cell->second;
  if (const auto col = columnAlign_.find(column); col != columnAlign_.end()) return col->second;
  return Align::Left;
}

std::vector<std::size_t> TextTable::columnWidths(std::size_t columns) const {
  std::vector<std::size_t> widths(columns, 0);
  const auto text = [this](std::size_t row, std::size_t column) -> const std::string& {
    const auto& line = cells_[row];
    return column < line.size() ? line[column] : kNoText;
  };
  // Single cells first; then a span wider than its columns widens its last column.
  for (std::size_t r = 0; r < cells_.size(); ++r) {
    for (std::size_t c = 0; c < columns;) {
      const std::size_t span = std::min(spanAt(r, c), columns - c);
      // Text under a span is left out here, or a long title would widen its first column alone.
      if (span == 1) widths[c] = std::max(widths[c], displayWidth(text(r, c)));
      c += span;
    }
  }
  for (const auto& [at, requested] : spans_) {
    const auto [r, c] = at;
    const std::size_t span = std::min(requested, columns - c);
    // Each border inside the span frees three characters, " | ". Over widths 3 and 4 a span has 3
    // + 7 = 10, so a title of 12 widens the last column from 4 to 6.
    std::size_t inner = 3 * (span - 1);
    for (std::size_t k = c; k < c + span; ++k) inner += widths[k];
    const std::size_t needed = displayWidth(text(r, c));
    if (needed > inner) widths[c + span - 1] += needed - inner;
  }
  return widths;
}

std::string TextTable::render() const {
  const std::size_t columns = columnCount();
  if (cells_.empty() || columns == 0) return {};
  const std::vector<std::size_t> widths = columnWidths(columns);

  std::string rule = "+";
  // The 2 is the space on either side of the text: widths 3 and 1 give "+-----+---+".
  for (std::size_t w : widths) rule += std::string(w + 2, '-') + "+";
  rule += '\n';

  // Each line about as long as the rule.
  std::string out;
  // Only an estimate: characters of several bytes take more room than they show, and the string
  // then grows by itself.
  out.reserve(rule.size() * (cells_.size() + rules_.size() + 2));
  out += rule;
  for (std::size_t r = 0; r < cells_.size(); ++r) {
    const auto& line = cells_[r];
    out += '|';
    for (std::size_t c = 0; c < columns;) {
      const std::size_t span = std::min(spanAt(r, c), columns - c);
      std::size_t width = 3 * (span - 1);
      for (std::size_t k = c; k < c + span; ++k) width += widths[k];
      out += ' ';
      appendPadded(out, c < line.size() ? line[c] : kNoText, width, alignAt(r, c));
      out += " |";
      c += span;
    }
    out += '\n';
    // A rule below the last row is skipped, since the bottom of the frame follows at once.
    if (rules_.count(r) != 0 && r + 1 < cells_.size()) out += rule;
  }
  out += rule;
  return out;
}

}  // namespace vor
