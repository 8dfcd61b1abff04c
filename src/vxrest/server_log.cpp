#include "server_log.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <regex>
#include <stdexcept>
#include <vector>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogFolder = "logs";

}  // namespace

void setupLogger() {
  auto console = std::make_shared<spdlog::sinks::stdout_color_sink_mt>();
  // The log names every session: its folder and files are the server's user's alone.
  std::error_code ec;
  fs::create_directories(kLogFolder, ec);
  fs::permissions(kLogFolder, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) throw std::runtime_error(fmt::format("cannot make the log folder [{}] private: {}", kLogFolder, ec.message()));
  spdlog::file_event_handlers events;
  events.after_open = [](const spdlog::filename_t& name, std::FILE* file) {
    if (::fchmod(::fileno(file), S_IRUSR | S_IWUSR) != 0) {
      throw std::runtime_error(fmt::format("cannot make the log file [{}] private", name));
    }
  };
  // A new day's file is opened at 23:59; files are never truncated. Old ones go by age
  // (removeOldLogs).
  auto daily = std::make_shared<spdlog::sinks::daily_file_sink_mt>(std::string(kLogFolder) + "/vorserver.log", 23,
                                                                   59, false, 0, events);
  std::vector<spdlog::sink_ptr> sinks{console, daily};
  auto logger = std::make_shared<spdlog::logger>("server", sinks.begin(), sinks.end());
  // The library's default layout, but every line ends with CR LF.
  logger->set_formatter(std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::local, "\r\n"));
  logger->set_level(spdlog::level::debug);
  // A line at information level or above reaches the file at once, not when a buffer fills.
  logger->flush_on(spdlog::level::info);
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

std::vector<std::string> removeOldLogs(const std::string& folder, int days, std::time_t now) {
  // Files are named by local date; a date string compares like the date it names.
  std::tm local{};
  const std::time_t oldestKept = now - static_cast<std::time_t>(days - 1) * 24 * 60 * 60;
  ::localtime_r(&oldestKept, &local);
  const std::string oldest = fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  static const std::regex name(R"(vorserver_(\d{4}-\d{2}-\d{2})\.log)");
  std::vector<std::string> removed;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::smatch match;
    const std::string file = it->path().filename().string();
    if (!std::regex_match(file, match, name) || match[1].str() >= oldest) continue;
    std::error_code gone;
    if (it->is_regular_file(gone) && fs::remove(it->path(), gone)) removed.push_back(file);
  }
  return removed;
}

std::string logFolder() { return kLogFolder; }
