#include "execute_program_spc.h"

#include <QAction>
#include <QDebug>
#include <QListWidget>
#include <QProgressDialog>

#include <iostream>

#include "editor.h"
#include "main_window.h"
#include "process_executer.h"
#include "program_logging.h"
#include "run_guard.h"
#include "prompt/ui_prompter.h"
#include "tfrm_project.h"
#include "vorengine/execute.h"
#include "vorengine/messages.h"
#include "vorengine/utils.h"

ExecuteProgramSPC::ExecuteProgramSPC(QWidget* parent, const QString& filePath) : ProcessProgramSPC(parent, QString()) {
  setObjectName(QStringLiteral("ExecuteProgramSPC"));
  compileAction()->setVisible(false);
  batchProgress = new QProgressDialog(tr("Compiling..."), tr("Cancel"), 0, 100, this);
  batchProgress->cancel();
  connect(batchProgress, &QProgressDialog::canceled, this, &ExecuteProgramSPC::cancelExecuteProcess);
  if (!filePath.isEmpty()) openFile(filePath);
}

void ExecuteProgramSPC::run() {
  if (RunGuard::busy()) return;
  if (editor()->textCursor().hasSelection()) {
    runExecuteByBlock();
  } else {
    runProgram(editor()->toPlainText());
  }
}

void ExecuteProgramSPC::clearBatchMessages() {
  clearErrorList();
  lastProgressLine.clear();
}

void ExecuteProgramSPC::runProgram(const QString& text) {
  if (text.isEmpty()) {
    uiPrompter().about(this, tr("Run"), tr("Please <b>open </b>a program file or <b>write</b> a command "));
    return;
  }
  clearBatchMessages();
  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  executeText(text, listener);
  appendMessages(ProcessExecuter::compileMessages(*listener, false));
}

void ExecuteProgramSPC::runExecuteByBlock() {
  if (RunGuard::busy()) return;
  clearBatchMessages();
  const QTextCursor cursor = editor()->textCursor();
  if (!cursor.hasSelection()) return;
  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  executeText(selectionProgramText(cursor), listener);
  appendMessages(ProcessExecuter::blockCompileMessages(*listener, selectionLineOffset(cursor), false));
}

void ExecuteProgramSPC::executeText(const QString& text, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener) {
  const RunGuard guard;
  if (!guard.acquired()) return;
  MainWindow* main = MainWindow::instance();
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  if (!dictionary) {
    main->setBusy(tr("Execution Canceled"), false);
    uiPrompter().about(this, tr("Dicctionary Selection"), tr("The <b>Select at least one dictionary</b> "));
    return;
  }
  enterWorkingFolder();
  try {
    TfrmProject::setExecute(vor::makeExecute(dictionary));
    const std::shared_ptr<TVorExecute> batch = TfrmProject::execute();
    const std::string utf8 = text.toStdString();
    batch->setErrorsListener(listener);
    batchProgress->setWindowModality(Qt::WindowModal);
    batchProgress->reset();
    batchCancelled = false;
    // Called only inside executeText below, while this window lives.
    batch->setCallback([this](void*, const TVorExecuteCallbackInfo& info, void*) { return reportProgress(info); });
    qCDebug(lcWorkbenchProgram) << "Before execute ";
    main->setBusy(tr("Processing"), true);
    vor::measureTime([&] { batch->executeText(utf8); });
    qCDebug(lcWorkbenchProgram) << "After execute executeprogramspc.cpp";
    batch->setCallback(nullptr);
    if (!batchCancelled) {
      if (batchProgress->value() < 100) batchProgress->setValue(100);
      main->setBusy(tr("Execution Finished"), false);
      main->setBusy(tr("Creating Table"), true);
      main->setBusy(tr("Table Created"), false);
    }
  } catch (const std::exception& e) {
    if (TfrmProject::execute()) TfrmProject::execute()->setCallback(nullptr);
    main->setBusy(tr("Execution Failed"), false);
    std::cout << "Error: " << e.what() << std::endl;
    appendMessages({QString::fromStdString(vor::exceptionText(e))});
  }
}

bool ExecuteProgramSPC::reportProgress(const TVorExecuteCallbackInfo& info) {
  const QString program = QString::fromStdString(info.program);
  // The engine counts the running program from 1.
  const QString count = QStringLiteral("%1/%2").arg(info.current).arg(info.total);
  batchProgress->setValue(info.percent);
  batchProgress->setLabelText(QStringLiteral("Current Program :") + program + QStringLiteral(" - ") + count);
  const QString line = QStringLiteral("Current Program: ") + program + QStringLiteral(" - ") + count;
  if (line != lastProgressLine) {
    appendMessages({line});
    lastProgressLine = line;
  }
  return batchCancelled;
}

void ExecuteProgramSPC::cancelExecuteProcess() {
  MainWindow::instance()->setBusy(tr("Execution Canceled"), false);
  batchCancelled = true;
}
