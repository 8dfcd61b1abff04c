#pragma once

// A framed text table for the console: cells placed by index, widths counted in code points,
// one space of padding, per-cell or per-column alignment, horizontal spans and rules below chosen
// rows, all inside an outer frame drawn with "+", "-" and "|".

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vor {

class TextTable {
 public:
  enum class Align { Left, Center, Right };

  // Line breaks and tabs in the text become spaces: a cell is one line.
  void setCell(std::size_t row, std::size_t column, const std::string& text);
  // The cell covers `span` columns from `column`; spans below 2 are ignored.
  void setSpan(std::size_t row, std::size_t column, std::size_t span);
  void setCellAlign(std::size_t row, std::size_t column, Align align);
  // Applies to every row; a cell's own alignment wins.
  void setColumnAlign(std::size_t column, Align align);
  // Draws a rule below the row.
  void addRuleBelow(std::size_t row);

  std::size_t rowCount() const { return cells_.size(); }
  // Every line, the frame included, ends with a line feed; an empty table renders as "".
  std::string render() const;

  // The width of a text in code points; bytes that are not valid UTF-8 count one each.
  static std::size_t displayWidth(const std::string& text);

 private:
  std::size_t columnCount() const;
  std::size_t spanAt(std::size_t row, std::size_t column) const;
  Align alignAt(std::size_t row, std::size_t column) const;
  std::vector<std::size_t> columnWidths(std::size_t columns) const;

  std::vector<std::vector<std::string>> cells_;
  std::map<std::pair<std::size_t, std::size_t>, std::size_t> spans_;
  std::map<std::pair<std::size_t, std::size_t>, Align> cellAlign_;
  std::map<std::size_t, Align> columnAlign_;
  std::set<std::size_t> rules_;
};

}  // namespace vor
