// The result window's exports: files chosen through the prompter, written by the result writers,
// and the copy of a whole result.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTreeView>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "process_table.h"
#include "prompt/ui_prompter.h"
#include "result_writers.h"
#include "results_logging.h"
#include "tfrm_project.h"
#include "vorengine/output.h"

namespace {

// The failure message shared by the exports below. As a free function it has no tr of its own, so
// it borrows ProcessTable's and the text is looked up in that class's translation context.
void reportFailure(const QString& path, const ExportOutcome& outcome) {
  // The two-string form of arg fills both places in one pass, so a path that itself contains "%2"
  // is not filled in again.
  UtilForms::showErrorMessage(ProcessTable::tr("%1 could not be written: %2").arg(path, outcome.error));
}

}  // namespace

// Takes one index per selected row, that of column 0, and reads the name from its display text. A
// tree view has no selection model until it gets a model, hence the null check; the callers then
// see an empty list.
QStringList ProcessTable::selectedNames() const {
  QStringList names;
  if (QItemSelectionModel* selection = resultTree_->selectionModel())
    for (const QModelIndex& row : selection->selectedRows(0)) names << row.data().toString();
  return names;
}

// Starts in the project's result folder. The callers take an empty answer as a cancelled prompt
// and write nothing for it.
QString ProcessTable::askSavePath(const QString& filter) {
  PromptFile request;
  request.parent = this;
  request.caption = tr("Save File");
  request.folder = TfrmProject::resultDir();
  request.filters = fileFilter(filter);
  return uiPrompter().saveFileName(request);
}

// Runs the given writer once or many times, by the size of the selection. With no row or one row
// selected it writes the result on show, whichever row is selected, to a path the user names. With
// two or more it asks for a folder and makes the file names itself.
void ProcessTable::exportTables(const QString& filter, const QString& extension,
                                const std::function<ExportOutcome(const ResultTable&, const QString&)>& writer) {
  const QStringList selected = selectedNames();
  if (selected.size() < 2) {
    if (currentName_.isEmpty()) {
      UtilForms::showErrorMessage(tr("Select a table"));
      return;
    }
    const QString path = askSavePath(filter);
    if (path.isEmpty()) return;
    const ExportOutcome outcome = writer(tables_.value(currentName_), path);
    if (outcome.success)
      UtilForms::showInfoMessage(tr("Export completed"));
    else
      reportFailure(path, outcome);
    return;
  }
  PromptFile request;
  request.parent = this;
  request.caption = tr("Select Folder");
  request.folder = TfrmProject::resultDir();
  const QString folder = uiPrompter().existingDirectory(request);
  if (folder.isEmpty()) return;
  // Each file is named after its row: rows A, B and C with tables for A and C only, and the
  // extension ".csv", give A.csv and C.csv in the folder, as a name without a table is passed
  // over.
  for (const QString& name : selected) {
    if (!tables_.contains(name)) continue;
    const QString path = QDir(folder).filePath(name + extension);
    const ExportOutcome outcome = writer(tables_.value(name), path);
    // The first failure ends the run with its own message; files already written stay in the
    // folder.
    if (!outcome.success) {
      reportFailure(path, outcome);
      return;
    }
  }
  UtilForms::showInfoMessage(tr("Exportación finalizada"));
}

// Shares filter, extension and writer with on_actionCSVName_triggered; the last argument of
// exportResultCsv alone tells the two apart.
void ProcessTable::on_actionCSV_triggered() {
  exportTables("CSV (*.csv)", ".csv",
               [](const ResultTable& table, const QString& path) { return exportResultCsv(table, path, false); });
}

void ProcessTable::on_actionCSVName_triggered() {
  qCDebug(lcWorkbenchResults) << "CSV Name";
  exportTables("CSV (*.csv)", ".csv",
               [](const ResultTable& table, const QString& path) { return exportResultCsv(table, path, true); });
}

