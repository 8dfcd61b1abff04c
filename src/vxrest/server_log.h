#pragma once

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

// The server's own logger "server": console and daily file. Every message of the server goes
// through the four functions below, which look the logger up by name, so that a message written
// before setupLogger (or in a test without it) is dropped instead of crashing.
void setupLogger();

std::string serverBanner();

// The folder of the daily files, relative to the working directory.
std::string logFolder();
// Removes the daily files of the folder older than the given number of days, counting the day of
// now as the first; answers the names removed.
std::vector<std::string> removeOldLogs(const std::string& folder, int days, std::time_t now);

template <typename... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (auto logger = spdlog::get("server")) logger->debug(format, std::forward<Args>(args)...);
}

template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  if (auto logger = spdlog::get("server")) logger->info(format, std::forward<Args>(args)...);
}

template <typename... Args>
void logWarn(fmt::format_string<Args...> format, Args&&... args) {
  if (auto logger = spdlog::get("server")) logger->warn(format, std::forward<Args>(args)...);
}

template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  if (auto logger = spdlog::get("server")) logger->error(format, std::forward<Args>(args)...);
}
