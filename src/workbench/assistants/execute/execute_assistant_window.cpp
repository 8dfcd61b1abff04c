/*
 * Puts the form for calling another program into a numbered assistant window and turns its
 * contents into a command on save. Construction judges validity from what the form managed to
 * read; save stops at the first problem with an error box and leaves the window open.
 */
#include "execute_assistant_window.h"

#include <QAction>

#include "execute_central_widget.h"
#include "files/util_file.h"
#include "forms/util_forms.h"

namespace {

// Windows made in this run, for their titles.
int windowCount = 0;

}  // namespace

void ExecuteAssistantWindow::retranslate() {
  BasisAssistantWindow::retranslate();
  setWindowTitle(tr("EXECUTE Assistant_") + QString::number(number_));
}

ExecuteAssistantWindow::ExecuteAssistantWindow(const QString& commandText, QWidget* parent)
    : BasisAssistantWindow(parent) {
  number_ = ++windowCount;
  // number_ has to be counted first because the title shows it.
  ExecuteAssistantWindow::retranslate();
  form_ = new ExecuteCentralWidget(commandText);
  setCentralWidget(form_);
  resize(475, 320);
  // The base found no dictionary to work on when it has no entity names, and said so.
  setValid(!entityNames().isEmpty() &&
           (commandText.isEmpty() || (form_->programAccepted() && form_->parametersRead())));
  connect(this, &ExecuteAssistantWindow::saveExecute, this, &AssistantWindowFrame::saveAssistant);
}

void ExecuteAssistantWindow::save() {
  const QString program = form_->programFile();
  if (program.isEmpty()) {
    UtilForms::showErrorMessage(tr("Program name is empty"));
    return;
  }
  if (!UtilFile::fileExists(program)) {
    UtilForms::showErrorMessage(tr("Program file does not exist"));
    return;
  }
  const ExecuteText command = ExecuteCommandText::command(program, form_->parameters());
  if (!command.error.isEmpty()) {
    UtilForms::showErrorMessage(command.error);
    return;
  }
  emit saveExecute(command.text);
  // Closing comes last, after the command has been handed over; without an action of that name the
  // window stays open.
  if (auto* cancel = findChild<QAction*>("actionCancel")) cancel->trigger();
}