// Needs a result on show even when several rows are selected, since the check comes before
// exportTables looks at the selection.
void ProcessTable::on_actionPDF_triggered() {
  if (currentName_.isEmpty()) {
    UtilForms::showErrorMessage(tr("Select a table"));
    return;
  }
  exportTables("PDF (*.pdf)", ".pdf", [](const ResultTable& table, const QString& path) {
    return exportResultPdf(table, path);
  });
}

void ProcessTable::on_actionXML_triggered() {
  if (currentName_.isEmpty()) {
    UtilForms::showErrorMessage(tr("Select a table"));
    return;
  }
  exportTables("XML (*.xml)", ".xml", [](const ResultTable& table, const QString& path) {
    return exportResultXml(table, path);
  });
}

// Does not go through exportTables: all the selected tables go to a single path in one writer
// call. The names come from the selected rows alone, so the result on show is written only if its
// row is selected too.
void ProcessTable::on_actionExcel_triggered() {
  if (currentName_.isEmpty()) {
    UtilForms::showErrorMessage(tr("Select a table"));
    return;
  }
  const QString path = askSavePath("Excel (*.xlsx)");
  if (path.isEmpty()) return;
  QStringList names;
  for (const QString& name : selectedNames())
    if (tables_.contains(name)) names << name;
  if (names.isEmpty()) {
    UtilForms::showErrorMessage(tr("Select a table"));
    return;
  }
  // The open tab picks the writer: the first tab gives the plain workbook, another one the
  // formatted workbook.
  const ExportOutcome outcome = tabWidget_->currentIndex() != 0 ? exportResultXlsxFormatted(tables_, names, path)
                                                                : exportResultXlsx(tables_, names, path);
  if (outcome.success)
    UtilForms::showInfoMessage(tr("Export completed"));
  else
    reportFailure(path, outcome);
}

// Works on the outputs themselves, not on tables_, so an output needs no table to be exported. A
// position in displayNames_ is the same position in outputs_, and the loop stops at the end of the
// shorter list.
void ProcessTable::on_actionJSON_triggered() {
  // A selected row keeps the output at its own position, also under a repeated name.
  std::vector<TVorOutput*> chosen;
  for (const QString& name : selectedNames())
    for (std::size_t i = 0; i < displayNames_.size() && i < outputs_.size(); ++i)
      if (displayNames_[i] == name.toStdString()) chosen.push_back(outputs_[i]);
  if (chosen.empty()) {
    UtilForms::showErrorMessage(tr("Seleccione al menos una tabla para exportar"));
    return;
  }
  for (TVorOutput* output : chosen) {
    const QString path = askSavePath("JSON (*.json)");
    // Each output has its own prompt, so cancelling one skips that output and goes on to the next,
    // while a failed write ends the whole export.
    if (path.isEmpty()) continue;
    const std::string text = output->toJson();
    QString error;
    if (!UtilFile::replaceFile(path, QByteArray::fromStdString(text), &error)) {
      reportFailure(path, ExportOutcome::failure(error));
      return;
    }
  }
  UtilForms::showInfoMessage(tr("Exportación finalizada"));
}

// With no table under the current name it returns early and the clipboard keeps what it had.
void ProcessTable::on_copy() {
  if (!tables_.contains(currentName_)) return;
  // The texts the window shows, not the engine's names of the record.
  const ResultTable table = tables_.value(currentName_);
  std::string text;
  // A tab follows every cell, the last one included, and an empty line closes the text: columns A
  // and B with one row 1, 2 give "A\tB\t\n1\t2\t\n\n".
  for (const QString& name : table.columnNames) text += name.toStdString() + "\t";
  text += "\n";
  for (const std::vector<std::string>& row : table.cells) {
    for (const std::string& cell : row) text += cell + "\t";
    text += "\n";
  }
  text += "\n";
  auto* data = new QMimeData();
  data->setData("text/plain", QByteArray::fromStdString(text));
  // The clipboard takes ownership of the data object, so it must not be deleted here.
  QApplication::clipboard()->setMimeData(data);
}
