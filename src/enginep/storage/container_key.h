#pragma once

#include <filesystem>
#include <string>

namespace vor {

// The key file of this user: $XDG_CONFIG_HOME/vortab/container.key, or ~/.config/vortab/... when
// XDG_CONFIG_HOME is unset, empty or relative.
std::filesystem::path containerKeyFile();

// The container key as Base64 text, from the first source that has one: the host's
// TVorConfig::container_key(), VORTAB_CONTAINER_KEY, the key file. While the engine runs the key is
// looked up once and kept until vor::destroy.
// For reading: without a key it throws vor::exception naming the sources and creates nothing.
std::string containerKeyForReading();
// For sealing or encrypting: without a key it creates the key file with 32 fresh random bytes.
std::string containerKeyForWriting();

// Drops the key kept since the engine started (vor::destroy).
void forgetContainerKey();

}  // namespace vor
