#pragma once

#include <cstdint>
#include <string>

#include "vorengine/variable_internal.h"

// A variable of the container storage: one column of its entity's file. Current values and
// types are here; reading and writing the column is not available yet and those operations
// throw vor::exception naming themselves.
template <typename T>
class TVorVariableVbfx : public TVorVariableInternal {
 public:
  explicit TVorVariableVbfx(TVorEntity* entity);
  ~TVorVariableVbfx() override;

  void open() override;
  void close() override;
  bool next() override;
  std::int64_t asInteger() override;
  double asReal() override;
  const char* asString() override { return nullptr; }
  void setInteger(std::int64_t value) override;
  void setReal(double value) override;
  void setString(const char*) override {}
  void seek(std::int64_t record) override;
  void enableSeek() override { seekEnabled_ = true; }
  void write() override;

 private:
  bool seekEnabled_ = false;
  T current_{};
};

// The text variable of the container storage.
class TVorVariableVbfxString : public TVorVariableInternal {
 public:
  explicit TVorVariableVbfxString(TVorEntity* entity);
  ~TVorVariableVbfxString() override;

  void open() override;
  void close() override {}
  bool next() override;
  std::int64_t asInteger() override { return 0; }
  double asReal() override { return 0.0; }
  const char* asString() override { return current_.c_str(); }
  void setInteger(std::int64_t) override {}
  void setReal(double) override {}
  void setString(const char* value) override;
  void seek(std::int64_t record) override;
  void enableSeek() override { seekEnabled_ = true; }
  void write() override;

 private:
  std::string current_;
  bool seekEnabled_ = true;
};

// Makes a typed variable of the entity with the matching type (int64, double or bool).
template <typename T>
TVorVariable* createVariableVbfx(TVorEntity* entity);
