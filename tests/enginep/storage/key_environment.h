#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

#include "storage/container_key.h"
#include "vorengine/engine.h"

namespace vortest {

// Sets or clears an environment variable for one test and puts the old value back afterwards.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    set(value);
  }
  ~EnvironmentVariable() { set(old_); }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  void set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A host configuration that brings its own container key, with logging and plug-ins off.
class KeyConfig : public TVorConfigImpl {
 public:
  explicit KeyConfig(std::string key) : key_(std::move(key)) {}
  std::string container_key() override { return key_; }
  bool logs_enable() override { return false; }
  bool plugins_load() override { return false; }

 private:
  std::string key_;
};

// Starts the engine for one test and stops it again.
class RunningEngine {
 public:
  explicit RunningEngine(const std::string& configKey) { vor::init(std::make_shared<KeyConfig>(configKey)); }
  ~RunningEngine() { vor::destroy(); }
  RunningEngine(const RunningEngine&) = delete;
  RunningEngine& operator=(const RunningEngine&) = delete;
};

}  // namespace vortest
