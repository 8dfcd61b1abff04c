#pragma once

#include <string>
#include <utility>

#include <spdlog/spdlog.h>

// The server's own logger "server": console and daily file. Every message of the server goes
// through the four functions below, which look the logger up by name, so that a message written
// before setupLogger (or in a test without it) is dropped instead of crashing.
void setupLogger();

std::string serverBanner();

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
