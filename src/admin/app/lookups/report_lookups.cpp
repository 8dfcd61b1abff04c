/*
 * Shows one lookup check as a table in its own window and saves it to a file. Construction takes
 * over the check result, gives it the window's own counts, sizes the table and then fills it from
 * top to bottom. The row cursor fillRow_ is shared by the section writers: each starts at it and
 * leaves it where the next one goes on. For an export the title and identification are read back
 * from the cells, while the exporter gets the check result itself for its kind, messages and
 * counts.
 */
#include "report_lookups.h"

#include <QAction>
#include <QDir>
#include <QStatusBar>
#include <QTableWidget>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "lookup_message.h"
#include "model/report_lookup.h"
#include "model/util_files.h"
#include "prompt/ui_prompter.h"

namespace {

constexpr int kColumns = 12;
// Rows 0 to 7: the title in 0, the identification in 2 to 4, the first section header in 6 and its
// spacer in 7. Further rows are inserted while the report is filled.
constexpr int kInitialRows = 8;
// Rows 0 to 5 reach an export as heading and info lines, so its table rows start at the section
// header in row 6. Keep this equal to the fillRow_ that addLookupHeader() sets.
constexpr int kHeaderRows = 6;
const QColor kWhite("#FFFFFF");
const QColor kGrey("#C0C0C0");

QFont sectionFont() {
  QFont font;
  font.setWeight(QFont::Bold);
  font.setPointSize(10);
  return font;
}

}  // namespace

// The order of the steps matters: the row and column counts, the copied frequencies and the three
// identification texts must be set before the table is sized and filled, because those steps read
// them.
ReportLookups::ReportLookups(QWidget*, ReportLookup* data)
    : ReportBasis(nullptr), data_(data), messages_(data->errorMessages()) {
  for (int i = 0; i < kColumns; ++i) columnTitles_ << QString();
  lookupsExporter_ = std::make_unique<ReportLookupsExporter>();
  setWindowTitle(tr("VorX Dictionary Report"));
  if (QWidget* left = findChild<QWidget*>("leftSplit")) left->hide();
  columnCount = kColumns;
  headerRowCount = kInitialRows;
  labelCells = true;
  // The window's own counts: the dock frees its copies once the window exists.
  for (const auto& [value, count] : data_->frequenciesTree()) frequencies_[value] = new int(*count);
  data_->setFrequenciesTree(frequencies_);
  idValue_ = data_->idValue();
  labelValue_ = data_->labelValue();
  dataFileValue_ = data_->dataFileValue();
  initLookupTable();
  setLookupColumnWidths();
  fillReport();
  ui.tableWidget->setShowGrid(false);
  ui.tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(ui.tableWidget, &QTableWidget::pressed, this, &ReportLookups::on_TableClicked);
  connect(ui.actionExcel, &QAction::triggered, this, &ReportLookups::on_actionExcel_triggered);
}

ReportLookups::~ReportLookups() {
  // The check result must not point at freed counts, even for the moment it outlives them.
  data_->setFrequenciesTree({});
  // The map holds plain pointers made with new in the constructor, so the counts have to be
  // deleted by hand.
  for (auto& entry : frequencies_) delete entry.second;
}

void ReportLookups::initLookupTable() { prepareTable(headerRowCount, columnCount); }

// Sets seven of the twelve columns. Column 1 takes records and values; a message starts in column
// 3, and its span over columns 3 to 8 takes in the 460 pixels of column 6.
void ReportLookups::setLookupColumnWidths() {
  const int widths[] = {4, 125, 4, 75, 4, 4, 460};
  for (int column = 0; column < 7; ++column) ui.tableWidget->setColumnWidth(column, widths[column]);
}

// Rows from `row` on move down by one. The table takes ownership of the new items.
void ReportLookups::insertEmptyRow(int row, int height) {
  ui.tableWidget->insertRow(row);
  if (height > 0) setRowHeightAtLeast(row, height);
  for (int column = 0; column < columnCount; ++column) ui.tableWidget->setItem(row, column, new QTableWidgetItem);
}

