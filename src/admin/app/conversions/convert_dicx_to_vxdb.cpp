/*
 * Runs the .dicx to .vxdb conversion from a window and shows its outcome twice. The choosers or a
 * scheme file fill the two paths in files, which a run passes to the conversion object shared by
 * the windows of this class. If an outcome comes back, its rows go to the plain report table and
 * then to the embedded entity report. Both tables show the latest run only.
 */
#include "convert_dicx_to_vxdb.h"

#include <QDebug>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "admin_logging.h"
#include "base_report.h"
#include "conversion_report_table.h"
#include "dicx_scheme_file.h"
#include "gui_conversions_basis_form.h"
#include "text/gui_fonts.h"
#include "tool_window_support.h"

// One object serves all windows of this class, so on_cancelConvertion() in any of them addresses
// the same run.
DicxConversionRun ConvertDicxToVxdb::conversion;

namespace {

// The entity rows start where the report's search starts.
constexpr int kEntityHeaderRow = 4;
// Rows 0 to 2 hold the title, source and target, row 3 stays empty and row 4 holds the headers.
// This number has to match the row where the report's search begins.
constexpr int kFirstEntityRow = 5;

QTableWidgetItem* reportItem(const QString& text, bool bold) {
  auto* item = new QTableWidgetItem(text);
  QFont font = GuiFonts::font("Tahoma", 8);
  font.setBold(bold);
  item->setFont(font);
  return item;
}

}  // namespace

void ConvertDicxToVxdb::retranslate() {
  GuiConversionsBasis::retranslate();
  setWindowTitle(tr("Old BDD Vor7") + " (.dicx) --> " + tr("New BDD VorX") + " (.vxdb)");
}

// The report is created without a parent; adding it to the layout below makes it a child of the
// tab, which then deletes it.
ConvertDicxToVxdb::ConvertDicxToVxdb(QWidget* parent) : GuiConversionsBasis(parent), report(new BaseReport) {
  setObjectName("ConvertDicxToVxdb");
  ConvertDicxToVxdb::retranslate();
  ui->inputFileEdit->setEnabled(false);
  ui->outputFileEdit->setEnabled(false);
  ui->groupBoxEntities->hide();
  // Both tabs start disabled and the code of this class does not enable them itself; the run
  // receives the whole form.
  ui->tabWidget->setTabEnabled(GuiConversionsBasisForm::kLogTab, false);
  ui->tabWidget->setTabEnabled(GuiConversionsBasisForm::kReportTab, false);
  auto* layout = new QVBoxLayout(ui->tab);
  report->hideLeftSplit();
  layout->addWidget(report);
}

void ConvertDicxToVxdb::on_inputBtnClicked() {
  dialogCaption = tr("Database Dictionary Vor7 File for input");
  dialogFilter = filterOf(tr("BDD Vor7 files "), "(*.dicx)");
  GuiConversionsBasis::on_inputBtnClicked();
  // Takes the whole path from the tooltip, since the field may show a shortened one. It also runs
  // after a cancelled chooser and then reads the tooltip as it stands.
  files.inputFile = ui->inputFileEdit->toolTip().trimmed();
}

void ConvertDicxToVxdb::on_outputBtnClicked() {
  const QString folder = tooldb::selectFolder(this, tr("Open Directory"));
  // An empty folder means nothing was chosen, so the earlier output path is kept.
  if (folder.isEmpty()) return;
  setOutputPath(QDir::toNativeSeparators(folder));
  files.outputFile = ui->outputFileEdit->toolTip().trimmed();
}

void ConvertDicxToVxdb::on_runBtnClicked() {
  const std::optional<DicxConversionOutcome> outcome = conversion.run(
      this, *ui, {files.inputFile, files.outputFile, tr("Convertion progress"), [this] { on_cancelConvertion(); }});
  // With no outcome, both tables keep what the previous run showed.
  if (!outcome) return;
  ConversionReportTable::fill(ui->tableWidget, windowTitle(), *outcome, outcome->report.rows);
  showEntities(outcome->report);
}

// The parameter hides the static member of the same name: in here, conversion is the report of the
// finished run, not the shared run object.
void ConvertDicxToVxdb::showEntities(const DicxConversionReport& conversion) {
  QTableWidget* table = report->table();
  table->clear();
  table->setColumnCount(4);
  // Sized to fit exactly: 3 entities give 8 rows, with the entities in rows 5 to 7. The count must
  // be set before the items, because setItem ignores cells outside the table.
  table->setRowCount(kFirstEntityRow + static_cast<int>(conversion.rows.size()));
  // Calling tr() through ConversionReportTable uses that class's translation context, so both
  // reports share one translation of these words.
  table->setItem(0, 0, reportItem(ConversionReportTable::tr("Conversion Report") + " " + windowTitle(), true));
  table->setItem(1, 0, reportItem(tr("Input  database: %1").arg(conversion.source), false));
  table->setItem(2, 0, reportItem(tr("Output  database: %1").arg(conversion.target), false));
  const QStringList headers{"#", ConversionReportTable::tr("Entity"), "Variables", ConversionReportTable::tr("Cases")};
  for (int column = 0; column < headers.size(); ++column)
    table->setItem(kEntityHeaderRow, column, reportItem(headers[column], true));
  for (int row = 0; row < conversion.rows.size(); ++row)
    for (int column = 0; column < conversion.rows[row].size(); ++column)
      table->setItem(kFirstEntityRow + row, column, reportItem(conversion.rows[row][column], false));
  table->resizeColumnsToContents();
}

void ConvertDicxToVxdb::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help function"); }

void ConvertDicxToVxdb::on_loadScheme() {
  // load() gets the members themselves, not copies; the fields are refreshed only when it
  // succeeds.
  if (!DicxSchemeFile::load(this, files.inputFile, files.outputFile)) return;
  setInputPath(files.inputFile);
  setOutputPath(files.outputFile);
}

void ConvertDicxToVxdb::on_saveScheme() {
  // Saves the whole paths from the tooltips rather than the values in files.
  DicxSchemeFile::save(this, ui->inputFileEdit->toolTip(), ui->outputFileEdit->toolTip());
}

void ConvertDicxToVxdb::on_cancelConvertion() { conversion.requestCancel(); }
