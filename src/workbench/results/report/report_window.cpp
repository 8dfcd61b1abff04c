/*
 * Shows a ResultTable in a read-only grid: descriptive rows on top, then the header grid, then the
 * body, with a narrow empty column at each edge. The constructor chooses between the default
 * layout and the layered one for three dimensions, and both share the same writing helpers.
 * `currentRow` is the running position: a layout sets it, writeHeaderGrid moves it past the
 * header, and the body loop carries on from there. A change of selection prepares the text that
 * the copy key later puts on the clipboard.
 */
#include "report_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "display_texts.h"
#include "res_table_delegate.h"
#include "results_logging.h"

namespace {

constexpr int kRowHeight = 30;
constexpr int kEdgeWidth = 10;

// The point size is fixed at 9 whatever the base font has; callers pass weight 75 for bold and 50
// for plain text.
QFont reportFont(const QFont& base, int weight) {
  QFont font = base;
  font.setPointSize(9);
  font.setWeight(weight);
  return font;
}

}  // namespace

ReportWindow::ReportWindow(QWidget* parent, const QString& name, const ResultTable& table, bool defaultReport,
                           bool showZeros)
    : QMainWindow(parent), defaultReport(defaultReport), showZeros(showZeros) {
  setObjectName("ReportWindow");
  resize(800, 462);
  auto* central = new QWidget(this);
  central->setObjectName("centralWidget");
  auto* layout = new QVBoxLayout(central);
  layout->setObjectName("verticalLayout");
  layout->setSpacing(6);
  layout->setContentsMargins(11, 11, 11, 11);
  tableWidget = new QTableWidget(central);
  tableWidget->setObjectName("tableWidget");
  // The grid scrolls: no least size of its own, so that the results window fits a small work area.
  tableWidget->setShowGrid(false);
  tableWidget->horizontalHeader()->setVisible(false);
  tableWidget->verticalHeader()->setVisible(false);
  // The least section sizes go down to 1 because the edge columns are 10 wide and rows without a
  // height of their own are only 4 high, which a style's larger minimum would prevent.
  tableWidget->horizontalHeader()->setMinimumSectionSize(1);
  tableWidget->horizontalHeader()->setDefaultSectionSize(75);
  tableWidget->verticalHeader()->setMinimumSectionSize(1);
  tableWidget->verticalHeader()->setDefaultSectionSize(4);
  tableWidget->verticalHeader()->setStretchLastSection(false);
  layout->addWidget(tableWidget);
  setCentralWidget(central);
  setWindowTitle(tr("VorX Dictionary Report"));
  setAccessibleName(name);

  // The table does not take ownership of a delegate; the window as parent does.
  tableWidget->setItemDelegate(new ResTableDelegate(this));
  // Only a table of three dimensions has layers; an area list of three groups has none.
  if (defaultReport || table.dimensionCount != 3 || table.isAreaList)
    showDefault(table);
  else
    showLayered(table);
  tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(tableWidget, &QTableWidget::itemSelectionChanged, this, &ReportWindow::on_tableWidget_itemSelectionChanged);
}

// Must count exactly the rows that writeDescriptiveRows writes, since the header is placed below
// this number. The 6 are the pairs for title, database and geographic area. With a tally and two
// "by" variables the count is 6 + 2 + 2 + 2 = 12.
int ReportWindow::descriptiveRowCount(const ResultTable& table) {
  int rows = 6;
  for (bool present : {table.hasTally, table.hasWeight, table.hasFilter, table.hasUniversalFilter, table.hasSort})
    if (present) rows += 2;
  rows += table.isAreaList ? 4 : 2 + static_cast<int>(table.byVariables.size());
  return rows;
}

// The mark under the decoration role sets header and body cells apart from the descriptive rows,
// whose items do not carry it.
QTableWidgetItem* ReportWindow::markedItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setData(Qt::DecorationRole, QString("data"));
  return item;
}

void ReportWindow::writeHeading(int row, const QString& text, int columns, bool bold) {
  auto* item = new QTableWidgetItem(bold ? text : "  " + text);
  item->setFont(reportFont(tableWidget->font(), bold ? 75 : 50));
  item->setBackground(QColor("#FFFFFF"));
  tableWidget->setItem(row, 0, item);
  // The span is cut to the columns that exist, so callers may pass the width from before columns
  // were removed.
  if (columns > 1) tableWidget->setSpan(row, 0, 1, std::min(columns, tableWidget->columnCount()));
  tableWidget->setRowHeight(row, kRowHeight);
}

