#pragma once

// Compiles and runs programs written by other windows on a new engine session over the project's
// dictionary, under a progress dialog of its own with a Cancel button; compile messages go to the
// error box and a run's outputs to the main window's result table. The message-line builders and
// the output hand-off are shared with the program windows.

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "program_run.h"
#include "program_runner.h"
#include "spc_errors_listener.h"

class TVorEntity;
class TVorSession;

class ProcessExecuter : public QObject, public ProgramRunner {
  Q_OBJECT

 public:
  explicit ProcessExecuter(const QString& text = QString(), QObject* parent = nullptr);
  ~ProcessExecuter() override;

  bool compileProgram(const QString& program) override;
  void execute(const QString& program) override;

  bool compileOnly(const QString& program, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener);
  void runProgram(const QString& program, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener);
  bool reportProgress(int expectedMs, int elapsedMs, int percent);
  QProgressDialog* progressDialog() const { return dialog; }

  // "Time Expected: 12 s - Time Elapsed: 6 s" for 12345 and 6789 ms.
  static QString progressLabel(int expectedMs, int elapsedMs);
  // Errors, then warnings; the success line when asked for and there are neither.
  static QStringList compileMessages(const TVorSpcErrorsListenerImpl& listener, bool successLine);
  // The same for a block whose first line is document line `firstLine` + 1 (a block number from
  // 0): the lines name document lines.
  static QStringList blockCompileMessages(const TVorSpcErrorsListenerImpl& listener, int firstLine, bool successLine);
  // "SE_0100 line 6:4 text", or with "WARNING: " first; `firstLine` shifts the line.
  static QString errorLine(const SpcMessageRecord& record, int firstLine = 0);
  static QString warningLine(const SpcMessageRecord& record, int firstLine = 0);
  // The session's outputs become the project's outputs.
  static void storeSessionOutputs(const std::shared_ptr<TVorSession>& session);

 private slots:
  void on_cancelProcess();

 private:
  // What its steps share: boxes over the main window, a failure in the error box.
  static void fillStep(ProgramStep& step);

  QString text;
  QPointer<QProgressDialog> dialog;
  bool cancelRequested = false;
};

// One line per entity of the tree, pre-order: depth + 1 blanks and the name, `entity` at depth 1.
void entityTreeLines(TVorEntity* entity, QStringList& lines);
