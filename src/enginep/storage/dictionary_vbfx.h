#pragma once

#include <functional>
#include <map>
#include <string>

#include "vorengine/comparator.h"
#include "vorengine/dictionary.h"

// The dictionary of a container database: it makes entities and variables of the container
// storage (one columnar entity file per entity).
class TVorDictionaryVbfx : public TVorDictionary {
 public:
  using Factory = std::function<TVorVariable*(TVorEntity*)>;
  using FileMap = std::map<std::string, std::string, vor::CaseInsensitiveComparator>;

  TVorDictionaryVbfx();
  ~TVorDictionaryVbfx() override;

  TVorEntity* createEntity(TVorEntity* parent) override;
  TVorEntity* createVirtualEntity(TVorEntity* parent) override;
  // Reads the options "type" (text) and "local" (integer); an unknown type has no factory and
  // throws std::bad_function_call.
  TVorVariable* createVariable(TVorVariableOptions options, TVorEntity* entity) override;
  std::string toJson() override;
  bool isProtected() override;
  void setProtected(bool value);

  // Lower-cased entity name to lower-cased entity file name, filled while files are written.
  FileMap& entityFiles() { return entityFiles_; }

 private:
  std::map<std::string, Factory, vor::CaseInsensitiveComparator> factories_;
  bool protected_ = false;
  FileMap entityFiles_;
};
