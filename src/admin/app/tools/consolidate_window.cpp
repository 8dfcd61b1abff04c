/*
 * Runs databaseConsolidate on a chosen dictionary and output folder. The busy dialog is opened
 * before the tool starts, and runTool closes it when the tool has returned or thrown a standard
 * exception, before a message appears.
 */
#include "consolidate_window.h"

#include <QLineEdit>

#include "tool_progress.h"
#include "vorengine/dataset.h"
#include "vorengine/tools.h"

ConsolidateWindow::ConsolidateWindow(QWidget* parent)
    : DatabaseToolWindow(parent, "ConsolidateWindow", tr("Consolidate Database")) {
  setAttribute(Qt::WA_DeleteOnClose);
  addDictionaryRow({"(*.*)", "consolidate", QString(), QString()});
  addOutputFolderRow("groupBoxOutput", "horizontalLayout_3");
  finishForm();
}

void ConsolidateWindow::run() {
  if (!dictionaryAndFolderGiven()) return;
  openBusyDialog(tr("Consolidate progress"));
  progressDialog->show();
  // Reads cancelRequested through the lambda whenever it is called. The object must live until
  // runTool returns, since the tool uses its callback.
  ToolProgress progress(progressDialog, [this] { return cancelRequested; });
  const std::string dictionary = linePathDictionary->text().toStdString();
  const std::string folder = lineOutputFolder->text().toStdString();
  runTool([&] { return vor::tools::databaseConsolidate(dictionary, folder, progress.callback()); },
          tr("Report") + " - " + tr("Consolidate tool"), tr("Consolidate complete"), [this] { closeBusyDialog(); });
}

void ConsolidateWindow::retranslate() {
  DatabaseToolWindow::retranslate();
  setWindowTitle(tr("Consolidate Database"));
}
