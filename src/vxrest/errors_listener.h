#pragma once

// The server's compile listener: every error and warning of one compilation, for the answer.

#include <cstdint>
#include <string>
#include <vector>

#include "vorengine/errors_listener.h"

struct TRestSpcError {
  vor::eSpcErrors code;
  std::uint64_t line;
  std::uint64_t column;
  std::string text;
};

class TVorSpcErrorsListenerImpl final : public TVorSpcErrorsListener {
 public:
  void error(vor::eSpcErrors code, const std::string& message, int line, int column) override;
  void warning(vor::eSpcWarnings code, const std::string& message, int line, int column) override;
  bool hasErrors() override;
  bool hasWarnings() override;
  void reset() override;

  std::vector<TRestSpcError> errors;
  std::vector<TRestSpcError> warnings;
};