void ReportWindow::writeDescriptiveRows(const ResultTable& table, int columns) {
  // Row 0 stays empty as a thin strip, so the last descriptive row has the index that
  // descriptiveRowCount returns.
  int row = 1;
  auto pair = [&](const QString& heading, const QString& value) {
    writeHeading(row++, heading, columns, true);
    writeHeading(row++, value, columns, false);
  };
  pair(tr("Title"), table.title);
  pair(tr("Database"), table.database);
  pair(tr("Geographic Area"), vor::results::universeTitle(table.geographicArea));
  if (table.hasTally) pair(tr("Tally"), table.tally);
  if (table.hasWeight) pair(tr("Weight"), table.weight);
  if (table.hasFilter) pair(tr("Filter"), table.filter);
  if (table.hasUniversalFilter) pair(tr("Universal Filter"), table.universalFilter);
  if (table.hasSort) pair(tr("Sorted (") + vor::results::sortOrderTitle(table.sortOrder) + tr(") by"), table.sortVariable);
  if (table.isAreaList) {
    pair(tr("Entity"), table.entity);
    pair(tr("Key"), table.key);
  } else {
    pair(table.isCrosstab ? tr("Crosstab") : vor::results::resultTypeTitle(table.resultType), tr("of ") + table.ofVariable);
    for (const QString& by : table.byVariables) writeHeading(row++, tr("by ") + by, columns, false);
  }
}

// Writes the header once, shifted right by `offset` columns plus the edge column, and leaves
// `currentRow` on the first row below it. The layered view calls it once per layer and resets
// `currentRow` each time.
void ReportWindow::writeHeaderGrid(const ResultTable& table, int offset, bool log) {
  for (std::size_t r = 0; r < table.headerTexts.size(); ++r, ++currentRow) {
    for (std::size_t c = 0; c < table.headerTexts[r].size(); ++c) {
      const QString& text = table.headerTexts[r][c];
      const auto [columns, rows] = table.headerSpans[r][c];
      const int column = table.headerPositions[r][c].first + offset + 1;
      QTableWidgetItem* item = markedItem(text);
      item->setTextAlignment(Qt::AlignCenter);
      item->setBackground(QColor(table.headerColors[r][c]));
      item->setFont(reportFont(tableWidget->font(), 75));
      tableWidget->setItem(currentRow, column, item);
      if (rows > 1 || columns > 1) tableWidget->setSpan(currentRow, column, rows, columns);
      // Only titles over a single column set its width; one that spans several would make its
      // first column too wide.
      if (columns <= 1) tableWidget->resizeColumnToContents(column);
      if (log) qCDebug(lcWorkbenchResults) << "report header" << text << "at column" << column;
    }
    tableWidget->setRowHeight(currentRow, kRowHeight);
  }
}

