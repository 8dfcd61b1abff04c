/*
 * Shows one database creation run in a table and exports it. The constructor settles the run's
 * times and sources, then rebuildReport lays out title, times, sources and dataset rows at fixed
 * positions, passing the texts through writeCell and setHeaderCell. exportAs reads title, times
 * and source texts back from that table, so the grid has to be built before an export, and hands
 * them with the run to the exporter. Window and exporter walk the same dataset cursor, so each
 * pass over it starts with a rewind.
 */
#include "report_create_bdd.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>
#include <exception>

#include "creation_failure.h"
#include "creation_report_cells.h"
#include "creation_sources_state.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "model/dto_report_run_creation.h"
#include "prompt/ui_prompter.h"
#include "report/report_table_delegate.h"
#include "report_create_bdd_exporter.h"
#include "vorengine/dataset.h"
#include "vorengine/variant.h"

namespace {

const QString kWhite = QStringLiteral("#FFFFFF");
const QString kGrey = QStringLiteral("#a9a9a9");
const QString kGreen = QStringLiteral("#40e320");
constexpr int kCellHeight = 30;
// Column 1 is left out because writeTimes spans the date over columns 0 and 1. exportAs reads the
// same positions back, so both follow a change made here.
constexpr int kTimesColumns[] = {0, 2, 3, 4, 5};

// Returns a pattern, not finished markup: the closing piece with the place marker for the cell
// text is appended after both arg calls, so they cannot fill it. Joining the pieces first would
// put the weight into that marker too.
QString labelWrapper(int pointSize, bool bold) {
  const QString weight = bold ? QStringLiteral("font-weight:bold;") : QString();
  // Blanks kept: variable names are indented under their entity.
  return QStringLiteral("<span style=\"white-space:pre;%1font-size:%2px\">").arg(weight).arg(pointSize) +
         QStringLiteral("%1</span>");
}

}  // namespace

ReportCreateBdd::ReportCreateBdd(DtoReportRunCreation* run)
    : ReportBasis(nullptr),
      dto(run),
      headerLabels(CreationReportTexts::columnTitles()),
      sources(currentCreationSources()) {
  setObjectName("ReportCreateBdd");
  // The parent link lets Qt delete the run together with the window; the exporter only borrows the
  // pointer.
  dto->setParent(this);
  labelCells = true;
  ui.splitter->widget(0)->hide();
  // The base's exporter pointer takes ownership. The typed raw pointer is kept beside it for the
  // setters that belong to this exporter, and is valid as long as exporter holds this object.
  auto typed = std::make_unique<ReportCreateBddExporter>();
  creationExporter = typed.get();
  exporter = std::move(typed);
  ui.tableWidget->setItemDelegate(new ReportTableDelegate(this));
  setWindowTitle(tr("VorX Create BD Report"));
  ui.tableWidget->horizontalHeader()->hide();
  ui.tableWidget->verticalHeader()->hide();
  ui.tableWidget->setShowGrid(false);
  for (QAction* action : {ui.actionHmt, ui.actionExcel}) action->setEnabled(true);
  ui.actionHmt->setCheckable(false);
  connect(ui.actionExcel, &QAction::triggered, this, &ReportCreateBdd::on_actionExcel_triggered);
  connect(ui.actionHmt, &QAction::triggered, this, &ReportCreateBdd::on_actionHmt_triggered);
  if (dto->getReport()) {
    times = CreationRunTimes::of(*dto->getReport());
    // The file the engine says it wrote, rather than the one the settings name.
    const auto values = dto->getReport()->metadata();
    // Both entries are needed to form the path. If either is absent, databaseFile keeps the value
    // taken from the application state.
    const auto folder = values.find("database.directory");
    const auto name = values.find("database.dictionary");
    if (folder != values.end() && name != values.end())
      sources.databaseFile = writtenDatabaseFile(QString::fromStdString(vor::variant_to_string(folder->second)),
                                                 QString::fromStdString(vor::variant_to_string(name->second)));
  }
  // Runs last because the layout reads the times and the database file settled above.
  rebuildReport();
}

ReportCreateBdd::~ReportCreateBdd() = default;

