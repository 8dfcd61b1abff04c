/*
 * Turns a result and its header cells into the ResultTable that shows it. buildResultTable() takes
 * the body twice, with all rows and without empty ones, groups and formats both, drops unwanted
 * columns and only then swaps engine names for display titles. The order matters, since total rows
 * and unwanted columns are found by their engine names. The body vectors run in parallel by row
 * and column, the header vectors by header row and cell, so a column must leave all of them
 * together.
 */
#include "result_table_builder.h"

#include <QDebug>

#include <algorithm>

#include "display_texts.h"
#include "i18n/interface_translation.h"
#include "output_result.h"
#include "result_key_count.h"
#include "results_logging.h"
#include "special_names.h"

namespace {

struct FormattedBody {
  std::vector<std::vector<bool>> flags;
  std::vector<std::vector<QString>> texts;
  std::vector<bool> totals;
};

// The first `labelColumns` cells of a row are keys: codes and labels shown as they are and written
// as texts, never as numbers ("01" is no 1, a code 1001 no 1 001).
FormattedBody formatBody(const TextRows& rows, std::int32_t decimals, const NumberMarks& marks,
                         std::size_t labelColumns, std::vector<std::int32_t>* widest) {
  FormattedBody body;
  std::vector<int> longest;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<bool> flags;
    std::vector<QString> texts;
    bool totalRow = false;
    for (std::size_t j = 0; j < rows[r].size(); ++j) {
      bool text = false;
      bool total = false;
      QString shown;
      if (j < labelColumns) {
        text = true;
        // Compared on the raw cell, before displayText() can change the total's name.
        total = rows[r][j] == vor::results::kTotal;
        shown = QString::fromStdString(vor::results::displayText(rows[r][j]));
      } else {
        shown = formatNumberText(rows[r][j], decimals, marks, text, total);
      }
      totalRow = totalRow || total;
      flags.push_back(text);
      texts.push_back(shown);
      if (widest == nullptr) continue;
      // Rows may differ in length, so both lists grow to the widest row met; a new column starts
      // at row 0 with length 0.
      if (j >= longest.size()) {
        longest.resize(j + 1, 0);
        widest->resize(j + 1, 0);
      }
      // Strictly longer, so the first of equally long texts keeps its row: lengths 3, 5, 5 give
      // row 1.
      if (shown.size() > longest[j]) {
        longest[j] = static_cast<int>(shown.size());
        (*widest)[j] = static_cast<std::int32_t>(r);
      }
    }
    body.flags.push_back(std::move(flags));
    body.texts.push_back(std::move(texts));
    body.totals.push_back(totalRow);
  }
  return body;
}

// The first column of the last header row holding `name`, or -1.
std::int32_t headerColumnOf(const ResultTable& table, const QString& name) {
  std::int32_t column = -1;
  for (std::size_t r = 0; r < table.headerTexts.size(); ++r) {
    for (std::size_t c = 0; c < table.headerTexts[r].size(); ++c) {
      if (table.headerTexts[r][c] == name) {
        column = table.headerPositions[r][c].first;
        break;
      }
    }
  }
  return column;
}

// Removes a column only if both the title list and the header know it, since dropping one side
// alone would shift titles against values. Both indexes are looked up before either removal
// changes the table.
void omitColumn(ResultTable& table, const QString& name) {
  const std::int32_t bodyColumn = static_cast<std::int32_t>(table.columnNames.indexOf(name));
  const std::int32_t headerColumn = headerColumnOf(table, name);
  if (bodyColumn < 0 || headerColumn < 0) return;
  removeTableColumn(table, bodyColumn);
  removeHeaderColumn(table, headerColumn);
}

// `scalar`: a table without dimensions, whose only row the reader labels "Value".
void showDisplayTexts(TextRows& rows, bool scalar) {
  for (std::vector<std::string>& row : rows)
    for (std::size_t k = 0; k < row.size(); ++k) {
      row[k] = vor::results::displayText(row[k]);
      if (scalar && k == 0) row[k] = vor::results::rowTitle(row[k]);
    }
}

std::string shownTitle(const std::string& title, bool key) {
  return key ? vor::results::categoryTitle(title) : vor::results::columnTitle(title);
}

