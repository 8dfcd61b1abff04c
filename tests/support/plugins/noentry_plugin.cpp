// A shared library without the plug-in entry.
#include "test_factory.h"

VORTEST_PLUGIN_EXPORT int vortest_not_an_entry() { return 42; }
