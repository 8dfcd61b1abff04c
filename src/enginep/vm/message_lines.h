/*
 * Collects errors and warnings in one string in order of arrival, and notes separately whether
 * each kind has occurred. The flags are set by the callbacks and are not derived from the text, so
 * code that edits `lines` directly leaves them as they were.
 */
#pragma once

// The listener of the developer dumps: one line per message, "CODE-NAME NUMBER LINE:COL TEXT".

#include <fmt/format.h>

#include <string>

#include "vorengine/errors_listener.h"
#include "vorengine/messages.h"

namespace vor {

class TMessageLines : public TVorSpcErrorsListener {
 public:
  void error(eSpcErrors code, const std::string& message, int line, int column) override {
    lines += fmt::format("{} {} {}:{} {}\n", errorCodeName(code), static_cast<int>(code), line, column, message);
    errors = true;
  }
  void warning(eSpcWarnings code, const std::string& message, int line, int column) override {
    lines += fmt::format("{} {} {}:{} {}\n", warningCodeName(code), static_cast<int>(code), line, column, message);
    warnings = true;
  }
  bool hasErrors() override { return errors; }
  bool hasWarnings() override { return warnings; }
  // Clears text and flags together, so a reused listener reports nothing from an earlier run.
  void reset() override {
    errors = warnings = false;
    lines.clear();
  }

  std::string lines;
  bool errors = false;
  bool warnings = false;
};

}  // namespace vor
