#include "foundation/engine_log.h"

#include <spdlog/cfg/helpers.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace vor {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void throwErrno(const char* what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// The default folder has a fixed name in a shared directory: another user could create it first
// (or a link by that name) and so redirect the truncating open of the log. Only a real folder of
// our own is accepted, and it is kept private.
fs::path privateTempFolder() {
  const uid_t uid = geteuid();
  const fs::path folder = fs::temp_directory_path() / ("vortab-" + std::to_string(uid));
  if (::mkdir(folder.c_str(), 0700) != 0) {
    if (errno != EEXIST) throwErrno("create_directory", folder, errno);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) throwErrno("status", folder, errno);
    if (!S_ISDIR(st.st_mode) || st.st_uid != uid) {
      throw fs::filesystem_error("log folder is not a private folder of this user", folder,
                                 std::make_error_code(std::errc::permission_denied));
    }
    if ((st.st_mode & 07777) == 0700) return folder;
  }
  if (::chmod(folder.c_str(), 0700) != 0) throwErrno("permissions", folder, errno);
  return folder;
}

void applyEnvironmentLevels() {
  const char* levels = std::getenv("SPDLOG_LEVEL");
  if (levels == nullptr || *levels == '\0' || std::strlen(levels) > 127) return;
  spdlog::cfg::helpers::load_levels(levels);
}

}  // namespace

fs::path engineLogFolder(const std::string& configured) {
  if (configured.empty()) return privateTempFolder();
  const fs::path folder = fs::path(configured).is_absolute() ? fs::path(configured) : fs::current_path() / configured;
  fs::create_directory(folder);
  return folder;
}

void initEngineLog(const std::string& folder) {
  const std::string file = (engineLogFolder(folder) / "vortab.log").string();
  applyEnvironmentLevels();
  if (spdlog::get(kEngineLoggerName)) return;

  spdlog::info("Using log file: {}", file);
  auto logger = spdlog::basic_logger_mt(kEngineLoggerName, file, true);
  spdlog::set_default_logger(logger);
  // Only our own logger is styled: the host's loggers keep their levels and layouts.
  logger->set_level(spdlog::level::debug);
  logger->set_formatter(std::make_unique<spdlog::pattern_formatter>("[%H:%M:%S] [%n] [%l] %v",
                                                                     spdlog::pattern_time_type::local, "\r\n"));
}

}  // namespace vor
