#include "rundef_assistant_window.h"

#include <QAction>

#include "forms/util_forms.h"
#include "rundef_central_widget.h"

namespace {

// Windows made in this run, for their titles.
int windowCount = 0;

}  // namespace

void RundefAssistantWindow::retranslate() {
  BasisAssistantWindow::retranslate();
  setWindowTitle(tr("RUNDEF Assistant_") + QString::number(number_));
}

RundefAssistantWindow::RundefAssistantWindow(const QString& commandText, QWidget* parent)
    : BasisAssistantWindow(parent) {
  number_ = ++windowCount;
  RundefAssistantWindow::retranslate();
  form_ = new RundefCentralWidget(commandText);
  setCentralWidget(form_);
  // Every text can be opened: what the reader does not find stays empty.
  setValid(true);
  connect(this, &RundefAssistantWindow::saveRundef, this, &AssistantWindowFrame::saveAssistant);
}

void RundefAssistantWindow::save() {
  const RundefText command = form_->buildRundefText();
  if (!command.error.isEmpty()) {
    UtilForms::showErrorMessage(command.error);
    return;
  }
  emit saveRundef(command.text + "\n");
  if (auto* cancel = findChild<QAction*>("actionCancel")) cancel->trigger();
}
