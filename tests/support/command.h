#pragma once

#include <filesystem>
#include <string>

namespace vortest {

// What a shell command printed on its standard output, and its exit status (-1 when it did not
// exit normally or could not start).
struct CommandRun {
  std::string out;
  int status = -1;
};

CommandRun runCommand(const std::string& command);

// Runs a command that must succeed: the calling test fails otherwise. Answers what it printed.
std::string runChecked(const std::string& command);

// A whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// True when VOR_UPDATE_GOLDEN=1 asks the golden tests to rewrite their files.
bool updatingGoldens();

}  // namespace vortest