void ReportCreateBdd::setHeaderCell(const QString& text, const QFont& font, int row, int rowHeight, int column,
                                    Qt::Alignment alignment, const QColor& background) {
  QTableWidgetItem* item = ui.tableWidget->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    ui.tableWidget->setItem(row, column, item);
  }
  ui.tableWidget->setRowHeight(row, rowHeight);
  // The size decides the markup: titles and headings are bold, every other size plain.
  const int size = font.pointSize();
  setLabelCell(labelWrapper(size, size == 12 || size == 18), text, text, row, column, alignment);
  item->setBackground(QBrush(background));
}

void ReportCreateBdd::writeCell(const QString& text, int row, int column, int pointSize, bool bold,
                                const QString& background) {
  QFont font(QStringLiteral("Tahoma"), pointSize);
  font.setBold(bold);
  setHeaderCell(text, font, row, kCellHeight, column, Qt::AlignLeft | Qt::AlignVCenter, QColor(background));
}

void ReportCreateBdd::rebuildReport() {
  clearTable();
  const std::shared_ptr<TVorDataset> report = dto->getReport();
  // Without a report the count is 0 and the grid has its minimum size. Dataset rows start at 18,
  // so 100 of them need 118 rows and get 500, while 600 get 618.
  const int datasetRows = report ? static_cast<int>(report->rowCount()) : 0;
  // The grid grows with the report; it never cuts rows.
  prepareTable(std::max(kMinimumRows, kFirstDatasetRow + datasetRows), kColumns);
  const int widths[] = {80, 175, 225, 125, 100, 250};
  for (int column = 0; column < 6; ++column) ui.tableWidget->setColumnWidth(column, widths[column]);

  currentRow = 1;
  ui.tableWidget->setSpan(1, 1, 1, 7);
  writeCell(dto->titleReport(), 1, 1, 18, true, kWhite);
  // The three writers use separate fixed rows: 5 and 6 for the times, 8 to 14 for the seven
  // sources, 17 for the column titles and 18 onwards for the dataset.
  writeTimes();
  writeSources();
  writeDatasetRows();
}

void ReportCreateBdd::writeTimes() {
  currentRow = 5;
  ui.tableWidget->setSpan(5, 0, 1, 2);
  const QStringList headers = CreationReportTexts::timesHeadings();
  for (int i = 0; i < headers.size(); ++i) writeCell(headers[i], 5, kTimesColumns[i], 12, true, kGrey);
  currentRow = 6;
  ui.tableWidget->setSpan(6, 0, 1, 2);
  // Same order as the first four headings, since both lists are placed through kTimesColumns. An
  // empty value writes no cell.
  const QStringList values{times.startDate(), times.startTime(), times.endTime(), times.duration()};
  for (int i = 0; i < values.size(); ++i)
    if (!values[i].isEmpty()) writeCell(values[i], 6, kTimesColumns[i], 10, false, kWhite);
  writeCell(CreationReportTexts::success(), 6, 5, 10, false, kGreen);
}

void ReportCreateBdd::writeSources() {
  const QList<QPair<QString, QString>> lines = creationSourceLines(sources);
  for (currentRow = kFirstSourceRow; currentRow < kFirstSourceRow + lines.size(); ++currentRow) {
    const auto& line = lines[currentRow - kFirstSourceRow];
    ui.tableWidget->setSpan(currentRow, 0, 1, 3);
    writeCell(line.first, currentRow, 0, 12, true, kWhite);
    ui.tableWidget->setSpan(currentRow, 5, 1, 3);
    writeCell(line.second, currentRow, 5, 10, true, kWhite);
  }
}

void ReportCreateBdd::writeDatasetRows() {
  currentRow = 17;
  for (int column = 0; column < headerLabels.size(); ++column)
    writeCell(headerLabels[column], 17, column, 12, true, kGrey);
  currentRow = kFirstDatasetRow;
  const std::shared_ptr<TVorDataset> report = dto->getReport();
  if (!report) return;
  // An earlier layout or export leaves the cursor at the end, where next would find no row.
  report->rewind();
  while (report->next()) {
    // Field numbers equal column numbers: 0 and 1 are plain strings, 2 to 4 counts, 5 the file
    // text. The exporter relies on the same numbers, so a change in the dataset's field order has
    // to be followed in both.
    writeCell(QString::fromStdString(report->field(0)->asString()), currentRow, 0, 10, false, kWhite);
    writeCell(QString::fromStdString(report->field(1)->asString()), currentRow, 1, 10, false, kWhite);
    for (int column = 2; column < 5; ++column)
      writeCell(creationreport::countText(*report->field(column)), currentRow, column, 10, false, kWhite);
    writeCell(creationreport::fileText(*report->field(5)), currentRow, 5, 10, false, kWhite);
    ++currentRow;
  }
}

