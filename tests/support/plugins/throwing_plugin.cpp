// Registers a type and then fails: its factory stays in the registry, so its code must stay mapped.
#include "test_factory.h"
#include "vorengine/exception.h"

VORTEST_PLUGIN_EXPORT void vortab_plugin_init() {
  vor::registerDatasourceType(std::make_shared<TestPluginFactory>("THROWER", "Thrower plug-in"));
  throw vor::compiler_exception();
}

// Lets a host test catch an engine exception thrown in another shared object.
VORTEST_PLUGIN_EXPORT void vortest_throw_compiler_exception() { throw vor::compiler_exception(); }
