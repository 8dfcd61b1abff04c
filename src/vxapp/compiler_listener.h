#pragma once

#include <string>

#include "vorengine/errors_listener.h"

// The console's receiver of compile diagnostics: errors on standard error under one "Compile
// errors" header per compilation (the header on standard output), warnings on standard output.
class TVxappCompilerListener final : public TVorSpcErrorsListener {
 public:
  void error(vor::eSpcErrors code, const std::string& message, int line, int column) override;
  void warning(vor::eSpcWarnings code, const std::string& message, int line, int column) override;
  bool hasErrors() override { return errorCount > 0; }
  bool hasWarnings() override { return warningCount > 0; }
  void reset() override;

 private:
  bool errorHeaderDue = true;
  int errorCount = 0;
  int warningCount = 0;
};
