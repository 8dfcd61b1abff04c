#pragma once

#include <filesystem>
#include <string>

namespace vor {

inline constexpr const char* kEngineLoggerName = "vor_engine";

// The folder of the engine log, created when missing (one level). An empty setting gives the
// private folder <temp>/vortab-<uid>, mode 0700, refused when it is not this user's own folder; a
// relative setting is taken from the current directory. Failures are file-system errors.
std::filesystem::path engineLogFolder(const std::string& configured);

// Sets up the file logger "vor_engine" on "vortab.log" in that folder and makes it the default
// logger; once per process, later calls only reapply SPDLOG_LEVEL.
void initEngineLog(const std::string& folder);

}  // namespace vor
