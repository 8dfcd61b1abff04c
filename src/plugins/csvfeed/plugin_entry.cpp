#include <memory>

#include "csv_datasource.h"

// The one symbol the engine's loader looks up.
extern "C" __attribute__((visibility("default"))) void vortab_plugin_init() {
  vor::registerDatasourceType(std::make_shared<TVorCSVDatasourceFactory>());
}
