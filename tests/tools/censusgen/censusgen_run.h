#pragma once

// Runs the census generator for a test and reads what it wrote.

#include <filesystem>
#include <string>
#include <vector>

#include "command.h"

namespace censusgen_test {

// The generator with `arguments` (already quoted as the shell needs); standard error is merged
// into the output.
vortest::CommandRun censusgen(const std::string& arguments);

// Generates into `folder`; the calling test fails when the generator does.
void generate(const std::string& folder, const std::string& arguments);

// The text files a run writes besides persons.sav.
const std::vector<std::string>& describedFiles();
const std::vector<std::string>& dataFiles();

// A file's lines, without their line ends.
std::vector<std::string> lines(const std::filesystem::path& path);

// The fields of a CSV line without quoted separators (the generator's data has none).
std::vector<std::string> split(const std::string& line, char separator);

}  // namespace censusgen_test
