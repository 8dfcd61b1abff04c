/*
 * Lets a test build an entity tree by hand: entity() names a node and links it below its parent or
 * installs it as root, and variable() hangs a typed column of strings on it. Reading runs through
 * the variable: open() rewinds, next() copies one string into the current slot, and the typed
 * getters convert that slot on demand. The free functions at the end write exact bytes to disk.
 */
#pragma once

// A dictionary for tests of the common entity implementation: plain TVorEntityInternal entities
// whose variables hold their values in memory, and writers of pointer files.

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionary/json_dictionary.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity_internal.h"
#include "vorengine/variable_internal.h"

namespace vortest {

// Values by record; seek moves only when armed, as the column storages do.
class MemoryVariable : public TVorVariableInternal {
 public:
  explicit MemoryVariable(TVorEntity* entity) : TVorVariableInternal(entity) {}

  void open() override {
    position_ = 0;
    isOpen = true;
  }
  void close() override { isOpen = false; }
  // Never returns false: going past the end throws, so the caller must know how many records there
  // are.
  bool next() override {
    if (position_ >= values.size()) throw std::out_of_range("read past the last value of " + name());
    current_ = values[position_++];
    return true;
  }
  std::int64_t asInteger() override { return std::stoll(current_); }
  double asReal() override { return std::stod(current_); }
  // The pointer leads into current_, so it goes stale at the following next() or setter.
  const char* asString() override { return type() == VAR_TYPE_STRING ? current_.c_str() : nullptr; }
  // The setters change the current slot alone; values keeps its text, and a rewind brings it back.
  void setInteger(std::int64_t value) override { current_ = std::to_string(value); }
  // std::to_string keeps six decimals, so 0.1234567 is held as 0.123457.
  void setReal(double value) override { current_ = std::to_string(value); }
  void setString(const char* value) override { current_ = value; }
  // Records count from 1: seek(3) sets position_ to 2, and the following next() yields values[2].
  // Each move uses up the arming, so a second seek needs another enableSeek().
  void seek(std::int64_t record) override {
    if (!armed_) return;
    armed_ = false;
    position_ = static_cast<std::size_t>(record - 1);
  }
  void enableSeek() override { armed_ = true; }

  std::vector<std::string> values;
  bool isOpen = false;

 private:
  std::size_t position_ = 0;
  bool armed_ = false;
  std::string current_;
};

class MemoryDictionary : public TVorDictionary {
 public:
  TVorEntity* createEntity(TVorEntity* parent) override { return attach(new TVorEntityInternal(this), parent); }
  TVorEntity* createVirtualEntity(TVorEntity* parent) override {
    return attach(new TVorEntityVirtual(this), parent);
  }
  TVorVariable* createVariable(TVorVariableOptions options, TVorEntity* entity) override {
    auto* variable = new MemoryVariable(entity);
    const std::string type = std::get<std::string>(options["type"]);
    // A type name other than these three gives an integer variable.
    variable->setType(type == "string"    ? VAR_TYPE_STRING
                      : type == "real"    ? VAR_TYPE_REAL
                      : type == "boolean" ? VAR_TYPE_BOOLEAN
                                          : VAR_TYPE_INTEGER);
    return variable;
  }
  std::string toJson() override {
    // The shared_ptr only borrows this object. Without the empty deleter, dropping it would delete
    // the dictionary.
    return vor::dictionaryToJson(std::shared_ptr<TVorDictionary>(this, [](TVorDictionary*) {}));
  }
  bool isProtected() override { return false; }

  // A new entity under parent (the root when parent is null and there is no root yet).
  TVorEntity* entity(TVorEntity* parent, const std::string& name, bool isVirtual = false) {
    TVorEntity* e = isVirtual ? createVirtualEntity(parent) : createEntity(parent);
    e->setName(name);
    // This shared_ptr takes ownership of the raw pointer, so no second owner may be made from e.
    if (parent == nullptr) setRoot(std::shared_ptr<TVorEntity>(e));
    return e;
  }

  MemoryVariable* variable(TVorEntity* entity, const std::string& name, const std::string& type,
                           std::vector<std::string> values = {}, int size = 1) {
    TVorVariableOptions options;
    options["type"] = type;
    // The cast holds because createVariable() above makes a MemoryVariable.
    auto* v = static_cast<MemoryVariable*>(createVariable(options, entity));
    v->setName(name);
    v->setSize(size);
    v->values = std::move(values);
    entity->addVariable(v);
    return v;
  }

 private:
  TVorEntity* attach(TVorEntity* entity, TVorEntity* parent) {
    if (parent != nullptr) {
      entity->setParent(parent);
      parent->addChild(entity);
    }
    return entity;
  }
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Cumulative counts as little-endian int32 entries.
inline void writePointers(const std::string& path, const std::vector<std::int32_t>& entries) {
  std::string bytes;
  for (std::int32_t e : entries) {
    // Shifting the unsigned form gives fixed bytes for negative entries too: 258 becomes 02 01 00
    // 00, and -1 becomes FF FF FF FF.
    const auto u = static_cast<std::uint32_t>(e);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  }
  writeBytes(path, bytes);
}

}  // namespace vortest
