/*
 * Prints each message with its position and latches one flag per severity, which the two queries
 * answer until reset clears both.
 */
#pragma once

// Compile messages of a benchmark's program go to stderr; a benchmark program has none.

#include <cstdio>
#include <string>

#include "vorengine/errors_listener.h"

class StderrListener : public TVorSpcErrorsListener {
 public:
  void error(vor::eSpcErrors, const std::string& message, int line, int column) override {
    std::fprintf(stderr, "%d:%d %s\n", line, column, message.c_str());
    errors_ = true;
  }
  void warning(vor::eSpcWarnings, const std::string& message, int line, int column) override {
    std::fprintf(stderr, "%d:%d warning: %s\n", line, column, message.c_str());
    warnings_ = true;
  }
  bool hasErrors() override { return errors_; }
  bool hasWarnings() override { return warnings_; }
  void reset() override { errors_ = warnings_ = false; }

 private:
  bool errors_ = false;
  bool warnings_ = false;
};
