#pragma once

// The window of EXECUTE sets: a program window whose Run hands the text to an engine batch, which
// compiles and runs the listed programs one after the other. Its progress dialog names the
// program that runs, and each program's first report is listed once in its message list.

#include "process_program_spc.h"

struct TVorExecuteCallbackInfo;

class ExecuteProgramSPC : public ProcessProgramSPC {
  Q_OBJECT

 public:
  ExecuteProgramSPC(QWidget* parent, const QString& filePath);

  void run() override;
  // The whole set.
  void runProgram(const QString& text);
  void executeText(const QString& text, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener);
  bool reportProgress(const TVorExecuteCallbackInfo& info);
  QProgressDialog* batchProgressDialog() const { return batchProgress; }

 public slots:
  void runExecuteByBlock();
  void cancelExecuteProcess();

 private:
  void clearBatchMessages();

  QProgressDialog* batchProgress = nullptr;
  bool batchCancelled = false;
  QString lastProgressLine;
};
