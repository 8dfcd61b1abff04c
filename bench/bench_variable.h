#pragma once

#include <cstdint>

#include "vorengine/variable_internal.h"

// A dimension variable whose current value the loop sets, as the machine's readers do.
class BenchVariable : public TVorVariableInternal {
 public:
  explicit BenchVariable(const char* name) : TVorVariableInternal(nullptr) {
    setName(name);
    setType(VAR_TYPE_INTEGER);
  }
  void open() override {}
  void close() override {}
  bool next() override { return false; }
  std::int64_t asInteger() override { return value; }
  double asReal() override { return static_cast<double>(value); }
  const char* asString() override { return nullptr; }
  void setInteger(std::int64_t v) override { value = v; }
  void setReal(double) override {}
  void setString(const char*) override {}
  std::int64_t value = 0;
};
