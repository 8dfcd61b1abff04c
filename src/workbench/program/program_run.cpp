/*
 * Takes a compile or a run through one fixed sequence while holding a guard: dictionary check,
 * prepare, open, work, close. A run's work is wrapped in progress, busy texts and result hooks,
 * and a standard exception from open, work or those hooks ends in the step's report and a false
 * result. The session variants fill in the hooks themselves: open creates the project's session,
 * work uses it and close takes the listener off.
 */
#include "program_run.h"

#include <QDebug>
#include <QProgressDialog>

#include <iostream>

#include "main_window.h"
#include "process_executer.h"
#include "program_logging.h"
#include "prompt/ui_prompter.h"
#include "run_guard.h"
#include "spc_errors_listener.h"
#include "tfrm_project.h"
#include "vorengine/session.h"
#include "vorengine/utils.h"

bool ProgramRun::compile(const ProgramStep& step) { return perform(step, nullptr); }

bool ProgramRun::run(const RunStep& step) { return perform(step, &step); }

bool ProgramRun::perform(const ProgramStep& step, const RunStep* run) {
  const RunGuard guard;
  if (!guard.acquired()) return false;
  MainWindow* main = MainWindow::instance();
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  if (!dictionary) {
    if (run != nullptr) main->setBusy(tr("Execution Canceled"), false);
    uiPrompter().about(step.boxParent, tr("Dicctionary Selection"), tr("The <b>Select at least one dictionary</b> "));
    return false;
  }
  // Outside the try, so an exception here reaches the caller without report or close.
  if (step.prepare) step.prepare();
  bool ok = true;
  try {
    step.open(dictionary);
    if (run != nullptr)
      runWork(*run);
    else
      step.work();
  } catch (const std::exception& e) {
    if (run != nullptr) {
      // This can follow an open that failed halfway, or be a second call when finished or
      // showTable throws, so the hook must bear both.
      if (run->detach) run->detach();
      main->setBusy(tr("Execution Failed"), false);
    }
    std::cout << "Error: " << e.what() << std::endl;
    step.report(e);
    ok = false;
  }
  if (step.close) step.close();
  return ok;
}

void ProgramRun::runWork(const RunStep& step) {
  MainWindow* main = MainWindow::instance();
  step.progress->setWindowModality(Qt::WindowModal);
  step.progress->reset();
  *step.cancelled = false;
  qCDebug(lcWorkbenchProgram) << "Before execute" << step.name;
  main->setBusy(tr("Processing"), true);
  const double seconds = vor::measureTime(step.work);
  qCDebug(lcWorkbenchProgram) << "After execute" << step.name;
  if (step.detach) step.detach();
  // Cancelled work that returns normally is no failure: the finished and table hooks are skipped,
  // yet perform still returns true.
  if (*step.cancelled) return;
  // Short work may end with its last report at, say, 40; the dialog is then moved to 100.
  if (step.progress->value() < 100) step.progress->setValue(100);
  if (step.finished) step.finished(seconds);
  main->setBusy(tr("Execution Finished"), false);
  if (step.wantsTable && !step.wantsTable()) return;
  main->setBusy(tr("Creating Table"), true);
  if (step.showTable) step.showTable();
  main->setBusy(tr("Table Created"), false);
}

// The step is a copy, so filling in its hooks leaves the caller's untouched. They capture locals
// by reference, which works because compile returns only after the last hook.
bool ProgramRun::compileInSession(ProgramStep step, const QString& text, TVorSpcErrorsListenerImpl* listener) {
  std::shared_ptr<TVorSession> session;
  step.open = [&](const std::shared_ptr<TVorDictionary>& dictionary) {
    session = openSession(dictionary, listener);
    session->setCallback(nullptr);
  };
  step.work = [&] { session->compileText(text.toStdString()); };
  step.close = &releaseSessionListener;
  return compile(step);
}

bool ProgramRun::runInSession(RunStep step, const QString& text, TVorSpcErrorsListenerImpl* listener,
                              std::function<bool(int, int, int)> progress) {
  const std::string utf8 = text.toStdString();
  std::shared_ptr<TVorSession> session;
  step.open = [&](const std::shared_ptr<TVorDictionary>& dictionary) {
    session = openSession(dictionary, listener);
    // Called only inside the work below, while the caller waits for it.
    session->setCallback([&progress](void*, int expected, int elapsed, int percent, void*) {
      return progress(expected, elapsed, percent);
    });
  };
  step.work = [&] { session->executeText(utf8, nullptr); };
  step.finished = [&](double seconds) {
    std::cout << "\n\nTime running spc program: " << seconds << "s\n";
    ProcessExecuter::storeSessionOutputs(session);
  };
  step.showTable = [&] {
    MainWindow::instance()->showResultTable(TfrmProject::outputs(), QString::fromStdString(utf8));
  };
  step.close = &releaseSessionListener;
  return run(step);
}

std::shared_ptr<TVorSession> ProgramRun::openSession(const std::shared_ptr<TVorDictionary>& dictionary,
                                                     TVorSpcErrorsListenerImpl* listener) {
  // Kept in the project before the listener is set, because releaseSessionListener looks for the
  // session there.
  TfrmProject::setSession(vor::makeDefaultSession(dictionary));
  const std::shared_ptr<TVorSession> session = TfrmProject::session();
  session->setErrorsListener(listener);
  return session;
}

// Also runs when open threw before a session was kept, so the project may hold none.
void ProgramRun::releaseSessionListener() {
  // The session keeps a plain pointer to the listener.
  if (TfrmProject::session()) TfrmProject::session()->setErrorsListener(nullptr);
}
