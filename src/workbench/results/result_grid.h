/*
 * Holds a display grid as plain values and declares the builder that fills it.
 * ResultGridBuilder::build() creates a ResultGrid and sets its title cells, header rows and body
 * rows, which are made of ResultCell objects. The getters return copies, so a change to a fetched
 * cell or row reaches the grid only through the matching setter. The source result is the
 * exception: the grid stores its address alone and does not free it.
 */
#pragma once

// The display grid of one result record: title cells, a column-header grid with spans and a body
// grid whose cells carry a value kind, an alignment and a background colour.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class OutputResult;

// A new cell is an empty text with no alignment or colour that covers one row and one column.
class ResultCell {
 public:
  std::string getText() const { return text; }
  std::string getColour() const { return colour; }
  std::int32_t getValueKind() const { return valueKind; }
  std::int32_t getAlignment() const { return alignment; }
  bool getHeaderMark() const { return headerMark; }
  bool getHeaderMark2() const { return headerMark2; }
  // (column span, row span).
  std::pair<std::int32_t, std::int32_t> getSpan() const { return {colSpan, rowSpan}; }

  void setText(const std::string& value) { text = value; }
  void setValueKind(std::int32_t value) { valueKind = value; }
  void setAlignment(std::int32_t value) { alignment = value; }
  void setHeaderMark(bool value) { headerMark = value; }
  void setHeaderMark2(bool value) { headerMark2 = value; }
  void setColour(const std::string& value) { colour = value; }
  // Takes rows first, while getSpan() gives columns first: setSpan(1, 3) reads back as {3, 1}.
  void setSpan(std::int32_t rows, std::int32_t columns) {
    rowSpan = rows;
    colSpan = columns;
  }

 private:
  std::string text;
  // 1 integer, 2 decimal, 3 text, 4 boolean.
  std::int32_t valueKind = 3;
  // 0 not set, 1 left, 2 right.
  std::int32_t alignment = 0;
  bool headerMark = false;
  std::string colour;
  bool headerMark2 = false;
  std::int32_t colSpan = 1;
  std::int32_t rowSpan = 1;
};

using ResultCellRows = std::vector<std::vector<ResultCell>>;

// The setters check nothing against each other, so header spans and body widths agree only if the
// caller makes them agree.
class ResultGrid {
 public:
  ResultCell getNameCell() const { return nameCell; }
  ResultCell getTitleCell() const { return titleCell; }
  ResultCell getDatabaseCell() const { return databaseCell; }
  ResultCell getGeographicAreaCell() const { return geographicAreaCell; }
  ResultCell getEntityCell() const { return entityCell; }
  ResultCell getKeyCell() const { return keyCell; }
  std::vector<std::int32_t> getDimensionSizes() const { return dimensionSizes; }
  std::vector<ResultCell> getDimensionCells() const { return dimensionCells; }
  ResultCellRows getBodyRows() const { return bodyRows; }
  ResultCellRows getHeaderRows() const { return headerRows; }
  const OutputResult* getSource() const { return source; }

  void setNameCell(const ResultCell& cell) { nameCell = cell; }
  void setTitleCell(const ResultCell& cell) { titleCell = cell; }
  void setDatabaseCell(const ResultCell& cell) { databaseCell = cell; }
  void setGeographicAreaCell(const ResultCell& cell) { geographicAreaCell = cell; }
  void setEntityCell(const ResultCell& cell) { entityCell = cell; }
  void setKeyCell(const ResultCell& cell) { keyCell = cell; }
  void setDimensionSizes(const std::vector<std::int32_t>& value) { dimensionSizes = value; }
  void setDimensionCells(const std::vector<ResultCell>& value) { dimensionCells = value; }
  void setBodyRows(const ResultCellRows& value) { bodyRows = value; }
  void setHeaderRows(const ResultCellRows& value) { headerRows = value; }
  void setSource(const OutputResult* value) { source = value; }

 private:
  ResultCell nameCell;
  ResultCell titleCell;
  ResultCell databaseCell;
  ResultCell geographicAreaCell;
  ResultCell entityCell;
  ResultCell keyCell;
  std::vector<std::int32_t> dimensionSizes;
  std::vector<ResultCell> dimensionCells;
  ResultCellRows bodyRows;
  // A cell two rows high stands only in the first of its rows, so an index within a row is not a
  // column number.
  ResultCellRows headerRows;
  // Not owned; null until setSource() is called.
  const OutputResult* source = nullptr;
};

// Keeps no state between calls, so one builder can serve several results.
class ResultGridBuilder {
 public:
  // A new grid owned by the caller.
  ResultGrid* build(const OutputResult* result);

  static ResultCell makeCell(const std::string& text, const std::string& colour, std::int32_t alignment,
                             bool headerMark, bool headerMark2);
  // Gives one of the codes 1 to 4 listed at ResultCell's valueKind field.
  static std::int32_t valueKind(const std::string& text);

 private:
  // Gives two rows where titles are grouped under a common heading, otherwise one; `keys` is the
  // count from keyCount().
  ResultCellRows headerRows(const OutputResult& result, std::int32_t keys) const;
};
