#pragma once
// Walks every record of a dictionary as the analysis interpreter does (entities opened from the root
// down, each variable opened once and read in order, children positioned on their parent's current
// record) and collects, per real entity, each record's full code, values and states. Works for any
// storage whose entities and variables are the common internal classes.
#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dicx_fixture.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity_internal.h"
#include "vorengine/variable_internal.h"

namespace vortest {

struct WalkedRecord {
  std::string code;
  std::map<std::string, DicxValue> values;
  std::map<std::string, eVarState> states;
};

// Entity name → records in walk order.
using WalkedDatabase = std::map<std::string, std::vector<WalkedRecord>>;

inline DicxValue walkedValue(TVorVariableInternal* v) {
  switch (v->type()) {
    case VAR_TYPE_STRING: return std::string(v->asString() != nullptr ? v->asString() : "");
    case VAR_TYPE_REAL: return v->asReal();
    default: return v->asInteger();
  }
}

inline WalkedDatabase walkDictionary(TVorDictionary& dictionary) {
  WalkedDatabase out;
  std::map<TVorEntity*, std::vector<TVorVariableInternal*>> variables;
  dictionary.forEachEntity([&](TVorEntity* e) {
    if (e->isVirtual()) return;
    e->open();
    for (auto* v : e->allVariables()) {
      auto* internal = dynamic_cast<TVorVariableInternal*>(v);
      internal->open();
      variables[e].push_back(internal);
    }
  });
  std::function<void(TVorEntity*)> visit = [&](TVorEntity* parent) {
    for (auto* child : parent->children()) {
      if (child->isVirtual()) continue;
      auto* internal = dynamic_cast<TVorEntityInternal*>(child);
      internal->positionOnParent(parent);
      while (internal->next()) {
        WalkedRecord record;
        for (auto* v : variables[child]) {
          if (!v->next()) throw std::runtime_error("column ended early: " + v->fullName());
          record.values[v->name()] = walkedValue(v);
          record.states[v->name()] = v->state();
        }
        record.code = child->currentCode();
        out[child->name()].push_back(std::move(record));
        visit(child);
      }
    }
  };
  visit(dictionary.root().get());
  for (auto& [entity, list] : variables) {
    for (auto* v : list) v->close();
  }
  dictionary.forEachEntity([](TVorEntity* e) { e->close(); });
  return out;
}

// The expected values of a generated database in the same shape, from the fixture's own lists (the
// record order of each entity is its file order).
inline std::map<std::string, std::map<std::string, std::vector<DicxValue>>> expectedColumns(const DicxEntity& root) {
  std::map<std::string, std::map<std::string, std::vector<DicxValue>>> out;
  std::function<void(const DicxEntity&, const DicxEntity*)> add = [&](const DicxEntity& e, const DicxEntity* real) {
    const DicxEntity& owner = e.isVirtual && real != nullptr ? *real : e;
    for (const auto& v : e.variables) out[owner.name][v.name] = v.expected;
    for (const auto& c : e.children) add(c, &owner);
  };
  for (const auto& c : root.children) add(c, &root);
  return out;
}

}  // namespace vortest
