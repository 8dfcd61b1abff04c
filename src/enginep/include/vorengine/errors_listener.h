#pragma once

#include <string>

#include "vorengine/export.h"
#include "vorengine/messages.h"

// Where a host hears compile errors and warnings: code (running number of the error or warning
// table), text already in the selected language, line from 1 and column from 0 in characters;
// 0 and 0 when a message has no position. Hosts derive it and own their objects; the engine only
// holds a plain pointer and never deletes it.
class VOR_API TVorSpcErrorsListener {
 public:
  TVorSpcErrorsListener() = default;
  // Copies and moves carry no state of their own.
  TVorSpcErrorsListener(const TVorSpcErrorsListener&);
  TVorSpcErrorsListener(TVorSpcErrorsListener&&) noexcept;
  TVorSpcErrorsListener& operator=(const TVorSpcErrorsListener&);
  TVorSpcErrorsListener& operator=(TVorSpcErrorsListener&&) noexcept;

  virtual void error(vor::eSpcErrors code, const std::string& message, int line, int column) = 0;
  virtual void warning(vor::eSpcWarnings code, const std::string& message, int line, int column) = 0;
  virtual bool hasErrors() = 0;
  virtual bool hasWarnings() = 0;
  virtual void reset() = 0;

 protected:
  // Hosts delete their own objects through their own type.
  ~TVorSpcErrorsListener() = default;
};