void ReportWindow::writeBodyCell(int row, int column, const QString& text, bool isText, bool total) {
  QTableWidgetItem* item = markedItem(text);
  item->setTextAlignment(isText ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
  if (total) item->setBackground(QColor("#C0C0C0"));
  tableWidget->setItem(row, column, item);
}

// The three arrays are switched together because flags and totals are looked up by the row and
// column of the texts.
void ReportWindow::showDefault(const ResultTable& table) {
  const auto& texts = showZeros ? table.cellTexts : table.cellTextsNoZeros;
  const auto& flags = showZeros ? table.stringCells : table.stringCellsNoZeros;
  const auto& totals = showZeros ? table.totalRows : table.totalRowsNoZeros;
  const int width = texts.empty() ? 0 : static_cast<int>(texts.front().size());
  const int descriptive = descriptiveRowCount(table);
  // With 12 descriptive rows, 2 header rows and 5 body rows this gives 23. The header starts at
  // row 13 and the body fills 15 to 19, so rows 20 to 22 remain as thin strips at the end.
  tableWidget->setRowCount(descriptive + 2 + 2 * static_cast<int>(table.headerTexts.size()) + static_cast<int>(texts.size()));
  tableWidget->setColumnCount(width + 2);
  tableWidget->setColumnWidth(0, kEdgeWidth);
  tableWidget->setColumnWidth(width + 1, kEdgeWidth);
  writeDescriptiveRows(table, width + 2);
  currentRow = descriptive + 1;
  writeHeaderGrid(table, 0, true);
  for (std::size_t i = 0; i < texts.size(); ++i, ++currentRow) {
    for (std::size_t k = 0; k < texts[i].size(); ++k)
      writeBodyCell(currentRow, static_cast<int>(k) + 1, texts[i][k], flags[i][k], totals[i]);
    tableWidget->setRowHeight(currentRow, kRowHeight);
  }
  const QFontMetrics metrics(tableWidget->font());
  for (int i = 0; i < table.columnNames.size(); ++i) {
    const auto column = static_cast<std::size_t>(i);
    if (column >= table.widestCellRows.size()) break;
    // These row numbers refer to `cellTexts`, so the width is measured on the full body even when
    // the version without zeros is shown. Numbers outside the body are skipped.
    const auto row = static_cast<std::size_t>(table.widestCellRows[column]);
    if (row >= table.cellTexts.size() || column >= table.cellTexts[row].size()) continue;
    // A tenth is added as room around the text, and columns are only ever widened, so a header's
    // width is kept.
    const int wanted = static_cast<int>(metrics.horizontalAdvance(table.cellTexts[row][column]) * 1.1);
    if (tableWidget->columnWidth(i + 1) < wanted) tableWidget->setColumnWidth(i + 1, wanted);
  }
}

// The body's rows hold the layer in their first cell (only where a layer begins) and the row
// category in the second; each layer becomes a block of columns.
void ReportWindow::showLayered(const ResultTable& table) {
  const auto& texts = table.cellTexts;
  QStringList layers;
  QSet<QString> categories;
  for (const auto& row : texts) {
    if (!row.empty() && !row[0].isEmpty() && !layers.contains(row[0])) layers << row[0];
    if (row.size() > 1 && !row[1].isEmpty()) categories.insert(row[1]);
  }
  // `n` is the number of distinct layers and `c` that of distinct row categories; blank cells
  // count for neither. Together with `width` they fix the whole grid.
  const int n = static_cast<int>(layers.size());
  const int c = static_cast<int>(categories.size());
  const int width = texts.empty() ? 0 : static_cast<int>(texts.front().size());
  const int descriptive = descriptiveRowCount(table);
  tableWidget->setRowCount(c + descriptive + 6);
  tableWidget->setColumnCount(n * width + 2);
  tableWidget->setColumnWidth(0, kEdgeWidth);
  tableWidget->setColumnWidth(n * width + 1, kEdgeWidth);

  for (int b = 0; b < n; ++b) {
    // One row is left free above the header for the layer names, which are written at the end.
    currentRow = descriptive + 2;
    writeHeaderGrid(table, b * width, false);
  }
  firstBodyRow = currentRow;
  int offset = 0;
  for (std::size_t i = 0; i < texts.size(); ++i, ++currentRow) {
    // A layer takes c + 1 body rows: its categories and one row without a category. With c = 3 the
    // rows 4 and 8 start the second and third block, back at the first body row and `width`
    // columns further right.
    if (i > 1 && i % static_cast<std::size_t>(c + 1) == 0) {
      offset += width;
      currentRow = firstBodyRow;
    }
    for (std::size_t k = 0; k < texts[i].size(); ++k)
      writeBodyCell(currentRow, static_cast<int>(k) + offset + 1, texts[i][k], table.stringCells[i][k], table.totalRows[i]);
    tableWidget->setRowHeight(currentRow, kRowHeight);
  }

  // With two header rows the body begins at descriptive + 4, so this removes the first body row of
  // all blocks at once. It has to wait until the blocks are filled, as their positions count that
  // row.
  tableWidget->removeRow(descriptive + 4);
  // Later blocks lose their layer and category columns, since the first block's categories serve
  // them all. Going from right to left keeps the positions of the blocks still to be treated
  // valid. The first block then loses only its layer column.
  for (int b = n - 1; b >= 1; --b) {
    tableWidget->removeColumn(b * width + 1);
    tableWidget->removeColumn(b * width + 1);
  }
  tableWidget->removeColumn(1);
  // Written after the removals so that the spans match the columns that are left.
  writeDescriptiveRows(table, n * width + 2);

  const int titleRow = descriptive + 1;
  const QColor colour = table.headerColors.empty() || table.headerColors[0].empty() ? QColor()
                                                                                      : QColor(table.headerColors[0][0]);
  auto titleItem = [&](const QString& text) {
    QTableWidgetItem* item = markedItem(text);
    item->setBackground(colour);
    item->setFont(reportFont(tableWidget->font(), 75));
    return item;
  };
  if (!table.headerTexts.empty() && !table.headerTexts[0].empty())
    tableWidget->setItem(titleRow, 1, titleItem(table.headerTexts[0][0]));
  for (int d = 0; d < n; ++d) {
    // Each block now has width - 2 value columns, after the edge and category columns. With a
    // width of 5 the layer names start at columns 2, 5 and 8 and span 3 columns each.
    const int column = (width - 2) * d + 2;
    tableWidget->setItem(titleRow, column, titleItem(layers[d]));
    if (width - 2 > 1) tableWidget->setSpan(titleRow, column, 1, width - 2);
  }
  tableWidget->setRowHeight(titleRow, kRowHeight);
  tableWidget->resizeColumnToContents(1);
}

// Copies the smallest rectangle around the selection, so cells inside it that are not selected are
// included and places without an item give an empty field. Cells are parted by tabs and rows by
// line breaks, which spreadsheets can paste.
void ReportWindow::on_tableWidget_itemSelectionChanged() {
  const QList<QTableWidgetItem*> selected = tableWidget->selectedItems();
  copyText.clear();
  if (selected.isEmpty()) return;
  int top = selected.first()->row();
  int bottom = top;
  int left = selected.first()->column();
  int right = left;
  for (const QTableWidgetItem* item : selected) {
    top = std::min(top, item->row());
    bottom = std::max(bottom, item->row());
    left = std::min(left, item->column());
    right = std::max(right, item->column());
  }
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (const QTableWidgetItem* item = tableWidget->item(row, column)) copyText += item->text();
      copyText += '\t';
    }
    // The tab after the row's last cell becomes the line break; the final chop removes the one
    // after the last row.
    copyText[copyText.size() - 1] = '\n';
  }
  copyText.chop(1);
}

// The text was already built when the selection changed, so the key only hands it over; other keys
// go on to the base class.
void ReportWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(copyText);
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}
