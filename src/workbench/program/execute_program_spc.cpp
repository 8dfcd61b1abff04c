/*
 * Hands the editor's text, or just its selection, to a single engine batch and shows the batch's
 * progress while it runs. Both entry points clear the list, pass a new listener to executeText and
 * append that listener's messages after it returns. The engine's callback leads to reportProgress,
 * whose result passes the Cancel flag back.
 */
#include "execute_program_spc.h"

#include <QAction>
#include <QListWidget>
#include <QProgressDialog>

#include "editor.h"
#include "main_window.h"
#include "process_executer.h"
#include "program_run.h"
#include "prompt/ui_prompter.h"
#include "run_guard.h"
#include "tfrm_project.h"
#include "vorengine/execute.h"
#include "vorengine/messages.h"

ExecuteProgramSPC::ExecuteProgramSPC(QWidget* parent, const QString& filePath) : ProcessProgramSPC(parent, QString()) {
  setObjectName(QStringLiteral("ExecuteProgramSPC"));
  compileAction()->setVisible(false);
  batchProgress = new QProgressDialog(tr("Compiling..."), tr("Cancel"), 0, 100, this);
  // A new QProgressDialog shows itself once its minimum duration has passed; cancel() stops that
  // timer, so the dialog stays hidden until a run uses it.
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
  // A set of one program, run twice, gives the same line both times; without the reset the second
  // run would not list it.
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
  const std::string utf8 = text.toStdString();
  std::shared_ptr<TVorExecute> batch;
  RunStep step;
  fillStep(step);
  // open has to come before work, because it creates the batch that work dereferences. The lambdas
  // capture locals by reference, so the step must not be used after this function returns.
  step.open = [&](const std::shared_ptr<TVorDictionary>& dictionary) {
    TfrmProject::setExecute(vor::makeExecute(dictionary));
    batch = TfrmProject::execute();
    batch->setErrorsListener(listener);
    // Called only inside the work below, while this window lives.
    batch->setCallback([this](void*, const TVorExecuteCallbackInfo& info, void*) { return reportProgress(info); });
  };
  step.progress = batchProgress;
  step.cancelled = &batchCancelled;
  step.name = "ExecuteProgramSPC::executeText";
  step.work = [&] { batch->executeText(utf8); };
  // TfrmProject still holds the batch after the run, and the callback holds a pointer to this
  // window, so the callback is removed.
  step.detach = [] {
    if (TfrmProject::execute()) TfrmProject::execute()->setCallback(nullptr);
  };
  ProgramRun::run(step);
}

bool ExecuteProgramSPC::reportProgress(const TVorExecuteCallbackInfo& info) {
  const QString program = QString::fromStdString(info.program);
  // The engine counts the running program from 1.
  const QString count = QStringLiteral("%1/%2").arg(info.current).arg(info.total);
  batchProgress->setValue(info.percent);
  batchProgress->setLabelText(QStringLiteral("Current Program :") + program + QStringLiteral(" - ") + count);
  const QString line = QStringLiteral("Current Program: ") + program + QStringLiteral(" - ") + count;
  // Repeated reports for one program give the same text; a changed name or count adds a line, such
  // as "Current Program: A - 2/5" after "Current Program: A - 1/5".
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
