/*
 * Looks up the program runner in two slots, the installed pointer and the default factory, and
 * falls back on a runner that does nothing.
 */
#include "program_runner.h"

namespace {

// A static inside the function is ready even for calls made before main.
ProgramRunner*& installedRunner() {
  static ProgramRunner* runner = nullptr;
  return runner;
}

std::function<ProgramRunner&()>& defaultRunner() {
  static std::function<ProgramRunner&()> makeDefault;
  return makeDefault;
}

// Where no room runs programs: nothing compiles, nothing runs.
class NoRunner : public ProgramRunner {
 public:
  bool compileProgram(const QString&) override { return false; }
  void execute(const QString&) override {}
};

}  // namespace

ProgramRunner& programRunner() {
  if (installedRunner() != nullptr) return *installedRunner();
  // Calling an empty std::function would throw.
  if (defaultRunner()) return defaultRunner()();
  static NoRunner none;
  return none;
}

void installProgramRunner(ProgramRunner* runner) { installedRunner() = runner; }

void setDefaultProgramRunner(std::function<ProgramRunner&()> makeDefault) {
  defaultRunner() = std::move(makeDefault);
}
