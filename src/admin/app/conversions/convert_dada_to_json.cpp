/*
 * Collects an input file and an output folder, from the choosers or from a scheme file, and keeps
 * them in config. A run hands both paths to the conversion object shared by the windows of this
 * class and gets an outcome back only if there is something to report. The entity rows of each
 * outcome are added to those of earlier runs before the report table is filled again.
 */
#include "convert_dada_to_json.h"

#include <QDebug>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "admin_logging.h"
#include "conversion_report_table.h"
#include "dicx_scheme_file.h"
#include "gui_conversions_basis_form.h"
#include "tool_window_support.h"

// Being static, it outlives each window, and a cancel request from any window of this class goes
// to the same object.
DicxConversionRun ConvertDadaToJson::conversion;

void ConvertDadaToJson::retranslate() {
  GuiConversionsBasis::retranslate();
  // The title is kept in a member because the report heading uses it too.
  titleText = tr("Old BDD Vor7") + " (.dicx) --> " + tr("New BDD VorX") + " (.vxdb)";
  setWindowTitle(titleText);
}

ConvertDadaToJson::ConvertDadaToJson(QWidget* parent) : GuiConversionsBasis(parent) {
  setObjectName("ConvertDadaToJson");
  ConvertDadaToJson::retranslate();
  // The path fields cannot be typed in, so paths come only from the choosers or a scheme file.
  ui->inputFileEdit->setEnabled(false);
  ui->outputFileEdit->setEnabled(false);
  ui->groupBoxEntities->hide();
  ui->tabWidget->setTabEnabled(GuiConversionsBasisForm::kLogTab, false);
  ui->tabWidget->setTabEnabled(GuiConversionsBasisForm::kReportTab, false);
  connect(ui->buttonLoadConfig, &QPushButton::clicked, this, &ConvertDadaToJson::on_btnLoadScheme_clicked);
  connect(ui->buttonSaveConfig, &QPushButton::clicked, this, &ConvertDadaToJson::on_btnSaveScheme_clicked);
}

void ConvertDadaToJson::on_inputBtnClicked() {
  dialogCaption = tr("Database Dictionary Vor7 File for input");
  dialogFilter = filterOf(tr("BDD Vor7 files "), "(*.dicx)");
  GuiConversionsBasis::on_inputBtnClicked();
  // The tooltip holds the whole path, while the field may show a shortened one. The base slot
  // returns nothing, so this line runs whatever the outcome of the chooser and takes the tooltip
  // as it stands.
  config.setInputFile(ui->inputFileEdit->toolTip().trimmed());
}

// The output is a folder, so this slot picks it itself instead of calling the base slot. An empty
// result leaves the earlier choice in place.
void ConvertDadaToJson::on_outputBtnClicked() {
  const QString folder = tooldb::selectFolder(this, tr("Open Directory"));
  if (folder.isEmpty()) return;
  setOutputPath(QDir::toNativeSeparators(folder));
  config.setOutputFile(ui->outputFileEdit->toolTip().trimmed());
}

void ConvertDadaToJson::on_runBtnClicked() {
  const std::optional<DicxConversionOutcome> outcome = conversion.run(
      this, *ui, {config.getInputFile(), config.getOutputFile(), tr("Start convertion"), [this] { cancelProcess(); }});
  // Without an outcome, the rows and the table of the earlier runs stay as they are.
  if (!outcome) return;
  // Rows accumulate: a run with 3 entities followed by one with 2 shows 5 rows, under the times of
  // the second run only.
  reportRows << outcome->report.rows;
  ConversionReportTable::fill(ui->tableWidget, titleText, *outcome, reportRows);
}

void ConvertDadaToJson::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help - ConvertDadaToJson"); }

void ConvertDadaToJson::on_btnLoadScheme_clicked() {
  // Loading into copies keeps config unchanged when load fails; config and the fields are updated
  // together only after it succeeds.
  QString input = config.getInputFile();
  QString output = config.getOutputFile();
  if (!DicxSchemeFile::load(this, input, output)) return;
  config.setInputFile(input);
  config.setOutputFile(output);
  setInputPath(input);
  setOutputPath(output);
}

void ConvertDadaToJson::on_btnSaveScheme_clicked() {
  DicxSchemeFile::save(this, ui->inputFileEdit->toolTip(), ui->outputFileEdit->toolTip());
}

void ConvertDadaToJson::cancelProcess() { conversion.requestCancel(); }