// The engine's special names, the readers' method names and the column keys give way to what a
// user reads, in the body that every writer takes, the column names and the header;
// `crossColumns` from that column on the titles are column keys, in the last header row.
void showDisplayTitles(ResultTable& table, int crossColumns, bool scalar) {
  showDisplayTexts(table.cells, scalar);
  showDisplayTexts(table.cellsNoZeros, scalar);
  // Formatted texts need only the row title here, because formatBody() has already passed column 0
  // through displayText().
  for (std::vector<QString>& row : table.cellTexts)
    if (scalar && !row.empty()) row[0] = QString::fromStdString(vor::results::rowTitle(row[0].toStdString()));
  for (std::vector<QString>& row : table.cellTextsNoZeros)
    if (scalar && !row.empty()) row[0] = QString::fromStdString(vor::results::rowTitle(row[0].toStdString()));
  for (int i = 0; i < table.columnNames.size(); ++i) {
    // With 3 keys crossColumns is 2: titles 0 and 1 name variables, and titles from 2 on are
    // column keys. The value -1 means there are none.
    const bool key = crossColumns >= 0 && i >= crossColumns;
    table.columnNames[i] = QString::fromStdString(shownTitle(table.columnNames[i].toStdString(), key));
  }
  for (std::size_t r = 0; r < table.headerTexts.size(); ++r) {
    // The test r > 0 leaves out a header of one row; in a two-row header only the lower row holds
    // column keys.
    const bool keys = crossColumns >= 0 && r + 1 == table.headerTexts.size() && r > 0;
    for (QString& text : table.headerTexts[r]) text = QString::fromStdString(shownTitle(text.toStdString(), keys));
  }
}

// An index outside the row changes nothing, so rows of differing length can share one call.
template <typename T>
void eraseAt(std::vector<T>& row, std::int32_t column) {
  if (column >= 0 && static_cast<std::size_t>(column) < row.size()) row.erase(row.begin() + column);
}

}  // namespace

// Codes 0 to 7 pick a name by position. buildResultTable() compares the name with "Arealist" and
// "Tablist", so those spellings must change in both places.
QString resultTypeName(std::int32_t type) {
  static const char* const names[] = {"Frecuency", "Average", "Maximum", "Minimum",
                                      "Mediam",    "Arealist", "Tabop",  "Tablist"};
  if (type < 0 || type > 7) return "No type";
  return names[type];
}

// Works through the outer key columns from left to right and leaves the last row key in place.
// With 3 keys, the rows A x 1, A y 2, B x 3 become A, x 1, y 2, B, x 3, where each heading is as
// wide as the row it precedes. Only neighbouring equal keys share a heading, so a key that comes
// back later gets a second one.
TextRows groupKeyRows(const TextRows& rows, std::int32_t keys) {
  if (keys < 3) return rows;
  TextRows grouped = rows;
  for (std::int32_t c = 0; c <= keys - 3; ++c) {
    const auto column = static_cast<std::size_t>(c);
    TextRows next;
    std::string current;
    for (std::vector<std::string> row : grouped) {
      const std::string text = column < row.size() ? row[column] : std::string();
      if (text != current) {
        current = text;
        std::vector<std::string> heading(row.size());
        heading[column] = text;
        next.push_back(std::move(heading));
      }
      if (column < row.size()) row[column].clear();
      next.push_back(std::move(row));
    }
    grouped = std::move(next);
  }
  return grouped;
}

// Emptiness is judged on the text, so a "0" keeps its row. Cells before column `keys` do not
// count, and a negative `keys` is taken as 0.
TextRows keepRowsWithValues(const TextRows& rows, std::int32_t keys) {
  TextRows kept;
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t j = static_cast<std::size_t>(keys < 0 ? 0 : keys); j < row.size(); ++j) {
      if (!row[j].empty()) {
        kept.push_back(row);
        break;
      }
    }
  }
  return kept;
}

