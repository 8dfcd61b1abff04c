#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "vorengine/comparator.h"
#include "vorengine/dictionary.h"

// The dictionary of a legacy database: an XML document with pointer files and binary column files
// beside it. Its variables are made by data-set type ("chr", "bin", "pck", "int", "lng", "sng",
// "dbl", any letter case).
class TVorDictionaryDicx : public TVorDictionary {
 public:
  using Factory = std::function<TVorVariable*(TVorEntity*, std::int32_t)>;

  TVorDictionaryDicx();
  ~TVorDictionaryDicx() override;

  TVorEntity* createEntity(TVorEntity* parent) override;
  TVorEntity* createVirtualEntity(TVorEntity* parent) override;
  // Reads "datasetType" (text) and "datasetSize" (integer); the caller adds the variable.
  TVorVariable* createVariable(TVorVariableOptions options, TVorEntity* entity) override;
  std::string toJson() override;
  bool isProtected() override { return false; }

 private:
  std::map<std::string, Factory, vor::CaseInsensitiveComparator> factories_;
};
