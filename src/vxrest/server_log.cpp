#include "server_log.h"

#include <memory>
#include <vector>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

void setupLogger() {
  auto console = std::make_shared<spdlog::sinks::stdout_color_sink_mt>();
  // A new day's file is opened at 23:59; old files are kept and never truncated.
  auto daily = std::make_shared<spdlog::sinks::daily_file_sink_mt>("logs/vorserver.log", 23, 59, false);
  std::vector<spdlog::sink_ptr> sinks{console, daily};
  auto logger = std::make_shared<spdlog::logger>("server", sinks.begin(), sinks.end());
  // The library's default layout, but every line ends with CR LF.
  logger->set_formatter(std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::local, "\r\n"));
  logger->set_level(spdlog::level::debug);
  spdlog::register_logger(logger);
  spdlog::set_level(spdlog::level::debug);
}

std::string serverBanner() {
  return R"( __      __   ____    _____    _______              _____        _____   ______   _____   __      __  ______   _____)" "\r\n"
         R"( \ \    / /  / __ \  |  __ \  |__   __|     /\     |  __ \      / ____| |  ____| |  __ \  \ \    / / |  ____| |  __ \)" "\r\n"
         R"(  \ \  / /  | |  | | | |__/ /    | |       /  \    | |__/ /    | |___   | |__    | |__/ /  \ \  / /  | |__    | |__/ /)" "\r\n"
         R"(   \ \/ /   | |  | | |  _  /     | |      / /\ \   |  __ |      \___ \  |  __|   |  _  /    \ \/ /   |  __|   |  _  /)" "\r\n"
         R"(    \  /    | |__| | | | \ \     | |     / ____ \  | |__\ \     ____| | | |____  | | \ \     \  /    | |____  | | \ \)" "\r\n"
         R"(     \/      \____/  |_|  \_\    |_|    /_/    \_\ |_____/     |_____/  |______| |_|  \_\     \/     |______| |_|  \_\)" "\r\n";
}
