/*
 * Builds the key under which an execution's result is cached. The fingerprint is a hash over a
 * text made of the engine version, one line of settings and one line for each described file;
 * cacheKey puts the alias and the program's own hash in front of it.
 */
#include "cache_key.h"

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "vorengine/engine.h"
#include "vorengine/hash.h"
#include "vorengine/utils.h"

namespace fs = std::filesystem;

namespace {

// Size and modification time only: the fingerprint never reads a database file.
void describeFile(std::string& text, const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  const auto time = fs::last_write_time(file, error);
  text += fmt::format("{}|{}|{}\n", file.filename().string(), error ? 0 : size,
                      error ? 0 : time.time_since_epoch().count());
}

}  // namespace

std::string cacheFingerprint(const std::string& databasePath, TRestConfigImpl& config) {
  std::string text = vor::version() + "\n";
  // A new setting that changes results must be added to this line, or results cached under its
  // former value would still be found.
  text += fmt::format("{}|{}|{}|{}|{}|{}|{}|{}\n", config.sdc_method(), config.autoweight(),
                      config.quantiles_classes(), config.view_max_rows(), config.tab_mn_as_values(),
                      config.tab_show_intermediate(), config.arealist_mn_as_values(), config.lang);
  const fs::path database(databasePath);
  // The database is described on its own first, so it counts even when its folder cannot be
  // listed.
  describeFile(text, database);
  std::error_code error;
  std::vector<fs::path> files;
  // A bare file name has an empty parent path, so "." is listed instead. Subfolders are not
  // entered.
  for (fs::directory_iterator it(database.parent_path().empty() ? "." : database.parent_path(), error), end;
       !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) files.push_back(it->path());
  }
  // Directory order is unspecified; without the sort the same files could give different
  // fingerprints.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) describeFile(text, file);
  return vor::toLowerCopy(vor::SHA256FromText(text)).substr(0, 16);
}

std::string cacheKey(const std::string& alias, const std::string& program, const std::string& databasePath,
                     TRestConfigImpl& config) {
  // The program is hashed exactly as written, so one added space gives another key.
  return fmt::format("{}-{}-{}", alias, vor::toLowerCopy(vor::SHA256FromText(program)),
                     cacheFingerprint(databasePath, config));
}
