#pragma once

#include <cstdint>
#include <set>
#include <type_traits>
#include <vector>

#include "vm/instructions.h"

class TVorEntity;
class TVorVariable;

// The compiled block of one expression or condition: the result type (eVarType; 0 after a type
// error, 5 for a table of a table operation), the postfix instruction words, the entities and
// variables the block reads and the deepest of those entities.
class TSpcCode {
 public:
  TSpcCode() = default;
  // The deepest entity is computed from the entity set.
  TSpcCode(int type, std::vector<std::int64_t> code, std::set<TVorEntity*> entities, std::set<TVorVariable*> variables);
  TSpcCode(const TSpcCode&) = default;
  TSpcCode& operator=(const TSpcCode&) = default;
  TSpcCode(TSpcCode&&) noexcept = default;
  TSpcCode& operator=(TSpcCode&&) noexcept = default;
  ~TSpcCode() = default;

  // Appends each value as one word: an operation or an integer as its value, an object by its
  // address; a value of any other type is skipped.
  template <typename... Values>
  void emit(Values... values) {
    (emitOne(values), ...);
  }
  void append(const std::vector<std::int64_t>& words) { code.insert(code.end(), words.begin(), words.end()); }

  // Makes the block a subroutine that returns constant 0 of the program as soon as one of its
  // variables is not valid, and its own value otherwise. A block without variables stays as is.
  void guardInvalidInputs();

  bool empty() const { return code.empty(); }

  int type = 0;
  std::vector<std::int64_t> code;
  std::set<TVorEntity*> entities;
  std::set<TVorVariable*> variables;
  TVorEntity* entity = nullptr;

 private:
  template <typename Value>
  void emitOne(Value value) {
    if constexpr (std::is_enum_v<Value> || std::is_integral_v<Value>) {
      code.push_back(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_pointer_v<Value>) {
      code.push_back(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(value)));
    }
  }
};