// The label spans columns 1 to 3 and the value columns 4 to 10. reportContent() reads the two
// texts back from columns 1 and 4, so a change of columns must be made in both places.
void ReportLookups::setLabelValueRow(const QString& label, const QString& value, const QFont& font, int row) {
  ui.tableWidget->setSpan(row, 1, 1, 3);
  ui.tableWidget->setSpan(row, 4, 1, 7);
  setHeaderCell(label, font, row, 6, 1, Qt::AlignVCenter, kGrey);
  addTextCell(value, row, 4, Qt::AlignVCenter);
}

void ReportLookups::addLookupHeader() {
  setLabelValueRow(tr("Lookup Identification"), idValue_, headingFont, 2);
  setLabelValueRow(tr("Lookup Label"), labelValue_, headingFont, 3);
  setLabelValueRow(tr("Lookup File"), dataFileValue_, headingFont, 4);
  fillRow_ = 6;
}

// Uses two rows that already exist, 6 and 7 of the initial eight, so nothing is inserted; the
// first message then goes into row 8.
void ReportLookups::addErrorsHeader() {
  const int row = fillRow_;
  ui.tableWidget->setSpan(row, 3, 1, 7);
  setHeaderCell(tr("Record"), sectionFont(), row, 6, 1, Qt::AlignVCenter, kGrey);
  setHeaderCell(tr("Error Message"), sectionFont(), row, 6, 3, Qt::AlignVCenter, kGrey);
  setRowHeightAtLeast(row + 1, 2);
  fillRow_ = row + 2;
}

// Expects the header row to exist, then inserts a spacer and the first value row. With frequencies
// alone the header stands in row 6 and the first value in row 8.
void ReportLookups::addFrequenciesHeader() {
  const int row = fillRow_;
  ui.tableWidget->setSpan(row, 3, 1, 7);
  setHeaderCell(tr("Value"), sectionFont(), row, 6, 1, Qt::AlignVCenter, kGrey);
  setHeaderCell(tr("Count"), sectionFont(), row, 6, 3, Qt::AlignVCenter, kGrey);
  insertEmptyRow(row + 1, 6);
  insertEmptyRow(row + 2, 0);
  fillRow_ = row + 2;
}

void ReportLookups::fillReport() {
  fillRow_ = 0;
  ui.tableWidget->setSpan(0, 1, 1, 7);
  setHeaderCell(data_->titleReport(), titleFont, 0, 30, 1, Qt::AlignVCenter, kWhite);
  addLookupHeader();
  // CONSISTENCY_ALL passes through both sections. With two messages they stand in rows 8 and 9,
  // row 10 stays blank, the frequency header is in row 11, its spacer in 12 and the first value in
  // 13.
  const econsistencyCheck kind = data_->getConsistency();
  if (kind == CONSISTENCY_CHECK || kind == CONSISTENCY_ALL) {
    addErrorsHeader();
    // A check result without a message list counts as one without messages.
    const QStringList messages = messages_ ? *messages_ : QStringList();
    for (const QString& entry : messages) {
      insertEmptyRow(fillRow_, 1);
      ui.tableWidget->setSpan(fillRow_, 3, 1, 6);
      const LookupMessage message = LookupMessage::split(entry);
      addTextCell(message.record, fillRow_, 1, Qt::AlignRight);
      addTextCell(message.text, fillRow_, 3, Qt::AlignVCenter);
      ++fillRow_;
    }
    if (messages.isEmpty()) {
      insertEmptyRow(fillRow_, 1);
      ui.tableWidget->setSpan(fillRow_, 1, 1, 3);
      ui.tableWidget->setSpan(fillRow_, 4, 1, 7);
      addTextCell(tr("No error messages"), fillRow_, 1, Qt::AlignVCenter);
      ++fillRow_;
    }
    insertEmptyRow(fillRow_, 0);
    ++fillRow_;
    // The frequency header, when one follows, goes into this row.
    insertEmptyRow(fillRow_, 6);
  }
  if (kind == FREQUENCY_FIELD || kind == CONSISTENCY_ALL) {
    addFrequenciesHeader();
    for (const auto& [value, count] : data_->frequenciesTree()) {
      setRowHeightAtLeast(fillRow_, 1);
      addTextCell(value, fillRow_, 1, Qt::AlignVCenter);
      addTextCell(QString::number(*count), fillRow_, 3, Qt::AlignVCenter);
      ++fillRow_;
      // Makes the row for the next value in advance, so one empty row remains after the last
      // value.
      insertEmptyRow(fillRow_, 0);
    }
  }
}

