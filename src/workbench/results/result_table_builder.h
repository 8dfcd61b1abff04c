#pragma once

// Builds the display table of a result record from the record and its grid's header rows.

#include <QLocale>
#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "result_grid.h"
#include "result_table.h"

using TextRows = std::vector<std::vector<std::string>>;
using SpanRows = std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>>;

// `decimals` 0 to 6; `separatorCode` 0 space, 1 apostrophe, 2 comma, any other (-1) the interface
// language's own group separator; the decimal sign is always the language's.
ResultTable buildResultTable(std::int32_t decimals, std::int32_t separatorCode, const OutputResult* result,
                             ResultCellRows headerRows, bool omitNotApplicable, bool omitMissing);

QString resultTypeName(std::int32_t type);

// The marks a shown number is written with: between groups of three digits, and before its decimals.
struct NumberMarks {
  QString group;
  QString point;
};

// How `locale` writes numbers; a separator the user chose (`separatorCode` 0 space, 1 apostrophe,
// 2 comma) takes the place of its group separator, unless the locale writes its decimals after
// that sign (a comma in Spanish). Any other code keeps the locale's.
NumberMarks numberMarks(const QLocale& locale, std::int32_t separatorCode);

// The display text of a cell: numbers grouped and pointed with `marks` and rounded to `decimals`,
// other texts unchanged. `text` is set for a text that is no number, `total` for "__tot__"; the
// caller clears both before each cell.
QString formatNumberText(const std::string& value, std::int32_t decimals, const NumberMarks& marks, bool& text,
                         bool& total);

// Heading rows for every key column but the last two.
TextRows groupKeyRows(const TextRows& rows, std::int32_t keys);
// The rows with a text at column `keys` or beyond.
TextRows keepRowsWithValues(const TextRows& rows, std::int32_t keys);
// (first column, header row) of every header cell by the occupancy of row spans.
SpanRows headerCellPositions(const std::vector<std::vector<QString>>& texts, const SpanRows& spans);
void removeTableColumn(ResultTable& table, std::int32_t column);
void removeHeaderColumn(ResultTable& table, std::int32_t column);
