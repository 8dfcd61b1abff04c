/*
 * Makes the entities and variables of a container database. The constructor registers a factory
 * for each value type under a case-insensitive name, and createVariable looks the type up there
 * unless the variable is local. New entities are constructed with this dictionary and, when a
 * parent is given, linked both ways: the child learns its parent and the parent lists the child.
 */
#include "storage/dictionary_vbfx.h"

#include <cstdint>

#include "dictionary/json_dictionary.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vorengine/storage_vbfx.h"
#include "vorengine/variable_internal.h"

TVorDictionaryVbfx::TVorDictionaryVbfx() {
  factories_.emplace("real", [](TVorEntity* e) -> TVorVariable* {
    return createVariableVbfx<double>(e);
  });
  factories_.emplace("string", [](TVorEntity* e) { return createVariableVbfxString(e); });
  factories_.emplace("integer", [](TVorEntity* e) -> TVorVariable* {
    return createVariableVbfx<std::int64_t>(e);
  });
  factories_.emplace("boolean", [](TVorEntity* e) -> TVorVariable* {
    return createVariableVbfx<bool>(e);
  });
  setType("VBFX");
}

TVorDictionaryVbfx::~TVorDictionaryVbfx() = default;

TVorEntity* TVorDictionaryVbfx::createEntity(TVorEntity* parent) {
  auto* entity = new TVorEntityInternalVbfx(this);
  if (parent != nullptr) {
    entity->setParent(parent);
    parent->addChild(entity);
  }
  return entity;
}

TVorEntity* TVorDictionaryVbfx::createVirtualEntity(TVorEntity* parent) {
  auto* entity = new TVorEntityVirtual(this);
  if (parent != nullptr) {
    entity->setParent(parent);
    parent->addChild(entity);
  }
  return entity;
}

TVorVariable* TVorDictionaryVbfx::createVariable(TVorVariableOptions options, TVorEntity* entity) {
  const std::string type = std::get<std::string>(options["type"]);
  const std::int32_t local = std::get<std::int32_t>(options["local"]);
  // A local variable returns before the lookup, so its type may be one that has no factory. Both
  // options must still hold the expected kind of value, because std::get throws
  // std::bad_variant_access on another one.
  if (local != 0) return new TVorVariableLocal(entity);
  const auto it = factories_.find(type);
  if (it == factories_.end()) throw std::bad_function_call();
  return it->second(entity);
}

std::string TVorDictionaryVbfx::toJson() {
  // A non-owning pointer: the dictionary is not handed over.
  return vor::dictionaryToJson(std::shared_ptr<TVorDictionary>(this, [](TVorDictionary*) {}));
}

bool TVorDictionaryVbfx::isProtected() { return protected_; }
void TVorDictionaryVbfx::setProtected(bool value) { protected_ = value; }
