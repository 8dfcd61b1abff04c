#pragma once

#include <memory>

namespace vor {

// The library of the plug-in whose entry is running (empty otherwise). Each holder keeps the
// library loaded: the registry holds it beside every factory that entry registers, and the sources
// those factories make hold it too, so that no plug-in code is unloaded while an object of the
// plug-in can still be called or destroyed.
std::shared_ptr<void> initializingPlugin();

}  // namespace vor