// counters[r] is the next free column of header row r, and a tall cell moves it on in each row it
// covers. Two cells two rows high and then one 3 columns wide start at 0, 1 and 2; the row below
// starts at 2, not 0. `spans` must have the shape of `texts`, as it is indexed unchecked.
SpanRows headerCellPositions(const std::vector<std::vector<QString>>& texts, const SpanRows& spans) {
  std::vector<std::int32_t> counters(texts.size(), 0);
  SpanRows positions(texts.size());
  for (std::size_t r = 0; r < texts.size(); ++r) {
    for (std::size_t c = 0; c < texts[r].size(); ++c) {
      const auto [columnSpan, rowSpan] = spans[r][c];
      positions[r].emplace_back(counters[r], static_cast<std::int32_t>(r));
      for (std::size_t covered = r; covered < r + static_cast<std::size_t>(rowSpan) && covered < counters.size(); ++covered)
        counters[covered] += columnSpan;
    }
  }
  return positions;
}

// Each per-cell list loses the column, or flags and texts would belong to different values. Row
// numbers in widestCellRows stay right because no row goes; the header is left to
// removeHeaderColumn().
void removeTableColumn(ResultTable& table, std::int32_t column) {
  for (auto& row : table.cells) eraseAt(row, column);
  for (auto& row : table.cellsNoZeros) eraseAt(row, column);
  for (auto& row : table.cellTexts) eraseAt(row, column);
  for (auto& row : table.cellTextsNoZeros) eraseAt(row, column);
  for (auto& row : table.stringCells) eraseAt(row, column);
  for (auto& row : table.stringCellsNoZeros) eraseAt(row, column);
  if (column >= 0 && column < table.columnNames.size()) table.columnNames.removeAt(column);
  eraseAt(table.widestCellRows, column);
}

// In each header row the first cell that ends beyond `column` gives up one column. For column 3, a
// group at column 2 with span 3 ends at 5 and shrinks to span 2, while below it the cell at 3 is
// erased and the one at 4 moves to 3.
void removeHeaderColumn(ResultTable& table, std::int32_t column) {
  for (std::size_t r = 0; r < table.headerTexts.size(); ++r) {
    for (std::size_t c = 0; c < table.headerTexts[r].size(); ++c) {
      auto& span = table.headerSpans[r][c];
      if (table.headerPositions[r][c].first + span.first <= column) continue;
      if (span.first == 1) {
        const auto at = static_cast<std::int32_t>(c);
        eraseAt(table.headerTexts[r], at);
        eraseAt(table.headerColors[r], at);
        eraseAt(table.headerSpans[r], at);
        eraseAt(table.headerPositions[r], at);
      } else {
        --span.first;
      }
      // One change per row: after an erasure `span` no longer refers to this cell, and the
      // positions are out of date until they are rebuilt after the loop.
      break;
    }
  }
  table.headerPositions = headerCellPositions(table.headerTexts, table.headerSpans);
}

