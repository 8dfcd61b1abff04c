#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vorengine/datasource_interface.h"
#include "vorengine/export.h"

// Makes the data sources of one type; registered under its type name. The order of the virtual
// operations is part of the plug-ins' binary interface.
class VOR_API TVorDatasourceFactory {
 public:
  virtual ~TVorDatasourceFactory();
  // A new, unopened data source.
  virtual std::shared_ptr<TVorDatasource> create() = 0;
  // The registry key; equal to the type name of the sources it makes ("CSPRO").
  virtual std::string typeName() = 0;
  // One human-readable line ("CSPRO Vortab datasource").
  virtual std::string description() = 0;
};

// The process-wide data-source registry, keyed by type name without regard to ASCII case. Plug-in
// entries register their factories here.
namespace vor {

// Throws vor::exception when the type name is already registered; the registry is unchanged.
VOR_API void registerDatasourceType(std::shared_ptr<TVorDatasourceFactory> factory);
// A new data source of the type; throws vor::exception for an unknown type or a factory that
// makes nothing. A source made by a plug-in keeps the plug-in's library loaded while it lives.
VOR_API std::shared_ptr<TVorDatasource> createDatasource(const std::string& typeName);
// The registered factories, ordered by type name without regard to ASCII case.
VOR_API std::vector<std::shared_ptr<TVorDatasourceFactory>> listDatasources();
VOR_API void datasourceRegisterClear();

}  // namespace vor
