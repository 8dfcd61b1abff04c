#include "process_executer.h"

#include <QDebug>
#include <QProgressDialog>

#include <iostream>

#include "forms/util_forms.h"
#include "main_window.h"
#include "program_logging.h"
#include "prompt/ui_prompter.h"
#include "run_guard.h"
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

void noDictionaryBox(QWidget* parent) {
  uiPrompter().about(parent, ProcessExecuter::tr("Dicctionary Selection"),
                     ProcessExecuter::tr("The <b>Select at least one dictionary</b> "));
}

ProgramRunner*& installedRunner() {
  static ProgramRunner* runner = nullptr;
  return runner;
}

}  // namespace

ProgramRunner& programRunner() {
  if (installedRunner() != nullptr) return *installedRunner();
  // The default lives with the main window, which deletes it at the end.
  static QPointer<ProcessExecuter> fallback;
  if (fallback.isNull()) fallback = new ProcessExecuter(QString(), MainWindow::instance());
  return *fallback;
}

void installProgramRunner(ProgramRunner* runner) { installedRunner() = runner; }

ProcessExecuter::ProcessExecuter(const QString& text, QObject* parent) : QObject(parent), text(text) {
  dialog = new QProgressDialog(tr("Compiling..."), tr("Cancel"), 0, 100, MainWindow::instance());
  dialog->cancel();
  connect(dialog, &QProgressDialog::canceled, this, &ProcessExecuter::on_cancelProcess);
}

ProcessExecuter::~ProcessExecuter() { delete dialog.data(); }

bool ProcessExecuter::compileProgram(const QString& program) {
  if (program.isEmpty()) {
    uiPrompter().about(MainWindow::instance(), tr("Error"), tr("Program code is empty"));
    return false;
  }
  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  const bool ok = compileOnly(program, listener);
  const QStringList lines = compileMessages(*listener, false);
  if (ok && !listener->hasErrors() && !listener->hasWarnings())
    MainWindow::instance()->setBusy(tr("Compilation successful, no errors or warnings found"), false);
  if (!lines.isEmpty()) UtilForms::showErrorMessage(lines.join(QLatin1Char('\n')));
  return ok;
}

bool ProcessExecuter::compileOnly(const QString& program, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener) {
  const RunGuard guard;
  if (!guard.acquired()) return false;
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  if (!dictionary) {
    noDictionaryBox(MainWindow::instance());
    return false;
  }
  bool ok = true;
  try {
    TfrmProject::setSession(vor::makeDefaultSession(dictionary));
    const std::shared_ptr<TVorSession> session = TfrmProject::session();
    session->setErrorsListener(listener.get());
    session->setCallback(nullptr);
    session->compileText(program.toStdString());
  } catch (const std::exception& e) {
    UtilForms::showErrorMessage(QString::fromStdString(vor::exceptionText(e)));
    ok = false;
  }
  // The session keeps a plain pointer; the listener goes with this operation.
  if (TfrmProject::session()) TfrmProject::session()->setErrorsListener(nullptr);
  return ok;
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
  const RunGuard guard;
  if (!guard.acquired()) return;
  MainWindow* main = MainWindow::instance();
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  if (!dictionary) {
    main->setBusy(tr("Execution Canceled"), false);
    noDictionaryBox(main);
    return;
  }
  try {
    TfrmProject::setSession(vor::makeDefaultSession(dictionary));
    const std::shared_ptr<TVorSession> session = TfrmProject::session();
    const std::string utf8 = program.toStdString();
    session->setErrorsListener(listener.get());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->reset();
    cancelRequested = false;
    session->setCallback([this](void*, int expected, int elapsed, int percent, void*) {
      return reportProgress(expected, elapsed, percent);
    });
    qCDebug(lcWorkbenchProgram).noquote() << "Before execute "
                                          << "Language to RUN" << program;
    main->setBusy(tr("Processing"), true);
    const double seconds = vor::measureTime([&] { session->executeText(utf8, nullptr); });
    qCDebug(lcWorkbenchProgram) << "After execute ProcessExecuter";
    if (!cancelRequested) {
      if (dialog->value() < 100) dialog->setValue(100);
      std::cout << "\n\nTime running spc program: " << seconds << "s\n";
      storeSessionOutputs(session);
      main->setBusy(tr("Execution Finished"), false);
      main->setBusy(tr("Creating Table"), true);
      main->showResultTable(TfrmProject::outputs(), QString::fromStdString(utf8));
      main->setBusy(tr("Table Created"), false);
    }
  } catch (const std::exception& e) {
    main->setBusy(tr("Execution Failed"), false);
    std::cout << "Error: " << e.what() << std::endl;
    UtilForms::showErrorMessage(QString::fromStdString(vor::exceptionText(e)));
  }
  if (TfrmProject::session()) TfrmProject::session()->setErrorsListener(nullptr);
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

QString ProcessExecuter::errorLine(const SpcMessageRecord& record, int firstLine) {
  return positionedLine(vor::errorCodeName(static_cast<vor::eSpcErrors>(record.code)), record, firstLine);
}

QString ProcessExecuter::warningLine(const SpcMessageRecord& record, int firstLine) {
  return QStringLiteral("WARNING: ") +
         positionedLine(vor::warningCodeName(static_cast<vor::eSpcWarnings>(record.code)), record, firstLine);
}

void ProcessExecuter::storeSessionOutputs(const std::shared_ptr<TVorSession>& session) {
  TfrmProject::setOutputs(session ? session->outputs() : std::vector<TVorOutput*>{});
}

namespace {

void appendEntity(TVorEntity* entity, int depth, QStringList& lines) {
  lines << QString(depth + 1, QLatin1Char(' ')) + QString::fromStdString(entity->name());
  for (TVorEntity* child : entity->children()) appendEntity(child, depth + 1, lines);
}

}  // namespace

void entityTreeLines(TVorEntity* entity, QStringList& lines) {
  if (entity != nullptr) appendEntity(entity, 1, lines);
}
