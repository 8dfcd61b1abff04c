// Registers a complete pull source and a push source, for tests that drive data sources made in a
// plug-in through every operation.
#include "fake_sources.h"
#include "test_factory.h"

VORTEST_PLUGIN_EXPORT void vortab_plugin_init() {
  vor::registerDatasourceType(std::make_shared<FakeFactory<FakePullSource>>("FAKEPULL"));
  vor::registerDatasourceType(std::make_shared<FakeFactory<FakePushSource>>("FAKEPUSH"));
}
