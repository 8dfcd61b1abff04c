// A well-formed plug-in: registers one data-source type.
#include "test_factory.h"

VORTEST_PLUGIN_EXPORT void vortab_plugin_init() {
  vor::registerDatasourceType(std::make_shared<TestPluginFactory>("TESTFEED", "Test feed plug-in"));
}
