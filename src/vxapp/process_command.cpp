/*
 * Runs one program against a dictionary and prints what it produced. The dictionary is read and
 * validated first, then a session compiles and runs the program while a listener gathers errors
 * and warnings, and the session's outputs are printed last. Failures up to the run end the command
 * before any output is shown, except a failed write of the dictionary copy, which only changes the
 * exit status. The session outlives the run because it is asked for the outputs afterwards.
 */
#include "process_command.h"

#include <fmt/color.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "compiler_listener.h"
#include "console.h"
#include "options.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/messages.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace {

// Eight characters, the four positions of a turning bar twice over; the modulo in printRunProgress
// must match this length.
constexpr const char* kSpinner = "|/-\\|/-\\";
// Kept between calls so that each report shows the next character; it stays within 0 to 7.
int spinnerIndex = 0;

// A number outside 1 to 4 gives an empty name, so the header shows only the arrow and the path;
// chart 3 with path a.png shows PIE->a.png.
const char* chartName(std::int32_t chart) {
  switch (chart) {
    case 1: return "BAR";
    case 2: return "LINE";
    case 3: return "PIE";
    case 4: return "PYRAMID";
    default: return "";
  }
}

void printOutputHeader(TVorOutput* output) {
  const TVorOutputConfig& options = output->options();
  if (options.title) fmt::print("   title   : {}\n", *options.title);
  if (options.decimals) fmt::print("   decimals: {}\n", *options.decimals);
  if (options.outputGraph) fmt::print("   graph   : {}->{}\n", chartName(options.outputGraph->chart), options.outputGraph->path);
  // The entity line has no line end of its own: the print that follows closes it, or leaves a
  // blank line when there is no entity.
  if (output->type() == OUTPUT_TYPE_AREALIST && output->areaEntity() != nullptr) {
    fmt::print("Entity: {}", output->areaEntity()->name());
  }
  fmt::print("\n");
  std::vector<std::string> names;
  for (TVorVariable* variable : output->variables()) names.push_back(variable->name());
  fmt::print("   {}, {}: {}\n", output->typeName(), output->name(), names);
  fmt::print("\n");
}

// Compiles and runs the program. A dictionary copy that cannot be written is reported and sets
// status to 1; the outputs of the run are still printed.
void compileAndRun(const std::shared_ptr<TVorSession>& session, TVxappCompilerListener& listener,
                   const TVxappOptions& options, int& status) {
  // The session gets a plain pointer, so the listener must live as long as the session may report
  // to it. runProcess declares it before the session, and it is therefore released after it.
  session->setErrorsListener(&listener);
  if (options.showProgress) session->setCallback(printRunProgress);
  const double compiling = vor::measureTime([&] { session->compileFile(options.program); });
  // Warnings are announced but do not stop the run.
  if (listener.hasWarnings()) fmt::print("{}\n\n", consoleText("console.warnings.detected"));
  fmt::print("\nTime compiling spc program: {}\n", compiling);
  if (options.printAssembler) {
    for (const std::string& line : session->listing()) fmt::print("{}\n", line);
  }
  const double running = vor::measureTime([&] { session->run(nullptr); });
  fmt::print("{}\n", fmt::format("\nTime running spc program: {}", running));
  TVorDictionary* dictionary = session->dictionary();
  // Only a changed dictionary is copied, beside the original and under its full name plus .json:
  // sales.x becomes sales.x.json. A write error is caught here because the handlers in runProcess
  // would return before the outputs are printed.
  if (dictionary->dirty()) {
    fmt::print("\n[INFO] Dictionary was modified by the program.\n");
    try {
      writeFileReplacing(fmt::format("{}.json", dictionary->fileName()), vor::dictionaryCopyText(dictionary));
    } catch (const std::exception& e) {
      printErrorDetected(vor::exceptionText(e));
      status = 1;
    }
  }
}

}  // namespace

// The carriage return makes each report overwrite the one before, and the flush shows it although
// no line end follows. Answering false lets the run go on.
bool printRunProgress(void*, int expected, int elapsed, int percent, void*) {
  const char spinner = kSpinner[spinnerIndex];
  spinnerIndex = (spinnerIndex + 1) % 8;
  fmt::print("\r[{}] percent: {}%, time_expected: {}ms, time_elapsed: {}ms", spinner, percent, expected, elapsed);
  std::fflush(stdout);
  return false;
}

// Falls back to CSV when the engine cannot create the TXT exporter. If CSV fails as well, the
// exception reaches runProcess, which reports it and answers 1.
std::shared_ptr<TVorExporter> makeOutputExporter() {
  try {
    return vor::createExporter("TXT");
  } catch (const vor::exception&) {
    return vor::createExporter("CSV");
  }
}

// An output without a dataset is skipped silently and one with the SAVE option is only mentioned.
// "No output." appears just for an empty list, not when every output was skipped.
void printOutputs(const std::shared_ptr<TVorSession>& session, bool raw) {
  const auto& outputs = session->outputs();
  if (outputs.empty()) {
    fmt::print("No output.\n");
    return;
  }
  for (TVorOutput* output : outputs) {
    if (output->dataset() == nullptr) continue;
    if (output->options().save) {
      fmt::print("Output {} is with SAVE option\n", output->name());
      continue;
    }
    printOutputHeader(output);
    const std::vector<char> text = makeOutputExporter()->exportToBuffer(output, raw);
    // The buffer is a vector of characters with no promised terminating zero, so its size is
    // passed along. As an argument, its text may hold braces without being read as a format.
    fmt::print("{}", std::string_view(text.data(), text.size()));
    std::fflush(stdout);
  }
}

int runProcess() {
  const TVxappOptions& options = vxappOptions();
  if (!checkExists(options.dictionary, kDictionaryNotFound)) return 1;
  // An empty program name skips both this check and the compilation, so only the dictionary is
  // read and a session made.
  if (!options.program.empty() && !checkExists(options.program, kProgramNotFound)) return 1;

  auto listener = std::make_shared<TVxappCompilerListener>();
  int status = 0;
  std::shared_ptr<TVorDictionary> dictionary;
  std::shared_ptr<TVorSession> session;
  try {
    _validation_context context;
    dictionary = vor::readDictionary(options.dictionary, &context, true);
    // Tested before the null check below, so that a dictionary that fails validation is reported
    // with its own list of errors.
    if (!context.valid()) {
      for (const std::string& error : context.errors()) fmt::print("{}\n", error);
      return 1;
    }
    if (!dictionary) throw vor::exception(fmt::format("cannot read the dictionary '{}'", options.dictionary));
    session = vor::makeDefaultSession(dictionary);
    if (!options.program.empty()) compileAndRun(session, *listener, options, status);
  } catch (const vor::compiler_exception&) {
    // The listener has printed the errors.
    return 1;
  } catch (const std::exception& e) {
    fmt::print(fg(fmt::rgb(255, 0, 0)) | fmt::emphasis::bold, "{}\n",
               consoleText("console.runtime.error", vor::exceptionText(e)));
    std::fflush(stdout);
    return 1;
  }
  // Covers errors that the listener recorded without an exception being thrown: the outputs are
  // then withheld.
  if (listener->hasErrors()) return 1;
  try {
    printOutputs(session, options.raw);
  } catch (const std::exception& e) {
    printErrorDetected(vor::exceptionText(e));
    return 1;
  }
  return status;
}
