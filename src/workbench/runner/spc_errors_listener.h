#pragma once

// The workbench's receiver of compile diagnostics: every error and warning the engine reports, in
// arrival order, for the message lines built after a compile or run.

#include <string>
#include <vector>

#include "vorengine/errors_listener.h"

struct SpcMessageRecord {
  int code = 0;
  // As the engine gives them: line from 1, column from 0.
  int line = 0;
  int column = 0;
  std::string text;
};

class TVorSpcErrorsListenerImpl : public TVorSpcErrorsListener {
 public:
  TVorSpcErrorsListenerImpl() = default;
  virtual ~TVorSpcErrorsListenerImpl() = default;

  void error(vor::eSpcErrors code, const std::string& message, int line, int column) override;
  void warning(vor::eSpcWarnings code, const std::string& message, int line, int column) override;
  bool hasErrors() override { return !errorRecords.empty(); }
  bool hasWarnings() override { return !warningRecords.empty(); }
  void reset() override;

  const std::vector<SpcMessageRecord>& errors() const { return errorRecords; }
  const std::vector<SpcMessageRecord>& warnings() const { return warningRecords; }

 private:
  std::vector<SpcMessageRecord> errorRecords;
  std::vector<SpcMessageRecord> warningRecords;
};
