#pragma once

// The steps every compile and run of a program take, whichever window asks: one engine job at a
// time in the process, the project's dictionary required, the engine object made over it, its
// failure told, the listener let go. A run adds its progress dialog, the main window's busy texts
// and the timing. What differs between the windows comes in as the hooks of a step.

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;
class TVorDictionary;
class TVorSession;
class TVorSpcErrorsListenerImpl;

struct ProgramStep {
  // The parent of the box that asks for a dictionary.
  QWidget* boxParent = nullptr;
  // Before the engine object is made; may be empty.
  std::function<void()> prepare;
  // Makes the engine object over the dictionary, keeps it in the project and attaches the
  // listener and, for a run, the progress callback.
  std::function<void(const std::shared_ptr<TVorDictionary>&)> open;
  // The engine's work on the program.
  std::function<void()> work;
  // Tells the user of the engine's failure.
  std::function<void(const std::exception&)> report;
  // Last, once the engine object was asked for, whether or not it failed; may be empty.
  std::function<void()> close;
};

struct RunStep : ProgramStep {
  // The run's progress dialog and its Cancel flag, both reset before the work.
  QProgressDialog* progress = nullptr;
  bool* cancelled = nullptr;
  // What the log names the run by.
  const char* name = "";
  // Takes the progress callback off the engine object after the work and after a failure; may be
  // empty.
  std::function<void()> detach;
  // A run that was not cancelled, with the seconds it took, before "Execution Finished"; may be
  // empty.
  std::function<void(double)> finished;
  // Whether the table texts follow "Execution Finished"; empty: they always do.
  std::function<bool()> wantsTable;
  // Between "Creating Table" and "Table Created"; may be empty.
  std::function<void()> showTable;
};

class ProgramRun {
  Q_DECLARE_TR_FUNCTIONS(ProgramRun)

 public:
  // False when another job held the process, there was no dictionary or the engine failed. A
  // failure is echoed on the standard output before it is told.
  static bool compile(const ProgramStep& step);
  // The same, the work under the busy texts: "Processing", then "Execution Finished" and the table
  // texts, "Execution Failed" or, without a dictionary, "Execution Canceled".
  static bool run(const RunStep& step);

  // The two on a new default session over the dictionary, kept as the project's session and
  // reporting to `listener` until the step ends. The step's own open, work and close are not used.
  static bool compileInSession(ProgramStep step, const QString& text, TVorSpcErrorsListenerImpl* listener);
  // A run's seconds go to the standard output and its outputs become the project's; the table
  // shows them. `progress` gets the expected and elapsed milliseconds and the percentage, and
  // answers whether the user cancelled.
  static bool runInSession(RunStep step, const QString& text, TVorSpcErrorsListenerImpl* listener,
                           std::function<bool(int, int, int)> progress);

 private:
  // A compile when `run` is null, else that run (which is `step`).
  static bool perform(const ProgramStep& step, const RunStep* run);
  // The run's work, under its progress dialog and the busy texts, then its outputs.
  static void runWork(const RunStep& step);
  static std::shared_ptr<TVorSession> openSession(const std::shared_ptr<TVorDictionary>& dictionary,
                                                  TVorSpcErrorsListenerImpl* listener);
  static void releaseSessionListener();
};
