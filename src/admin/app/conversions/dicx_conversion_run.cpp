/*
 * Runs one conversion from the click on Run to the filled report. run() refuses a second start,
 * locks the Run button, opens the progress dialog and hands over to convert(), which calls the
 * engine, builds the report and shows it. The Cancel button only reaches the engine through the
 * cancelRequested flag, which the progress object asks for. An outcome is returned only after the
 * report has been shown.
 */
#include "dicx_conversion_run.h"

#include <QCheckBox>
#include <QDebug>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <exception>

#include "admin_logging.h"
#include "forms/util_forms.h"
#include "gui_conversions_basis_form.h"
#include "prompt/ui_prompter.h"
#include "tool_progress.h"
#include "vorengine/dataset.h"
#include "vorengine/dicx.h"

std::optional<DicxConversionOutcome> DicxConversionRun::run(QWidget* window, GuiConversionsBasisForm& form,
                                                            const DicxConversionRequest& request) {
  if (running) return std::nullopt;
  if (request.input.isEmpty() && request.output.isEmpty()) {
    PromptMessage message;
    message.text = tr("Please enter the empty fields.");
    uiPrompter().message(message);
    return std::nullopt;
  }
  // The engine lets events run while it converts: no second run may start meanwhile.
  running = true;
  form.runBtn->setEnabled(false);
  // Cleared before the dialog appears, so a cancel from an earlier run does not stop this one.
  cancelRequested = false;
  dialog = new QProgressDialog(request.progressLabel, tr("Cancel"), 0, 100, window);
  dialog->setWindowModality(Qt::WindowModal);
  // An equal minimum and maximum make Qt show a busy bar instead of a percentage.
  dialog->setRange(0, 0);
  QObject::connect(dialog, &QProgressDialog::canceled, window, request.cancel);
  dialog->show();
  std::optional<DicxConversionOutcome> outcome = convert(form, request);
  // Reached after a failed conversion too, because convert() catches standard exceptions and
  // returns nothing.
  form.runBtn->setEnabled(true);
  running = false;
  return outcome;
}

std::optional<DicxConversionOutcome> DicxConversionRun::convert(GuiConversionsBasisForm& form,
                                                                const DicxConversionRequest& request) {
  qCDebug(lcAdminConversions).noquote() << request.input << request.output;
  DicxConversionOutcome outcome;
  try {
    // The function reads the flag anew on each call, so a Cancel during the conversion is seen.
    ToolProgress progress(dialog, [this] { return cancelRequested; });
    outcome.started = QDateTime::currentDateTime();
    const std::shared_ptr<TVorDataset> report =
        vor::tools::convertDicxToVxdb(nullptr, request.input.toUtf8().toStdString(),
                                      request.output.toUtf8().toStdString(), form.checkBoxSDC->isChecked(),
                                      progress.callback(), form.checkBoxEncrypt->isChecked());
    outcome.ended = QDateTime::currentDateTime();
    // Built inside the try block, so an error while reading the report is shown like an engine
    // error.
    outcome.report = buildDicxConversionReport(*report);
  } catch (const std::exception& error) {
    qCDebug(lcAdminConversions) << "--------------";
    qCDebug(lcAdminConversions) << error.what();
    qCDebug(lcAdminConversions) << "--------------";
    if (dialog) dialog->hide();
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
    return std::nullopt;
  }
  form.textEdit->setPlainText(outcome.report.text);
  // The QPointer turns null if the dialog is destroyed while the engine lets events run, hence the
  // test.
  if (dialog) {
    if (!cancelRequested && dialog->value() < 100) dialog->setValue(100);
    dialog->hide();
  }
  UtilForms::showInfoMessage(tr("Convertion completed"));
  form.tabWidget->setTabEnabled(GuiConversionsBasisForm::kLogTab, true);
  form.tabWidget->setTabEnabled(GuiConversionsBasisForm::kReportTab, true);
  form.tabWidget->setCurrentIndex(GuiConversionsBasisForm::kReportTab);
  return outcome;
}
