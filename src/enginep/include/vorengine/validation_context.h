#pragma once

#include <string>
#include <vector>

#include "vorengine/export.h"

// Collects the errors and warnings that readers and validators find, so that a caller can show all
// of them. Valid exactly when it holds no error.
class VOR_API _validation_context {
 public:
  void add_error(const std::string& text) { errors_.push_back(text); }
  void add_warning(const std::string& text) { warnings_.push_back(text); }
  std::vector<std::string>& errors() { return errors_; }
  std::vector<std::string>& warnings() { return warnings_; }
  bool valid() const { return errors_.empty(); }

 private:
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};
