#pragma once

// What a database creation does to a dictionary before its program runs: the entities and
// variables the configuration asks for made active, the checks that need no source, and the
// bindings of the active variables and entities to the source's fields and records.

#include <memory>
#include <vector>

#include "vorengine/creation_info.h"
#include "vorengine/datasource.h"
#include "vorengine/dictionary.h"

struct TVorCreateEntityState;
struct TVorCreteVariableRuntimeData;

namespace vor {

// Activates what the configuration lists and adds the key variables it asks for.
void prepareEntities(TVorDictionary* dictionary, const TVorDatabaseCreationInfo& info);
// Every real entity is listed, and every code variable of an entity to write is a text of a fixed
// width (the instance change and the stored codes depend on it).
void checkEntities(TVorDictionary* dictionary, const TVorDatabaseCreationInfo& info);

// The bindings of a dictionary to a source, made by the source and kept by the variables' and
// entities' creation states while they live.
class TCreationBindings {
 public:
  TCreationBindings() = default;
  TCreationBindings(const TCreationBindings&) = delete;
  TCreationBindings& operator=(const TCreationBindings&) = delete;
  ~TCreationBindings() { release(); }

  // `work` gives each entity its entry of the configuration.
  void bind(TVorDictionary* dictionary, TVorDatasource* datasource, const TVorDatabaseCreationInfo& work);
  // No state keeps a binding after this; the source's objects go before the source.
  void release();

 private:
  std::vector<std::unique_ptr<TVorCreateVariableMetadata>> variableBindings_;
  std::vector<std::unique_ptr<TVorCreateEntityMetadata>> entityBindings_;
  std::vector<TVorCreteVariableRuntimeData*> variableStates_;
  std::vector<TVorCreateEntityState*> entityStates_;
};

}  // namespace vor
