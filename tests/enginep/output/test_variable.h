/*
 * Implements the engine's variable interface over plain fields, with no data source behind it.
 * Integer, real and text are stored apart: set() fills the two numbers, setText() the text, and
 * both make the state regular.
 */
#pragma once

// A variable whose current value and state the test sets directly.

#include <cstdint>
#include <string>

#include "vorengine/variable_internal.h"

namespace vortest {

class TestVariable : public TVorVariableInternal {
 public:
  TestVariable(const std::string& name, eVarType type, TVorEntity* entity = nullptr) : TVorVariableInternal(entity) {
    setName(name);
    setType(type);
  }

  void open() override {}
  void close() override {}
  bool next() override { return false; }
  std::int64_t asInteger() override { return integer_; }
  double asReal() override { return real_; }
  const char* asString() override { return text_.c_str(); }
  // These three setters store the value alone and leave the state as it is.
  void setInteger(std::int64_t value) override { integer_ = value; }
  void setReal(double value) override { real_ = value; }
  void setString(const char* value) override { text_ = value; }

  // A regular value of the variable's type.
  void set(double value) {
    setState(VAR_STATE_REGULAR);
    // The cast cuts toward zero: after set(2.7) asInteger() gives 2 and asReal() 2.7.
    integer_ = static_cast<std::int64_t>(value);
    real_ = value;
  }
  void setText(const std::string& value) {
    setState(VAR_STATE_REGULAR);
    text_ = value;
  }
  // The old value stays readable, so readers must look at the state first.
  void setMissingState() { setState(VAR_STATE_MISSING); }
  void setNotApplicableState() { setState(VAR_STATE_NOTAPPL); }

 private:
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
};

}  // namespace vortest
