/*
 * Compiles or runs a program text for callers that have no message list, and builds the message
 * lines that the program windows use too. compileProgram and execute each make a new listener,
 * pass it through compileOnly or runProgram to ProgramRun, and then join the listener's lines into
 * one error box. Progress comes back through reportProgress, which returns the flag set by Cancel.
 * A static initializer registers an executer, created on first use, as the default runner.
 */
#include "process_executer.h"

#include <QDebug>
#include <QProgressDialog>

#include <iostream>

#include "forms/util_forms.h"
#include "main_window.h"
#include "program_logging.h"
#include "program_run.h"
#include "prompt/ui_prompter.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/messages.h"
#include "vorengine/session.h"
#include "vorengine/utils.h"

namespace {

QString positionedLine(const std::string& codeName, const SpcMessageRecord& record, int firstLine) {
  return QString::fromStdString(codeName) + QStringLiteral(" line ") + QString::number(record.line + firstLine) +
         QLatin1Char(':') + QString::number(record.column) + QLatin1Char(' ') + QString::fromStdString(record.text);
}

QStringList messageLines(const TVorSpcErrorsListenerImpl& listener, int firstLine) {
  QStringList lines;
  for (const SpcMessageRecord& record : listener.errors()) lines << ProcessExecuter::errorLine(record, firstLine);
  for (const SpcMessageRecord& record : listener.warnings()) lines << ProcessExecuter::warningLine(record, firstLine);
  return lines;
}

// The default runner lives with the main window, which deletes it at the end.
ProgramRunner& mainWindowExecuter() {
  // QPointer turns null when the main window deletes the executer, so a later call creates another
  // instead of returning a dangling reference.
  static QPointer<ProcessExecuter> executer;
  if (executer.isNull()) executer = new ProcessExecuter(QString(), MainWindow::instance());
  return *executer;
}

// Linking the program room makes its executer the runner of every window that writes programs.
[[maybe_unused]] const bool kDefaultRunnerSet = (setDefaultProgramRunner(&mainWindowExecuter), true);

}  // namespace

ProcessExecuter::ProcessExecuter(const QString& text, QObject* parent) : QObject(parent), text(text) {
  // The dialog needs a widget as parent and this object is none, so the main window owns it as
  // well.
  dialog = new QProgressDialog(tr("Compiling..."), tr("Cancel"), 0, 100, MainWindow::instance());
  dialog->cancel();
  connect(dialog, &QProgressDialog::canceled, this, &ProcessExecuter::on_cancelProcess);
}

// If the main window went first, it has already deleted the dialog; the QPointer is then null and
// the delete does nothing.
ProcessExecuter::~ProcessExecuter() { delete dialog.data(); }

bool ProcessExecuter::compileProgram(const QString& program) {
  if (program.isEmpty()) {
    uiPrompter().about(MainWindow::instance(), tr("Error"), tr("Program code is empty"));
    return false;
  }
  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  // The result and the listener are tested separately because a failure reported as an exception
  // may leave no record. Warnings open the box but do not change the result returned.
  const bool ok = compileOnly(program, listener);
  const QStringList lines = compileMessages(*listener, false);
  if (ok && !listener->hasErrors() && !listener->hasWarnings())
    MainWindow::instance()->setBusy(tr("Compilation successful, no errors or warnings found"), false);
  if (!lines.isEmpty()) UtilForms::showErrorMessage(lines.join(QLatin1Char('\n')));
  return ok;
}

bool ProcessExecuter::compileOnly(const QString& program, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener) {
  ProgramStep step;
  fillStep(step);
  return ProgramRun::compileInSession(step, program, listener.get());
}

// An exception goes to the error box here, while ProcessProgramSPC's own fillStep lists it as a
// message and also sets prepare to change the folder.
void ProcessExecuter::fillStep(ProgramStep& step) {
  step.boxParent = MainWindow::instance();
  step.report = [](const std::exception& e) {
    UtilForms::showErrorMessage(QString::fromStdString(vor::exceptionText(e)));
  };
}

