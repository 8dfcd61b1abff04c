/*
 * Turns one result record into a ResultGrid ready for display. build() fills the title cells, then
 * uses the number from keyCount() twice: headerRows() lays out the column titles with it, and the
 * body loop finds total rows with it. Header and body cells both come from makeCell(), which
 * derives their alignment from the kind that valueKind() reads off the text.
 */
#include "result_grid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "output_result.h"
#include "reader_texts.h"
#include "result_key_count.h"
#include "special_names.h"

namespace {

const std::string kHeaderColour = "#808080";

// Alignment 0 makes makeCell() leave a header without left or right, whatever kind its text has.
ResultCell headerCell(const std::string& text) { return ResultGridBuilder::makeCell(text, kHeaderColour, 0, true, true); }

std::string titleAt(const std::vector<std::string>& titles, std::size_t index) {
  return index < titles.size() ? titles[index] : std::string();
}

}  // namespace

// The result must not be null, and the grid keeps only its address, so it has to outlive each use
// of getSource(). The unique_ptr frees the half-built grid if a step throws.
ResultGrid* ResultGridBuilder::build(const OutputResult* result) {
  auto grid = std::make_unique<ResultGrid>();
  grid->setSource(result);
  ResultCell title;
  title.setColour("#000000");
  title.setValueKind(3);
  title.setAlignment(1);
  auto titled = [&title](const std::string& text) {
    ResultCell cell = title;
    cell.setText(text);
    return cell;
  };
  grid->setNameCell(titled(result->getName()));
  grid->setTitleCell(titled(result->getTitle()));
  grid->setDatabaseCell(titled(result->getDatabase()));
  grid->setGeographicAreaCell(titled(result->getUniverse()));
  if (result->getType() == 5) {
    grid->setEntityCell(titled(result->getEntity()));
    grid->setKeyCell(titled(result->getKey()));
  }
  grid->setDimensionSizes(result->getDimensionSizes());
  std::vector<ResultCell> dimensions;
  for (const std::string& key : result->getRowKeys()) dimensions.push_back(titled(key));
  grid->setDimensionCells(dimensions);

  const std::int32_t keys = vor::results::keyCount(*result);
  grid->setHeaderRows(headerRows(*result, keys));

  ResultCellRows body;
  for (const std::vector<std::string>& row : result->getCells()) {
    bool total = false;
    std::vector<ResultCell> cells;
    for (std::size_t j = 0; j < row.size(); ++j) {
      const auto column = static_cast<std::int32_t>(j);
      // Once set, the flag lasts to the end of the row: with 3 keys, a total in column 1 leaves
      // column 0 white and greys the rest. Below 3 keys a total in whichever column starts the
      // grey.
      if (row[j] == vor::results::kTotal && (column == keys - 2 || keys < 3)) total = true;
      cells.push_back(makeCell(row[j], total ? "#C0C0C0" : "#FFFFFF", 1, false, false));
    }
    body.push_back(std::move(cells));
  }
  grid->setBodyRows(body);
  return grid.release();
}

// Titles a result lacks read as empty texts, so a short title list still gives a whole header.
ResultCellRows ResultGridBuilder::headerRows(const OutputResult& result, std::int32_t keys) const {
  const std::vector<std::string> titles = result.getDimensionNames();
  const std::vector<std::string> dimensions = result.getRowKeys();
  ResultCellRows rows;
  // A table list with column groups is laid out as an area list: its key, then one group per table.
  if (result.getType() == 5 || (result.getType() == 7 && !result.getDimensionSizes().empty())) {
    // With sizes {1, 3} and titles K, a, b, c, d, row 0 gets K and a, both two rows high, then the
    // second dimension's name across 3 columns; row 1 gets b, c and d.
    rows.resize(2);
    ResultCell code = headerCell(titleAt(titles, 0));
    code.setSpan(2, 1);
    rows[0].push_back(code);
    std::size_t next = 1;
    const std::vector<std::int32_t> sizes = result.getDimensionSizes();
    for (std::size_t h = 0; h < sizes.size(); ++h) {
      const std::int32_t size = sizes[h];
      if (size <= 0) continue;
      if (size == 1) {
        ResultCell cell = headerCell(titleAt(titles, next++));
        cell.setSpan(2, 1);
        rows[0].push_back(cell);
        continue;
      }
      ResultCell group = headerCell(titleAt(dimensions, h));
      group.setSpan(1, size);
      rows[0].push_back(group);
      for (std::int32_t i = 0; i < size; ++i) rows[1].push_back(headerCell(titleAt(titles, next++)));
    }
    return rows;
  }
  const auto d = static_cast<std::size_t>(keys);
  // The size test also keeps the span below from wrapping under zero. With d = 3 and 5 titles, two
  // titles stand two rows high and the column variable spans 5 - 3 + 1 = 3 columns.
  if (d > 1 && titles.size() >= d) {
    rows.resize(2);
    for (std::size_t i = 0; i + 1 < d; ++i) {
      ResultCell cell = headerCell(titles[i]);
      cell.setSpan(2, 1);
      rows[0].push_back(cell);
    }
    ResultCell columnVariable = headerCell(dimensions.empty() ? std::string() : dimensions.back());
    columnVariable.setSpan(1, static_cast<std::int32_t>(titles.size() - d + 1));
    rows[0].push_back(columnVariable);
    for (std::size_t i = d - 1; i < titles.size(); ++i) rows[1].push_back(headerCell(titles[i]));
    return rows;
  }
  rows.resize(1);
  for (const std::string& text : titles) rows[0].push_back(headerCell(text));
  return rows;
}

// The alignment passed in is only a switch: 0 stays as it is, and any other value gives way to 2
// for kinds 1 and 2 or to 1 for texts and booleans.
ResultCell ResultGridBuilder::makeCell(const std::string& text, const std::string& colour, std::int32_t alignment,
                                       bool headerMark, bool headerMark2) {
  ResultCell cell;
  cell.setText(text);
  cell.setAlignment(alignment);
  cell.setHeaderMark(headerMark);
  cell.setHeaderMark2(headerMark2);
  cell.setColour(colour);
  const std::int32_t kind = valueKind(text);
  cell.setValueKind(kind);
  if (alignment != 0) cell.setAlignment(kind <= 2 ? 2 : 1);
  return cell;
}

// Digits with at most one point make a number, so 1.2.3 is a text.
std::int32_t ResultGridBuilder::valueKind(const std::string& text) {
  bool point = false;
  bool numeric = true;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      numeric = false;
      break;
    }
  }
  if (numeric) {
    // The value decides, not the point: 12.0 counts as 1 and 12.5 as 2.
    const double value = vor::results::numberOf(text).value_or(0);
    return value != std::floor(value) ? 2 : 1;
  }
  std::string upper = text;
  // toupper, like isdigit above, is undefined for negative char values, hence the unsigned char.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper == "TRUE" || upper == "FALSE" ? 4 : 3;
}
