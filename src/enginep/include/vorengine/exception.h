#pragma once

#include <stdexcept>
#include <string>

#include "vorengine/export.h"

namespace vor {

// The engine's exception: a text and a numeric code (0 unless a caller passes one).
class VOR_API exception : public std::runtime_error {
 public:
  explicit exception(const std::string& text);
  explicit exception(const std::runtime_error& error);
  exception(int code, const std::string& text);
  exception(const exception&) = default;
  exception& operator=(const exception&) = default;
  ~exception() override;

  int error_code() { return code_; }

 private:
  int code_ = 0;
};

// Raised after a compilation that reported errors; the error listener holds the details.
class VOR_API compiler_exception : public exception {
 public:
  compiler_exception();
  compiler_exception(const compiler_exception&) = default;
  compiler_exception(compiler_exception&&) = default;
  compiler_exception& operator=(const compiler_exception&) = default;
  compiler_exception& operator=(compiler_exception&&) = default;
  ~compiler_exception() override;
};

}  // namespace vor
