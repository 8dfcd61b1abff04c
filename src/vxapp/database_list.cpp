/*
 * Turns the value of a --databases option into an output folder and the databases that go with it.
 * The option is first resolved to a real path, then the file is read to its end before anything is
 * split, so a caller gets a whole list or nothing.
 */
#include "database_list.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "console.h"
#include "vorengine/utils.h"

namespace {

constexpr std::string_view kTemporaryPrefix = "tmp:";

}  // namespace

std::string databaseListPath(const std::string& option) {
  if (!option.starts_with(kTemporaryPrefix)) return option;
  return (std::filesystem::temp_directory_path() / option.substr(kTemporaryPrefix.size())).string();
}

std::optional<TVxappDatabaseList> readDatabaseList(const std::string& option) {
  const std::string path = databaseListPath(option);
  std::error_code error;
  // A folder opens as a stream on Linux but reads nothing: it is no list file either.
  std::ifstream in;
  if (!std::filesystem::is_directory(path, error)) in.open(path);
  if (!in.is_open() || !in) {
    fmt::print("ERROR: file '{}' not found.\n", path);
    std::fflush(stdout);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!vor::trim(line).empty()) lines.push_back(line);
  }
  // The loop stops alike at the end of the file and on a read error; bad() tells them apart, so a
  // list cut short is not taken for a whole one.
  if (in.bad()) {
    fmt::print("ERROR: file '{}' not found.\n", path);
    std::fflush(stdout);
    return std::nullopt;
  }
  // Keeps front() and begin() + 1 below valid. A single line passes and gives an output folder
  // with no databases.
  if (lines.empty()) {
    printErrorDetected(fmt::format("database list '{}' is empty", path));
    return std::nullopt;
  }
  TVxappDatabaseList list;
  list.output = lines.front();
  list.databases.assign(lines.begin() + 1, lines.end());
  return list;
}
