// Registers the type name of the good plug-in again, in other letters.
#include "test_factory.h"

VORTEST_PLUGIN_EXPORT void vortab_plugin_init() {
  vor::registerDatasourceType(std::make_shared<TestPluginFactory>("testfeed", "Duplicate plug-in"));
}
