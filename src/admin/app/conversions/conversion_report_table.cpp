/*
 * Lays out a conversion report in a table widget owned by the caller. Each fill starts from an
 * emptied table and puts the heading in row 0, the times in rows 3 and 4, the entity headers in
 * row 7 and the entities below them. Cells start at column 1, because column 0 only anchors the
 * heading.
 */
#include "conversion_report_table.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTime>

#include "dicx_conversion_run.h"
#include "text/gui_fonts.h"

namespace {

constexpr int kColumns = 10;
constexpr int kSpareRows = 50;
const QColor kGrey(128, 128, 128, 255);

void setCell(QTableWidget* table, int row, int column, const QString& text, bool grey) {
  auto* item = new QTableWidgetItem(text);
  QFont font = GuiFonts::font("Tahoma", 8);
  if (grey) {
    font.setWeight(75);
    item->setBackground(kGrey);
  }
  item->setFont(font);
  // The table takes ownership of the item and deletes any item that was in the cell before.
  table->setItem(row, column, item);
}

}  // namespace

void ConversionReportTable::fill(QTableWidget* table, const QString& title, const DicxConversionOutcome& run,
                                 const QList<QStringList>& rows) {
  table->clear();
  // clear() drops the items but not the spans, so the heading's old span has to be removed
  // separately.
  table->clearSpans();
  // The spare rows also cover the eight rows above the first entity: 3 entities give 53 rows, with
  // the entities in rows 8 to 10.
  table->setRowCount(static_cast<int>(rows.size()) + kSpareRows);
  table->setColumnCount(kColumns);

  auto* heading = new QTableWidgetItem(tr("Conversion Report") + " " + title);
  QFont headingFont = GuiFonts::font("Tahoma", 10);
  headingFont.setWeight(75);
  heading->setFont(headingFont);
  table->setItem(0, 0, heading);
  table->setSpan(0, 0, 1, kColumns);

  // The elapsed milliseconds are added to midnight to format them as a time: 65250 ms becomes
  // 00:01:05.250. QTime wraps at 24 hours, so this holds for runs shorter than a day.
  const QString duration = QTime(0, 0).addMSecs(static_cast<int>(run.started.msecsTo(run.ended))).toString("HH:mm:ss.zzz");
  const QStringList timeHeaders{"Date", "", "Start time", "End time", "Duration"};
  const QStringList times{run.started.toString("yyyy-MM-dd"), "", run.started.toString("HH:mm:ss.zzz"),
                          run.ended.toString("HH:mm:ss.zzz"), duration};
  for (int i = 0; i < timeHeaders.size(); ++i) {
    // The empty header leaves column 2 without a cell, so the date stands in column 1 and the
    // start time in column 3.
    if (timeHeaders[i].isEmpty()) continue;
    setCell(table, 3, i + 1, timeHeaders[i], true);
    setCell(table, 4, i + 1, times[i], true);
  }
  const QStringList entityHeaders{"#", tr("Entity"), "Variables", tr("Cases")};
  for (int i = 0; i < entityHeaders.size(); ++i) setCell(table, 7, i + 1, entityHeaders[i], true);
  for (int r = 0; r < rows.size(); ++r)
    for (int i = 0; i < rows[r].size(); ++i) setCell(table, kFirstEntityRow + r, i + 1, rows[r][i], false);

  table->setStyleSheet("QTableWidget::item[data] {border: 1px solid black;}");
  table->resizeColumnsToContents();
  // This must follow the resize to contents, which would set the width of column 0 again.
  table->setColumnWidth(0, 1);
}
