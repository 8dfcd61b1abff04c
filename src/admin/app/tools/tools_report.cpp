/*
 * Lays out a tool's result as a single sheet in the table widget: a title, a summary of times and
 * state, the dataset's metadata as key and value rows, then its fields and data. `showReport`
 * computes the position of each block from the number of properties and writes every cell through
 * `setReportCell`. The export methods write nothing and answer a failure status.
 */
#include "tools_report.h"

#include <QAction>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <map>
#include <string>

#include "vorengine/dataset.h"
#include "vorengine/variant.h"

namespace {

// The summary fills five columns, Date to State, so a dataset with three fields still gets a sheet
// five columns wide.
constexpr int kMinimumColumns = 5;

// The engine's times are seconds since the epoch; they show in local time.
QDateTime engineTime(const vor::vor_variant& value) {
  return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(vor::variant_to_int64(value)));
}

// Six significant digits: 12.3456789 shows as "12.3457 s", and 1234567 as "1.23457e+06 s".
QString durationText(double seconds) { return QString::number(seconds, 'g', 6) + " s"; }

// A property's value as the sheet shows it: the times as dates, the duration in seconds.
QString propertyText(const std::string& key, const vor::vor_variant& value) {
  if (key == "time.start" || key == "time.end") return engineTime(value).toString("yyyy-MM-dd HH:mm:ss");
  if (key == "time.duration") return durationText(vor::variant_to_double(value));
  return QString::fromStdString(vor::variant_to_string(value));
}

ReportExportStatus notWritten() { return ReportExportStatus::failure(ToolsReport::tr("The report is not written to files.")); }

}  // namespace

ToolsReport::ToolsReport(QWidget* parent) : ReportBasis(parent) {
  setObjectName("ToolsReport");
  resize(721, 466);
  // The tool reports have no entity list and no file settings.
  ui.splitter->widget(0)->hide();
  for (QAction* action : {ui.actionHmt, ui.actionExcel, ui.actionPrint, ui.actionPrintPreview}) action->setVisible(false);
  ui.tableWidget->setShowGrid(false);
  ui.actionHideFooter->setChecked(false);
}

void ToolsReport::setReportCell(int row, int column, const QString& text, int pointSize, bool bold, int columnSpan,
                                const QColor& colour) {
  // An existing item is reused; a new one belongs to the table once set.
  QTableWidgetItem* item = ui.tableWidget->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    ui.tableWidget->setItem(row, column, item);
  }
  item->setText(text);
  QFont font("Tahoma", pointSize);
  font.setBold(bold);
  item->setFont(font);
  if (columnSpan > 1) ui.tableWidget->setSpan(row, column, 1, columnSpan);
  // Black stands for no background. An invalid QColor also reads as 0, 0, 0 and so leaves the cell
  // plain.
  if (colour.red() != 0 || colour.green() != 0 || colour.blue() != 0) item->setBackground(colour);
}

void ToolsReport::showReport(const std::shared_ptr<TVorDataset>& report, const QString& title, const QDateTime& started,
                             const QDateTime& ended) {
  // Properties in key order, so the sheet reads the same on every build.
  std::map<std::string, vor::vor_variant> properties;
  for (const auto& entry : report->metadata()) properties.insert(entry);
  const int propertyCount = static_cast<int>(properties.size());
  const int rowCount = static_cast<int>(report->rowCount());
  const int columnCount = static_cast<int>(report->fieldCount());
  const int width = std::max(columnCount, kMinimumColumns);

  QTableWidget* table = ui.tableWidget;
  table->clear();
  // Spans belong to the view and not to the items, so they are cleared separately; a property
  // row's span left over from the last report would cover data cells of this one.
  table->clearSpans();
  // Seven rows are fixed: title, blank, labels, values, blank, then a blank and the field names
  // after the properties. With 3 properties and 10 data rows that makes 20: properties in rows 5
  // to 7, field names in 9, data in 10 to 19.
  table->setRowCount(propertyCount + rowCount + 7);
  table->setColumnCount(width);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();

  setReportCell(0, 0, title, 13, true, width);
  table->resizeRowToContents(0);

  const QStringList labels{tr("Date"), tr("Start time"), tr("End time"), tr("Duration"), tr("State")};
  for (int column = 0; column < labels.size(); ++column) setReportCell(2, column, labels[column], 8, true, 1, headerColor);
  // The report's own clock, else the tool's.
  const QDateTime start = properties.count("time.start") != 0 ? engineTime(properties.at("time.start")) : started;
  const QDateTime end = properties.count("time.end") != 0 ? engineTime(properties.at("time.end")) : ended;
  // Taken from the report if it has one, else from the tool's two times, where 1500 ms gives "1.5
  // s". It stays empty, and its cell unwritten, when either of those is invalid.
  QString duration;
  if (properties.count("time.duration") != 0)
    duration = durationText(vor::variant_to_double(properties.at("time.duration")));
  else if (started.isValid() && ended.isValid())
    duration = durationText(static_cast<double>(started.msecsTo(ended)) / 1000.0);
  // Without a valid start the date falls back to today, while the start time's cell is left out.
  setReportCell(3, 0, (start.isValid() ? start.date() : QDate::currentDate()).toString("yyyy-MM-dd"), 8, false);
  if (start.isValid()) setReportCell(3, 1, start.toString("HH:mm:ss"), 8, false);
  if (end.isValid()) setReportCell(3, 2, end.toString("HH:mm:ss"), 8, false);
  if (!duration.isEmpty()) setReportCell(3, 3, duration, 8, false);
  setReportCell(3, 4, tr("Success"), 8, false, 1, successColor);

  int row = 5;
  for (const auto& [key, value] : properties) {
    setReportCell(row, 0, QString::fromStdString(key), 8, true, 1, headerColor);
    // The value spans the rest of the sheet, at least four columns, which leaves room for long
    // texts.
    setReportCell(row, 1, propertyText(key, value), 8, false, width - 1);
    ++row;
  }

  // Properties begin at row 5, so they end at row 4 + `propertyCount`; one blank row separates
  // them from the field names.
  const int headerRow = 6 + propertyCount;
  for (int column = 0; column < columnCount; ++column)
    setReportCell(headerRow, column, QString::fromStdString(report->field(column)->name()), 8, true, 1, headerColor);

  // Rows through the cursor, so a null cell stays empty instead of showing a placeholder.
  report->rewind();
  // `next` ends the loop, while the table was sized from `rowCount`, so the two have to agree for
  // each row to find its place.
  for (int dataRow = headerRow + 1; report->next(); ++dataRow) {
    for (int column = 0; column < columnCount; ++column) {
      const std::shared_ptr<TVorDatasetField> field = report->field(column);
      setReportCell(dataRow, column, field->isNull() ? QString() : QString::fromStdString(field->asString()), 8, false);
    }
  }
}

ReportExportStatus ToolsReport::exportXlsx(const QString&) { return notWritten(); }
ReportExportStatus ToolsReport::exportTxt(const QString&) { return notWritten(); }
ReportExportStatus ToolsReport::exportCsv(const QString&) { return notWritten(); }
ReportExportStatus ToolsReport::exportHtml(const QString&) { return notWritten(); }
ReportExportStatus ToolsReport::exportPdf(const QString&) { return notWritten(); }
