#pragma once

// How windows that write programs for the user have them compiled and run. The default is a
// ProcessExecuter; tests install their own to capture the texts.

#include <QString>

class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  // True when the engine compiled the program without failing.
  virtual bool compileProgram(const QString& program) = 0;
  // Compiles and runs, then shows the result tables.
  virtual void execute(const QString& program) = 0;
};

// The installed runner.
ProgramRunner& programRunner();
// Installs `runner` (not owned); null brings back the default.
void installProgramRunner(ProgramRunner* runner);
