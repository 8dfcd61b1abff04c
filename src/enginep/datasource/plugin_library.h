#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "vorengine/exception.h"

namespace vor {

// The library of the plug-in whose entry is running (empty otherwise). Each holder keeps the
// library loaded: the registry holds it beside every factory that entry registers, and the sources
// those factories make hold it too, so that no plug-in code is unloaded while an object of the
// plug-in can still be called or destroyed.
std::shared_ptr<void> initializingPlugin();

// Where the plug-ins were looked for and what that folder holds now: the folder of the last load,
// else the configured one as the engine would resolve it; its plug-in files by name, those that
// failed to load followed by the reason in parentheses.
struct PluginSearch {
  std::filesystem::path folder;
  std::vector<std::string> found;
};
PluginSearch pluginSearch(const std::string& configuredFolder);

// The error of a data-source type that nothing registered: it names the type, the plug-in folder,
// the plug-ins found there, and how the plug-ins are built.
vor::exception missingDatasourceType(const std::string& typeName);

}  // namespace vor
