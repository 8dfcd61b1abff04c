#pragma once

#include <memory>
#include <string>

#include "vorengine/config.h"
#include "vorengine/export.h"
#include "vorengine/types.h"

namespace vor {

// Starts the engine: installs the configuration (an empty pointer selects the defaults), sets up
// the log, fills the tables, registers the built-in factories and loads the plug-ins. Hosts call
// it once, on one thread, before any other use of the engine.
VOR_API void init(std::shared_ptr<TVorConfig> configuration);
// Takes the engine down again: empties the registries, unloads the plug-ins and releases the
// configuration. Safe to call when the engine was never started.
VOR_API void destroy();

// "VorEngine 1.0.0-RC2 - Linux64, compiled by '...' on '...'".
VOR_API std::string version();
// The version, the versions of the libraries built in, and the registered data sources and
// exporters; one line each, ended by "\n".
VOR_API std::string info();
// The engine's name drawn in six lines of ASCII art, each ended by CR LF.
VOR_API std::string banner();
// "none", "integer", "real", "string" or "boolean"; unknown values give "none".
VOR_API std::string typeName(eVarType type);

}  // namespace vor
