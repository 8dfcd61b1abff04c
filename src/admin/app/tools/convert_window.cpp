#include "convert_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "prompt/ui_prompter.h"
#include "tool_window_support.h"
#include "vorengine/dataset.h"
#include "vorengine/dicx.h"

ConvertWindow::ConvertWindow(QWidget* parent) : DatabaseToolWindow(parent, "ConvertWindow", tr("Convert Database")) {
  setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* buttonLoadDictionary = addChooser(addRow("groupBoxDb1", tr("Dictionary"), "horizontalLayout_2"),
                                                 "buttonLoadDictionary", &linePathDictionary, "linePathDictionary");
  QPushButton* buttonLoadOutputFolder =
      addChooser(addRow("groupBoxOutput", tr("Output Folder"), "horizontalLayout_3", true), "buttonLoadOutputFolder",
                 &lineOutputFolder, "lineOutputFolder");
  finishForm();
  // The disclosure-control switch sits right after the scheme row.
  checkBoxGenerateSDC = new QCheckBox(tr("Generate SDC"), tabWidget->widget(executionTabIndex));
  checkBoxGenerateSDC->setObjectName("checkBoxGenerateSDC");
  auto* sdcLayout = new QVBoxLayout;
  sdcLayout->setObjectName("verticalLayout_4");
  sdcLayout->addWidget(checkBoxGenerateSDC);
  rows->insertLayout(rows->count() - 2, sdcLayout);

  connect(buttonLoadDictionary, &QPushButton::clicked, this, &ConvertWindow::on_loadDictionary);
  connect(buttonLoadOutputFolder, &QPushButton::clicked, this, &ConvertWindow::on_loadOutputFolder);
  connect(buttonLoadScheme, &QPushButton::clicked, this, &ConvertWindow::on_loadScheme);
  connect(buttonSaveScheme, &QPushButton::clicked, this, &ConvertWindow::on_saveScheme);
  connect(buttonRun, &QPushButton::clicked, this, &ConvertWindow::on_run);
  connect(buttonHelp, &QPushButton::clicked, this, &ConvertWindow::on_help);
}

bool ConvertWindow::validateInputs() {
  if (linePathDictionary->text().isEmpty()) return tooldb::showMissing("dictionary"), false;
  if (lineOutputFolder->text().isEmpty()) return tooldb::showMissing("output folder"), false;
  return true;
}

void ConvertWindow::on_loadDictionary() {
  const QString path = tooldb::selectOpenFile(this, tr("Select dictionary"), "(*.dicx)");
  if (!path.isEmpty()) linePathDictionary->setText(path);
}

void ConvertWindow::on_loadOutputFolder() {
  const QString folder = tooldb::selectFolder(this, tr("Select output folder"));
  if (!folder.isEmpty()) lineOutputFolder->setText(folder);
}

void ConvertWindow::on_loadScheme() {
  QJsonObject scheme;
  if (!tooldb::loadScheme(this, scheme)) return;
  const QString missing = tooldb::firstMissingKey(scheme, {"dictionary", "outputFolder"});
  if (!missing.isEmpty()) return tooldb::showMissing(missing);
  const QString dictionary = scheme.value("dictionary").toString();
  const QString folder = scheme.value("outputFolder").toString();
  if (!tooldb::checkSchemeFile(dictionary, ".dicx", tr("Dictionary must be .dicx")) ||
      !tooldb::checkSchemeFolder(folder))
    return;
  linePathDictionary->setText(dictionary);
  lineOutputFolder->setText(folder);
}

void ConvertWindow::on_saveScheme() {
  if (!validateInputs()) return;
  tooldb::saveScheme(this, QJsonObject{{"type", "convertDicxToVxdb"},
                                       {"dictionary", linePathDictionary->text()},
                                       {"outputFolder", lineOutputFolder->text()}});
}

bool ConvertWindow::onProgress(const QString& message) {
  if (progressDialog) progressDialog->setLabelText(message);
  QCoreApplication::processEvents();
  if (cancelRequested) {
    PromptMessage question;
    question.icon = QMessageBox::Question;
    question.title = tr("Cancel");
    question.text = tr("Cancel convertion?");
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    question.defaultButton = QMessageBox::No;
    cancelRequested = uiPrompter().message(question) == QMessageBox::Yes;
    if (!cancelRequested && progressDialog) progressDialog->show();
  }
  return cancelRequested;
}

void ConvertWindow::on_run() {
  if (!validateInputs()) return;
  cancelRequested = false;
  progressDialog = new QProgressDialog(tr("Convert progress"), tr("Cancel"), 0, 100, this);
  progressDialog->setWindowModality(Qt::WindowModal);
  progressDialog->setRange(0, 0);
  auto* cancel = new QPushButton(tr("Cancel"), progressDialog);
  progressDialog->setCancelButton(cancel);
  connect(cancel, &QPushButton::clicked, this, &ConvertWindow::requestCancel);
  connect(progressDialog, &QProgressDialog::canceled, this, &ConvertWindow::requestCancel);
  progressDialog->show();
  const std::string source = linePathDictionary->text().toStdString();
  const std::string folder = lineOutputFolder->text().toStdString();
  const bool sdc = checkBoxGenerateSDC->isChecked();
  auto progress = [this](void*, std::string message, int) { return onProgress(QString::fromStdString(message)); };
  runTool([&] { return vor::tools::convertDicxToVxdb(nullptr, source, folder, sdc, progress, true); },
          tr("Report") + " - " + tr("Conversion") + " .dicx --> .vxdb", tr("Convert complete"), [this] {
            if (progressDialog) progressDialog->close();
          });
}

void ConvertWindow::retranslate() {
  DatabaseToolWindow::retranslate();
  setWindowTitle(tr("Convert Database"));
  setRowTitle("groupBoxDb1", tr("Dictionary"));
  setRowTitle("groupBoxOutput", tr("Output Folder"));
  checkBoxGenerateSDC->setText(tr("Generate SDC"));
}
