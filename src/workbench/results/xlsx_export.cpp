/*
 * Writes display tables into a workbook, one sheet per name, either as a plain grid or laid out
 * like the report view. Both exporters open an XlsxBook, add a sheet, fill it and stop at the
 * first write that fails; saved() then closes the book and turns its state into the outcome.
 * Numbers come from the raw `cells`, not from the rounded display texts, so the sheets keep the
 * full values.
 */
#include <QColor>
#include <QCoreApplication>

#include <vector>

#include "display_texts.h"
#include "result_writers.h"
#include "xlsx/xlsx_book.h"

namespace {

const QString kFont = "Tahoma";

// The headings read as the report view shows them, in the interface language.
QString word(const char* text) { return QCoreApplication::translate("ReportWindow", text); }

// A numeric cell: its number, or blank when the cell has no text.
bool writeBodyCell(XlsxBook& book, int row, int column, const std::string& text, bool isText,
                   const XlsxFormat& format) {
  const QString value = QString::fromStdString(text);
  if (isText || value.isEmpty()) return book.writeText(row, column, value, format);
  return book.writeNumber(row, column, value.toDouble(), format);
}

ExportOutcome saved(XlsxBook& book) {
  if (book.close()) return {};
  return ExportOutcome::failure(book.error());
}

// Titles fill sheet row 0 and the body starts one row below, so body row j lands on sheet row j +
// 1. `stringCells` is indexed alongside `cells` and must have the same shape.
bool writePlainSheet(XlsxBook& book, const ResultTable& table) {
  for (int i = 0; i < table.columnNames.size(); ++i)
    if (!book.writeText(0, i, table.columnNames[i])) return false;
  for (std::size_t j = 0; j < table.cells.size(); ++j)
    for (std::size_t k = 0; k < table.cells[j].size(); ++k)
      if (!writeBodyCell(book, static_cast<int>(j) + 1, static_cast<int>(k), table.cells[j][k], table.stringCells[j][k], {}))
        return false;
  return true;
}

// `heading` and `value` dress the descriptive lines on top, `header` the table's heading cells,
// `cell` the body rows and `total` the rows flagged in `totalRows`.
struct ReportFormats {
  XlsxFormat heading{true, kFont, 13, QColor(), false};
  XlsxFormat value{false, kFont, 8, QColor(), false};
  XlsxFormat header{true, kFont, 8, QColor(128, 128, 128), true};
  XlsxFormat cell{false, kFont, 8, QColor(), true};
  XlsxFormat total{false, kFont, 8, QColor(192, 192, 192), true};
};

// Stacks the descriptive lines, the merged header and the body, with `row` as the next free sheet
// row. The table itself starts in the second column; the first holds the descriptive lines.
bool writeReportSheet(XlsxBook& book, const ResultTable& table, const ReportFormats& formats) {
  int row = 0;
  bool ok = true;
  // Once a write fails `ok` stays false, and the short circuit skips the later writes along with
  // their `row++`. The single check after the descriptive part is therefore enough.
  auto pair = [&](const QString& heading, const QString& value) {
    ok = ok && book.writeText(row++, 0, heading, formats.heading);
    ok = ok && book.writeText(row++, 0, value, formats.value);
  };
  pair(word("Title"), table.title);
  pair(word("Database"), table.database);
  pair(word("Geographic Area"), vor::results::universeTitle(table.geographicArea));
  if (table.hasTally) pair(word("Tally"), table.tally);
  if (table.hasWeight) pair(word("Weight"), table.weight);
  if (table.hasFilter) pair(word("Filter"), table.filter);
  if (table.hasUniversalFilter) pair(word("Universal Filter"), table.universalFilter);
  if (table.hasSort)
    pair(word("Sorted (") + vor::results::sortOrderTitle(table.sortOrder) + word(") by"), table.sortVariable);
  if (table.isAreaList) {
    pair(word("Entity"), table.entity);
    pair(word("Key"), table.key);
  } else {
    pair(table.isCrosstab ? word("Crosstab") : vor::results::resultTypeTitle(table.resultType),
         word("of ") + table.ofVariable);
    for (const QString& by : table.byVariables) ok = ok && book.writeText(row++, 0, word("by ") + by, formats.value);
  }
  if (!ok) return false;

  const int headerStart = row;
  // Counts the columns already taken in each header row. If the first cell of row 0 spans 1 column
  // and 2 rows, both counters become 1, and the first cell of row 1 starts at table column 1,
  // which is sheet column 2.
  std::vector<int> occupied(table.headerTexts.size(), 0);
  for (std::size_t j = 0; j < table.headerTexts.size(); ++j) {
    for (std::size_t c = 0; c < table.headerTexts[j].size(); ++c) {
      const auto [columns, rows] = table.headerSpans[j][c];
      // Has to be read before the loop below adds this cell's own columns to the counter.
      const int first = occupied[j];
      // The second bound keeps a row span that reaches past the last header row from writing
      // outside `occupied`.
      for (std::size_t covered = j; covered < j + static_cast<std::size_t>(rows) && covered < occupied.size(); ++covered)
        occupied[covered] += columns;
      const int sheetRow = headerStart + static_cast<int>(j);
      const QString& text = table.headerTexts[j][c];
      if (columns > 1 || rows > 1)
        ok = book.mergeRange(sheetRow, first + 1, sheetRow + rows - 1, first + columns, text, formats.header);
      else
        ok = book.writeText(sheetRow, first + 1, text, formats.header);
      if (!ok) return false;
    }
  }
  // The header loop placed its cells from `headerStart` and left `row` alone, so it is moved past
  // the header here.
  row = headerStart + static_cast<int>(table.headerTexts.size());
  for (std::size_t j = 0; j < table.cells.size(); ++j, ++row) {
    const XlsxFormat& format = table.totalRows[j] ? formats.total : formats.cell;
    for (std::size_t k = 0; k < table.cells[j].size(); ++k)
      if (!writeBodyCell(book, row, static_cast<int>(k) + 1, table.cells[j][k], table.stringCells[j][k], format))
        return false;
  }
  // The automatic fit has to run first, since it would otherwise replace the width set for the
  // first column.
  book.autofitColumns();
  // Column A one unit wide: the descriptive texts run over into the empty cells beside them.
  book.setColumnWidth(0, 0, 1.0);
  return true;
}

}  // namespace

// `tables` is a copy, so operator[] may insert an empty table for an unknown name without touching
// the caller's map.
ExportOutcome exportResultXlsx(ResultTableMap tables, QStringList names, const QString& path) {
  XlsxBook book(path);
  for (const QString& name : names)
    if (!book.addSheet(name) || !writePlainSheet(book, tables[name])) break;
  // A workbook needs at least one sheet, so an empty list of names still gets a blank one.
  if (names.isEmpty()) book.addSheet("Sheet1");
  return saved(book);
}

ExportOutcome exportResultXlsxFormatted(ResultTableMap tables, QStringList names, const QString& path) {
  XlsxBook book(path);
  const ReportFormats formats;
  for (const QString& name : names)
    if (!book.addSheet(name) || !writeReportSheet(book, tables[name], formats)) break;
  if (names.isEmpty()) book.addSheet("Sheet1");
  return saved(book);
}
