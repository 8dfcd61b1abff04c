#pragma once

#include <filesystem>

namespace vor {

// The folder that holds the engine's data (plug-ins, message catalogues, schemas): the folder of
// libvorenginex.so, or <prefix>/lib when the engine is linked into an executable in <prefix>/bin.
std::filesystem::path engineDataDir();

// A configured path resolved against the engine's data folder; absolute paths stay as given.
std::filesystem::path engineDataPath(const std::filesystem::path& configured);

}  // namespace vor
