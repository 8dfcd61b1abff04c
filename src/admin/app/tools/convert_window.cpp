/*
 * Runs convertDicxToVxdb on a chosen dictionary and output folder and passes on the state of an
 * extra check box. A cancel request only sets cancelRequested. The progress callback leads to
 * onProgress, which processes events so that the click arrives, asks the user and returns the
 * answer to the converter.
 */
#include "convert_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "prompt/ui_prompter.h"
#include "vorengine/dataset.h"
#include "vorengine/dicx.h"

ConvertWindow::ConvertWindow(QWidget* parent) : DatabaseToolWindow(parent, "ConvertWindow", tr("Convert Database")) {
  setAttribute(Qt::WA_DeleteOnClose);
  addDictionaryRow({"(*.dicx)", "convertDicxToVxdb", ".dicx", tr("Dictionary must be .dicx")});
  addOutputFolderRow("groupBoxOutput", "horizontalLayout_3");
  finishForm();
  // The disclosure-control switch sits right after the scheme row.
  checkBoxGenerateSDC = new QCheckBox(tr("Generate SDC"), tabWidget->widget(executionTabIndex));
  checkBoxGenerateSDC->setObjectName("checkBoxGenerateSDC");
  auto* sdcLayout = new QVBoxLayout;
  sdcLayout->setObjectName("verticalLayout_4");
  sdcLayout->addWidget(checkBoxGenerateSDC);
  // With the spacer that finishForm can add, the rows are dictionary, folder, scheme, spacer and
  // run. The count is 5, so index 3 puts the box between scheme and spacer.
  rows->insertLayout(rows->count() - 2, sdcLayout);
}

bool ConvertWindow::onProgress(const QString& message) {
  if (progressDialog) progressDialog->setLabelText(message);
  // The tool runs in the window's own thread, so a click on Cancel is delivered only when events
  // are processed here.
  QCoreApplication::processEvents();
  if (cancelRequested) {
    PromptMessage question;
    question.icon = QMessageBox::Question;
    question.title = tr("Cancel");
    question.text = tr("Cancel convertion?");
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    question.defaultButton = QMessageBox::No;
    // A No clears the request, so the next message does not ask again. The dialog is shown once
    // more because cancelling hides it.
    cancelRequested = uiPrompter().message(question) == QMessageBox::Yes;
    if (!cancelRequested && progressDialog) progressDialog->show();
  }
  return cancelRequested;
}

void ConvertWindow::run() {
  if (!dictionaryAndFolderGiven()) return;
  // Closing a QProgressDialog also emits canceled, so the flag can still be set from the previous
  // run. Without the reset, the first progress message would ask about cancelling.
  cancelRequested = false;
  openBusyDialog(tr("Convert progress"));
  auto* cancel = new QPushButton(tr("Cancel"), progressDialog);
  // openBusyDialog leaves the dialog without a cancel button, so this window adds its own; the
  // dialog takes ownership of it.
  progressDialog->setCancelButton(cancel);
  connect(cancel, &QPushButton::clicked, this, &ConvertWindow::requestCancel);
  connect(progressDialog, &QProgressDialog::canceled, this, &ConvertWindow::requestCancel);
  progressDialog->show();
  const std::string source = linePathDictionary->text().toStdString();
  const std::string folder = lineOutputFolder->text().toStdString();
  const bool sdc = checkBoxGenerateSDC->isChecked();
  auto progress = [this](void*, std::string message, int) { return onProgress(QString::fromStdString(message)); };
  runTool([&] { return vor::tools::convertDicxToVxdb(nullptr, source, folder, sdc, progress, true); },
          tr("Report") + " - " + tr("Conversion") + " .dicx --> .vxdb", tr("Convert complete"),
          [this] { closeBusyDialog(); });
}

void ConvertWindow::retranslate() {
  DatabaseToolWindow::retranslate();
  setWindowTitle(tr("Convert Database"));
  checkBoxGenerateSDC->setText(tr("Generate SDC"));
}
