/*
 * Runs shell commands through a pipe for the tests, and reads files and a setting from the
 * environment. Only standard output is captured; error output goes where the test's own does.
 */
#include "command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace vortest {

CommandRun runCommand(const std::string& command) {
  CommandRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  // The output was read to its end first, so the command cannot block on a full pipe while pclose
  // waits for it.
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string runChecked(const std::string& command) {
  CommandRun run = runCommand(command);
  EXPECT_EQ(run.status, 0) << command << "\n" << run.out;
  return run.out;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool updatingGoldens() {
  const char* flag = std::getenv("VOR_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

}  // namespace vortest