ReportExportStatus ReportCreateBdd::exportAs(int kind, const QString& fileName) {
  content = std::make_unique<ReportContent>(cellText(1, 1), tr("VorX Create BDD Report"));
  content->skipRows = kFirstDatasetRow;
  content->headers = headerLabels;
  // Counted from the same sources that writeSources laid out, so the range matches the grid: seven
  // lines give rows 8 to 14.
  const int sourceRows = static_cast<int>(creationSourceLines(sources).size());
  for (int row = kFirstSourceRow; row < kFirstSourceRow + sourceRows; ++row)
    content->info.append({cellText(row, 0), cellText(row, 5)});
  // The report's own columns and rows only: the grid's spare cells are no part of it.
  const int datasetRows = dto->getReport() ? static_cast<int>(dto->getReport()->rowCount()) : 0;
  // Keeps the layout rows before the dataset, which skipRows counts off later. With 3 dataset rows
  // the table is cut after 18 + 3 = 21 rows, though the grid has at least 500.
  content->rows = createCellCommonTable().mid(0, kFirstDatasetRow + datasetRows);
  for (ReportRow& row : content->rows) row = row.mid(0, creationreport::kReportColumns);
  QStringList headers;
  QStringList values;
  for (const int column : kTimesColumns) {
    headers << cellText(5, column);
    values << cellText(6, column);
  }
  creationExporter->setDto(dto);
  creationExporter->setFileName(fileName);
  creationExporter->setSources(sources);
  creationExporter->setTimesTexts(headers, values);
  return exporter->exportReport(kind, QDir::toNativeSeparators(fileName), *content);
}

ReportExportStatus ReportCreateBdd::exportXlsx(const QString& fileName) { return exportAs(ReportFileExporter::Xlsx, fileName); }
ReportExportStatus ReportCreateBdd::exportTxt(const QString& fileName) { return exportAs(ReportFileExporter::Text, fileName); }
ReportExportStatus ReportCreateBdd::exportCsv(const QString& fileName) { return exportAs(ReportFileExporter::Csv, fileName); }
ReportExportStatus ReportCreateBdd::exportHtml(const QString& fileName) { return exportAs(ReportFileExporter::Html, fileName); }
ReportExportStatus ReportCreateBdd::exportPdf(const QString& fileName) { return exportAs(ReportFileExporter::Pdf, fileName); }

void ReportCreateBdd::exportChosen(const QString& fileName) {
  if (fileName.isEmpty()) return;
  // Failures come back in two ways, as a status and as an exception, and both end in the message
  // box. Catching here also keeps the exception from leaving a Qt slot, which Qt does not support.
  try {
    const ReportExportStatus status = exportToFile(fileName);
    if (!status.success) UtilForms::showErrorMessage(status.error);
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
  }
}

void ReportCreateBdd::on_actionExcel_triggered() {
  exportChosen(uiPrompter().saveFileName({this, tr("Save File"), QStringLiteral("."), fileFilter("Excel Workbook (*.xlsx)")}));
}

void ReportCreateBdd::on_actionHmt_triggered() {
  exportChosen(uiPrompter().saveFileName({this, tr("Save File"), QStringLiteral("."), fileFilter("HTML Format (*.html)")}));
}

void ReportCreateBdd::on_actionSave_triggered() {
  exportChosen(UtilForms::openFileSelector(
      tr("Save Report to File"),
      "Excel Workbook (*.xlsx);;HTML Format (*.html);;PDF files (*.pdf);;CSV Format (*.csv);;Text Format (*.txt)",
      "Excel Workbook (*.xlsx)"));
}
