#pragma once

// How windows that write programs for the user have them compiled and run. The program room
// installs its executer as the default when it is linked; tests install their own to capture the
// texts.

#include <QString>

#include <functional>

class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  // True when the engine compiled the program without failing.
  virtual bool compileProgram(const QString& program) = 0;
  // Compiles and runs, then shows the result tables.
  virtual void execute(const QString& program) = 0;
};

// The installed runner, else the default. Without either (no program room linked) it is a runner
// that compiles nothing and runs nothing.
ProgramRunner& programRunner();
// Installs `runner` (not owned); null brings back the default.
void installProgramRunner(ProgramRunner* runner);
// The default, asked for each time no runner is installed: the program room's.
void setDefaultProgramRunner(std::function<ProgramRunner&()> makeDefault);
