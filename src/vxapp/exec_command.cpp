/*
 * Compiles a batch script and runs its programs against one dictionary, reporting through a shared
 * listener and a progress callback. Both are attached to the batch before it compiles. A compiler
 * error and any other failure both answer 1, but they leave by different ways.
 */
#include "exec_command.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "compiler_listener.h"
#include "console.h"
#include "options.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/execute.h"
#include "vorengine/messages.h"

bool printBatchProgress(void*, const TVorExecuteCallbackInfo& info, void*) {
  fmt::print("{}\n",
             fmt::format("[{} of {}]: Running [{}], percent={}", info.current, info.total, info.program, info.percent));
  std::fflush(stdout);
  return false;
}

int runExec() {
  const TVxappOptions& options = vxappOptions();
  if (!checkExists(options.dictionary, kDictionaryNotFound)) return 1;
  if (!options.program.empty() && !checkExists(options.program, kProgramNotFound)) return 1;

  // Created outside the try block, since its warnings are still asked for after a compiler error
  // has been handled.
  auto listener = std::make_shared<TVxappCompilerListener>();
  int status = 0;
  try {
    // Unlike runProcess, this passes no validation context, so there is no list of validation
    // errors to print.
    auto dictionary = vor::readDictionary(options.dictionary, nullptr, true);
    auto batch = vor::makeExecute(dictionary);
    batch->setErrorsListener(listener);
    batch->setCallback(printBatchProgress);
    // The whole script is checked before any of its programs runs.
    batch->compileFile(options.program);
    batch->executeFile(options.program);
  } catch (const vor::compiler_exception& e) {
    // This handler comes before the general one because the first that matches wins. It only sets
    // the status, so the warnings notice below can still follow; the general handler returns at
    // once without it.
    fmt::print("{}\n", e.what());
    status = 1;
  } catch (const std::exception& e) {
    fmt::print("{}\n", consoleText("console.exec.runtime.error", vor::exceptionText(e)));
    std::fflush(stdout);
    return 1;
  }
  if (listener->hasWarnings()) fmt::print("{}\n", consoleText("console.warnings.detected"));
  return status;
}