// The check result and the copied counts stay as they are; only the table is cleared, sized and
// filled again.
void ReportLookups::rebuildReport() {
  fillRow_ = 0;
  statusBar()->clearMessage();
  clearTable();
  initLookupTable();
  setLookupColumnWidths();
  fillReport();
}

ReportContent ReportLookups::reportContent() const {
  ReportContent content(cellText(0, 1), tr("Lookup Report"));
  content.headers = columnTitles_;
  for (int row = 2; row <= 4; ++row) content.info << qMakePair(cellText(row, 1), cellText(row, 4));
  content.rows = createCellCommonTable();
  content.skipRows = kHeaderRows;
  return content;
}

// The exporter keeps a plain pointer to the check result. It is declared after data_ in the class
// and so destroyed before it.
ReportExportStatus ReportLookups::exportReport(int kind, const QString& fileName) {
  content = std::make_unique<ReportContent>(reportContent());
  lookupsExporter_->setReportLookup(data_.get());
  return lookupsExporter_->exportReport(kind, QDir::toNativeSeparators(fileName), *content);
}

ReportExportStatus ReportLookups::exportXlsx(const QString& fileName) {
  return exportReport(ReportFileExporter::Xlsx, fileName);
}
ReportExportStatus ReportLookups::exportTxt(const QString& fileName) {
  return exportReport(ReportFileExporter::Text, fileName);
}
ReportExportStatus ReportLookups::exportCsv(const QString& fileName) {
  return exportReport(ReportFileExporter::Csv, fileName);
}
ReportExportStatus ReportLookups::exportHtml(const QString& fileName) {
  return exportReport(ReportFileExporter::Html, fileName);
}
ReportExportStatus ReportLookups::exportPdf(const QString& fileName) {
  return exportReport(ReportFileExporter::Pdf, fileName);
}

void ReportLookups::showFailure(const ReportExportStatus& status) {
  if (!status.success) UtilForms::showErrorMessage(status.error);
}

void ReportLookups::on_actionSave_triggered() {
  if (dataFileValue_.isEmpty()) return;
  // Only preselects the filter in the dialog: the choice is not read afterwards, and
  // exportToFile() gets nothing but the file name.
  QString chosenFilter = fileFilter("Excel Workbook (*.xlsx)");
  PromptFile request;
  request.parent = this;
  request.caption = tr("Save Report to File");
  request.filters = fileFilter(
      "Excel Workbook (*.xlsx);;HTML Format (*.html);;PDF files (*.pdf);;CSV Format (*.csv);;Text Format (*.txt)");
  request.selectedFilter = &chosenFilter;
  const QString fileName = uiPrompter().saveFileName(request);
  // An empty name means the dialog was cancelled; a false result of the file check also ends the
  // save without a message from here.
  if (fileName.isEmpty() || !UtilFiles::CheckFileSave(fileName, ".bak")) return;
  showFailure(exportToFile(fileName));
}

void ReportLookups::on_actionExcel_triggered() {
  PromptFile request;
  request.parent = this;
  request.caption = tr("Save File");
  request.folder = ".";
  request.filters = fileFilter(tr("Excel (*.xlsx)"));
  const QString fileName = uiPrompter().saveFileName(request);
  if (!fileName.isEmpty()) showFailure(exportXlsx(fileName));
}
