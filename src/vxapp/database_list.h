#pragma once

#include <optional>
#include <string>
#include <vector>

// The list file of appendx and mergex: one path per line, trimmed, blank lines skipped; the
// first path is the output folder, the others the databases in file order.
struct TVxappDatabaseList {
  std::string output;
  std::vector<std::string> databases;
};

// The file that a list path names: "tmp:name" is name inside the system's temporary folder.
// Throws std::filesystem::filesystem_error when there is no temporary folder.
std::string databaseListPath(const std::string& option);

// Reads the list that the --databases option names. A file that is missing or cannot be read
// prints "ERROR: file '{}' not found.", one without a path prints "Error detected: database list
// '{}' is empty"; both answer nothing. Throws what databaseListPath throws.
std::optional<TVxappDatabaseList> readDatabaseList(const std::string& option);
