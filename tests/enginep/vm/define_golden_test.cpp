// What spcdump --defines prints for the DEFINE cases, over the compiler test census, run in the
// folder of the cases so that selection files are found by their relative names. Set
// VOR_UPDATE_GOLDEN=1 to rewrite the goldens (then review the diff by eye).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the shell could not be started or did not exit normally, and so matches
// neither of the expected values 0 and 1.
struct ToolRun {
  std::string out;
  int status = -1;
};

const fs::path kFolder = fs::path(VOR_TEST_DATA_DIR) / "vm" / "defines";

// The command changes folder first, so VOR_BUILD_DIR and VOR_TEST_DATA_DIR must be absolute paths.
// Error output is merged into the same text and is therefore part of the golden.
ToolRun runDefines(const fs::path& program) {
  const std::string command = "cd '" + kFolder.string() + "' && " + std::string(VOR_BUILD_DIR) +
                              "/bin/spcdump --defines --dictionary '" + VOR_TEST_DATA_DIR +
                              "/language/census.json' '" + program.filename().string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  ToolRun run;
  char buffer[4096];
  // Reads until the pipe is empty before pclose waits for the tool; appending by length also keeps
  // zero bytes.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DefineGoldens, EveryCaseMatchesItsGolden) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kFolder))
    if (entry.path().extension() == ".spc") files.push_back(entry.path());
  // A directory is listed in no fixed order; sorting makes runs comparable.
  std::sort(files.begin(), files.end());
  // Without a minimum, an empty folder would pass with nothing tested.
  ASSERT_GE(files.size(), 8u);
  const char* flag = std::getenv("VOR_UPDATE_GOLDEN");
  const bool updating = flag != nullptr && std::string(flag) == "1";
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const ToolRun run = runDefines(file);
    const fs::path golden = fs::path(file).replace_extension(".defines");
    if (updating) {
      // Rewriting skips the comparisons below, so an updating run proves nothing about the output.
      std::ofstream(golden, std::ios::binary) << run.out;
      continue;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (VOR_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(run.out, readFile(golden));
    // An SE_ message counts only at the start of a line. Warnings alone must leave the exit status
    // at 0.
    const bool errors = run.out.rfind("SE_", 0) == 0 || run.out.find("\nSE_") != std::string::npos ||
                        run.out.find("-- compile ended:") != std::string::npos;
    EXPECT_EQ(run.status, errors ? 1 : 0);
  }
}

}  // namespace
