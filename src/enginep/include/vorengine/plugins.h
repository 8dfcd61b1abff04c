#pragma once

#include <cstddef>
#include <string>

#include "vorengine/export.h"

// Plug-ins are shared libraries ("*.so") of one folder, each exporting
// extern "C" void vortab_plugin_init(), which registers its data-source factories.
namespace vor {

// Loads and initialises every plug-in of the folder (relative folders are taken beside the
// engine library). A folder or file writable by other users is refused; a plug-in that fails is
// logged and skipped. Returns the number of plug-ins loaded so far.
VOR_API std::size_t load_plugins(const std::string& folder);
// Unloads every loaded plug-in. Empty the registries first: nothing may call into unloaded code.
VOR_API void unload_plugins();

}  // namespace vor
