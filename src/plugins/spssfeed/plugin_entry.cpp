#include <memory>

#include "readstat_datasource.h"

// The one symbol the engine's loader looks up.
extern "C" __attribute__((visibility("default"))) void vortab_plugin_init() {
  vor::registerDatasourceType(std::make_shared<TVorSPSSDatasourceFactory>());
  vor::registerDatasourceType(std::make_shared<TVorSTATADatasourceFactory>());
}
