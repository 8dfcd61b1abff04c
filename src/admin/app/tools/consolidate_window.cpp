#include "consolidate_window.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

#include "tool_progress.h"
#include "tool_window_support.h"
#include "vorengine/dataset.h"
#include "vorengine/tools.h"

ConsolidateWindow::ConsolidateWindow(QWidget* parent)
    : DatabaseToolWindow(parent, "ConsolidateWindow", tr("Consolidate Database")) {
  setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* buttonLoadDictionary = addChooser(addRow("groupBoxDb1", tr("Dictionary"), "horizontalLayout_2"),
                                                 "buttonLoadDictionary", &linePathDictionary, "linePathDictionary");
  QPushButton* buttonLoadOutputFolder =
      addChooser(addRow("groupBoxOutput", tr("Output Folder"), "horizontalLayout_3", true), "buttonLoadOutputFolder",
                 &lineOutputFolder, "lineOutputFolder");
  finishForm();
  connect(buttonLoadDictionary, &QPushButton::clicked, this, &ConsolidateWindow::on_loadDictionary);
  connect(buttonLoadOutputFolder, &QPushButton::clicked, this, &ConsolidateWindow::on_loadOutputFolder);
  connect(buttonLoadScheme, &QPushButton::clicked, this, &ConsolidateWindow::on_loadScheme);
  connect(buttonSaveScheme, &QPushButton::clicked, this, &ConsolidateWindow::on_saveScheme);
  connect(buttonRun, &QPushButton::clicked, this, &ConsolidateWindow::on_run);
  connect(buttonHelp, &QPushButton::clicked, this, &ConsolidateWindow::on_help);
}

bool ConsolidateWindow::validateInputs() {
  if (linePathDictionary->text().isEmpty()) return tooldb::showMissing("dictionary"), false;
  if (lineOutputFolder->text().isEmpty()) return tooldb::showMissing("output folder"), false;
  return true;
}

void ConsolidateWindow::on_loadDictionary() {
  const QString path = tooldb::selectOpenFile(this, tr("Select dictionary"), "(*.*)");
  if (!path.isEmpty()) linePathDictionary->setText(path);
}

void ConsolidateWindow::on_loadOutputFolder() {
  const QString folder = tooldb::selectFolder(this, tr("Select output folder"));
  if (!folder.isEmpty()) lineOutputFolder->setText(folder);
}

void ConsolidateWindow::on_loadScheme() {
  QJsonObject scheme;
  if (!tooldb::loadScheme(this, scheme)) return;
  const QString missing = tooldb::firstMissingKey(scheme, {"dictionary", "outputFolder"});
  if (!missing.isEmpty()) return tooldb::showMissing(missing);
  const QString dictionary = scheme.value("dictionary").toString();
  const QString folder = scheme.value("outputFolder").toString();
  if (!tooldb::checkSchemeFile(dictionary, QString(), QString()) || !tooldb::checkSchemeFolder(folder)) return;
  linePathDictionary->setText(dictionary);
  lineOutputFolder->setText(folder);
}

void ConsolidateWindow::on_saveScheme() {
  if (!validateInputs()) return;
  tooldb::saveScheme(this, QJsonObject{{"type", "consolidate"},
                                       {"dictionary", linePathDictionary->text()},
                                       {"outputFolder", lineOutputFolder->text()}});
}

void ConsolidateWindow::on_run() {
  if (!validateInputs()) return;
  progressDialog = new QProgressDialog(tr("Consolidate progress"), tr("Cancel"), 0, 100, this);
  progressDialog->setWindowModality(Qt::WindowModal);
  progressDialog->setRange(0, 0);
  progressDialog->setCancelButton(nullptr);
  progressDialog->show();
  ToolProgress progress(progressDialog, [this] { return cancelRequested; });
  const std::string dictionary = linePathDictionary->text().toStdString();
  const std::string folder = lineOutputFolder->text().toStdString();
  runTool([&] { return vor::tools::databaseConsolidate(dictionary, folder, progress.callback()); },
          tr("Report") + " - " + tr("Consolidate tool"), tr("Consolidate complete"), [this] {
            if (progressDialog) progressDialog->close();
          });
}

void ConsolidateWindow::retranslate() {
  DatabaseToolWindow::retranslate();
  setWindowTitle(tr("Consolidate Database"));
  setRowTitle("groupBoxDb1", tr("Dictionary"));
  setRowTitle("groupBoxOutput", tr("Output Folder"));
}
