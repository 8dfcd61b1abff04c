/*
 * Prints compile diagnostics as they arrive and counts them, so that the caller can ask afterwards
 * whether there were any. The counts and the header flag last until reset, which must be called
 * between two compilations.
 */
#include "compiler_listener.h"

#include <fmt/color.h>
#include <fmt/format.h>

#include <cstdio>

#include "console.h"
#include "vorengine/messages.h"

namespace {

constexpr auto kErrorColour = fmt::rgb(255, 0, 0);
constexpr auto kWarningColour = fmt::rgb(0, 139, 139);

}  // namespace

void TVxappCompilerListener::error(vor::eSpcErrors code, const std::string& message, int line, int column) {
  if (errorHeaderDue) {
    errorHeaderDue = false;
    fmt::print(stdout, fg(kErrorColour) | fmt::emphasis::bold, "{}\n", consoleText("console.compile.errors"));
    // The header and the errors go to different streams; flushed here, it appears before the first
    // error on a shared terminal.
    std::fflush(stdout);
  }
  const std::string text = fmt::format(fg(kErrorColour), "{} {} {}:{} {}", vor::errorCodeName(code),
                                       consoleText("compiler.line"), line, column, message);
  fmt::print(stderr, "{}\n", text);
  std::fflush(stderr);
  ++errorCount;
}

// Leaves the header flag alone, so a warning before the first error does not use up the header.
void TVxappCompilerListener::warning(vor::eSpcWarnings code, const std::string& message, int line, int column) {
  const std::string text = fmt::format(fg(kWarningColour), "{} {} {}:{} {}", vor::warningCodeName(code),
                                       consoleText("compiler.line"), line, column, message);
  fmt::print(stdout, "{}\n", text);
  std::fflush(stdout);
  ++warningCount;
}

void TVxappCompilerListener::reset() {
  errorHeaderDue = true;
  errorCount = 0;
  warningCount = 0;
}