void ProcessExecuter::execute(const QString& program) {
  const QString dashes(52, QLatin1Char('-'));
  qCDebug(lcWorkbenchProgram).noquote() << dashes << "ProcessExecuter::execute" << program << dashes;
  if (program.isEmpty()) {
    UtilForms::showErrorMessage(tr("The executing program is empty"));
    return;
  }
  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  runProgram(program, listener);
  const QStringList lines = compileMessages(*listener, false);
  if (!lines.isEmpty()) UtilForms::showErrorMessage(lines.join(QLatin1Char('\n')));
}

void ProcessExecuter::runProgram(const QString& program, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener) {
  RunStep step;
  fillStep(step);
  step.progress = dialog;
  // The step holds the flag's address and the callback holds this, so the executer has to outlive
  // the run.
  step.cancelled = &cancelRequested;
  step.name = "ProcessExecuter::runProgram";
  ProgramRun::runInSession(step, program, listener.get(), [this](int expected, int elapsed, int percent) {
    return reportProgress(expected, elapsed, percent);
  });
}

bool ProcessExecuter::reportProgress(int expectedMs, int elapsedMs, int percent) {
  dialog->setValue(percent);
  dialog->setLabelText(progressLabel(expectedMs, elapsedMs));
  return cancelRequested;
}

void ProcessExecuter::on_cancelProcess() {
  MainWindow::instance()->setBusy(tr("Execution Canceled"), false);
  cancelRequested = true;
}

// Whole seconds, rounded down: 999 ms shows as 0 s, 1999 ms as 1 s.
QString ProcessExecuter::progressLabel(int expectedMs, int elapsedMs) {
  return QStringLiteral("Time Expected: %1 s - Time Elapsed: %2 s").arg(expectedMs / 1000).arg(elapsedMs / 1000);
}

QStringList ProcessExecuter::compileMessages(const TVorSpcErrorsListenerImpl& listener, bool successLine) {
  QStringList lines = messageLines(listener, 0);
  if (successLine && lines.isEmpty()) lines << tr("Compilation successful, no errors or warnings found");
  return lines;
}

QStringList ProcessExecuter::blockCompileMessages(const TVorSpcErrorsListenerImpl& listener, int firstLine,
                                                  bool successLine) {
  QStringList lines = messageLines(listener, firstLine);
  if (successLine && lines.isEmpty()) lines << tr("Compilation by block successful, no errors or warnings found");
  return lines;
}

// Errors and warnings take their code names from separate enums, so a record has to go to the
// builder of its own kind.
QString ProcessExecuter::errorLine(const SpcMessageRecord& record, int firstLine) {
  return positionedLine(vor::errorCodeName(static_cast<vor::eSpcErrors>(record.code)), record, firstLine);
}

QString ProcessExecuter::warningLine(const SpcMessageRecord& record, int firstLine) {
  return QStringLiteral("WARNING: ") +
         positionedLine(vor::warningCodeName(static_cast<vor::eSpcWarnings>(record.code)), record, firstLine);
}

// A null session empties the project's outputs, so those of an earlier run do not stay. The
// pointers are raw, and this call does not keep the session alive.
void ProcessExecuter::storeSessionOutputs(const std::shared_ptr<TVorSession>& session) {
  TfrmProject::setOutputs(session ? session->outputs() : std::vector<TVorOutput*>{});
}

namespace {

// The parent's line goes in before the recursion into its children, which gives pre-order. The
// root at depth 1 gets two blanks, its children three. Children must not be null.
void appendEntity(TVorEntity* entity, int depth, QStringList& lines) {
  lines << QString(depth + 1, QLatin1Char(' ')) + QString::fromStdString(entity->name());
  for (TVorEntity* child : entity->children()) appendEntity(child, depth + 1, lines);
}

}  // namespace

void entityTreeLines(TVorEntity* entity, QStringList& lines) {
  if (entity != nullptr) appendEntity(entity, 1, lines);
}