// `result` must not be null and has to outlive each use of the table's `source`, which is its bare
// address. `headerRows` has to describe the same columns as the result's body, since nothing here
// compares their widths.
ResultTable buildResultTable(std::int32_t decimals, std::int32_t separatorCode, const OutputResult* result,
                             ResultCellRows headerRows, bool omitNotApplicable, bool omitMissing) {
  const NumberMarks marks = numberMarks(InterfaceTranslation::interfaceLocale(), separatorCode);
  const std::int32_t keys = vor::results::keyCount(*result);
  const QString typeName = resultTypeName(result->getType());
  const bool areaList = typeName == "Arealist";
  // Lists are neither regrouped nor read as a variable by others.
  const bool list = areaList || typeName == "Tablist";
  // Row keys: one column, or all dimensions but the column variable of a cross table.
  const std::size_t labelColumns = list ? 1 : static_cast<std::size_t>(std::max(1, keys - 1));
  // With 3 keys labelColumns is 2, so the column keys start at title 2. The max() above keeps 0
  // keys from turning -1 into a huge size_t.
  const int crossColumns = !list && keys >= 2 ? static_cast<int>(labelColumns) : -1;

  ResultTable table;
  table.cells = result->getCells();
  if (!list) table.cells = groupKeyRows(table.cells, keys);
  // Filtered from the ungrouped cells: a heading row has text only in a key column and would be
  // dropped after grouping.
  table.cellsNoZeros = keepRowsWithValues(result->getCells(), keys);
  if (!list) table.cellsNoZeros = groupKeyRows(table.cellsNoZeros, keys);

  for (const std::vector<ResultCell>& row : headerRows) {
    std::vector<QString> texts;
    std::vector<QString> colours;
    std::vector<std::pair<std::int32_t, std::int32_t>> spans;
    for (const ResultCell& cell : row) {
      texts.push_back(QString::fromStdString(cell.getText()));
      colours.push_back(QString::fromStdString(cell.getColour()));
      spans.push_back(cell.getSpan());
    }
    table.headerTexts.push_back(std::move(texts));
    table.headerColors.push_back(std::move(colours));
    table.headerSpans.push_back(std::move(spans));
  }
  table.headerPositions = headerCellPositions(table.headerTexts, table.headerSpans);
  for (std::size_t r = 0; r < table.headerTexts.size(); ++r)
    for (std::size_t c = 0; c < table.headerTexts[r].size(); ++c)
      qCDebug(lcWorkbenchResults) << "header cell" << table.headerTexts[r][c] << "rows"
                                  << table.headerSpans[r][c].second << "columns" << table.headerSpans[r][c].first
                                  << "first column" << table.headerPositions[r][c].first;

  for (const std::string& name : result->getDimensionNames()) table.columnNames << QString::fromStdString(name);

  FormattedBody full = formatBody(table.cells, decimals, marks, labelColumns, &table.widestCellRows);
  table.stringCells = std::move(full.flags);
  table.cellTexts = std::move(full.texts);
  table.totalRows = std::move(full.totals);
  // No widest rows are collected here, because widestCellRows indexes cellTexts, whose row numbers
  // can differ from this body's.
  FormattedBody valued = formatBody(table.cellsNoZeros, decimals, marks, labelColumns, nullptr);
  table.stringCellsNoZeros = std::move(valued.flags);
  table.cellTextsNoZeros = std::move(valued.texts);
  table.totalRowsNoZeros = std::move(valued.totals);

  // Has to come before showDisplayTitles(), which may replace the engine names searched for here.
  if (omitNotApplicable) omitColumn(table, QString::fromStdString(vor::results::kNotApplicable));
  if (omitMissing) omitColumn(table, QString::fromStdString(vor::results::kMissing));
  showDisplayTitles(table, crossColumns, keys == 0 && !list);

  table.hasTally = result->getTally().has_value();
  table.hasWeight = result->getWeight().has_value();
  table.hasFilter = result->getFilter().has_value();
  table.hasUniversalFilter = result->getUniverseFilter().has_value();
  const auto sort = result->getSortBy();
  table.hasSort = sort.has_value();
  table.isAreaList = areaList;
  table.isCrosstab = !areaList && keys > 1 && result->getType() == 0;
  // A table list counts its column groups here, not its single key column.
  table.dimensionCount =
      typeName == "Tablist" ? static_cast<std::int32_t>(result->getDimensionSizes().size()) : keys;
  if (table.hasTally) table.tally = QString::fromStdString(*result->getTally());
  if (table.hasWeight) table.weight = QString::fromStdString(*result->getWeight());
  if (table.hasFilter) table.filter = QString::fromStdString(*result->getFilter());
  if (table.hasUniversalFilter) table.universalFilter = QString::fromStdString(*result->getUniverseFilter());
  if (sort) {
    table.sortOrder = sort->ascending ? "Ascending" : "Descending";
    table.sortVariable = QString::fromStdString(sort->variable);
  }
  if (areaList) {
    table.entity = QString::fromStdString(result->getEntity());
    table.key = QString::fromStdString(result->getKey());
  }
  table.resultType = typeName;
  // The first label is the main variable, and the following ones, up to the number of row keys,
  // are the by-variables: 3 row keys and labels a, b, c give a, then b and c.
  const std::vector<std::string> labels = result->getVariableLabels();
  if (!list && !labels.empty()) table.ofVariable = QString::fromStdString(labels.front());
  table.title = QString::fromStdString(result->getTitle());
  table.database = QString::fromStdString(result->getDatabase());
  table.geographicArea = QString::fromStdString(result->getUniverse());
  const std::size_t dimensions = result->getRowKeys().size();
  if (!list)
    for (std::size_t i = 1; i < dimensions && i < labels.size(); ++i) table.byVariables << QString::fromStdString(labels[i]);
  table.source = result;
  table.dimensionSizes = result->getDimensionSizes();
  return table;
}
