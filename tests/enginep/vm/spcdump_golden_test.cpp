// What spcdump prints for the compiler's golden cases, over the compiler test census. Each run
// happens in the folder of its cases, so that selection files are found by their relative names.
// Set VOR_UPDATE_GOLDEN=1 to rewrite the goldens (then review the diff by eye).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command.h"

namespace {

namespace fs = std::filesystem;

struct GoldenKind {
  const char* option;     // spcdump's mode
  const char* folder;     // under tests/data/vm
  const char* extension;  // of the golden beside each program
  std::size_t atLeast;    // cases the folder must hold
  bool compileEndIsError; // "-- compile ended:" also means exit status 1
};

const GoldenKind kKinds[] = {
    {"--defines", "defines", ".defines", 8, true},
    {"--rundef", "rundef", ".rundef", 15, false},
};

TEST(SpcdumpGoldens, EveryCaseMatchesItsGolden) {
  for (const auto& kind : kKinds) {
    SCOPED_TRACE(kind.option);
    const fs::path folder = fs::path(VOR_TEST_DATA_DIR) / "vm" / kind.folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".spc") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), kind.atLeast);
    for (const auto& file : files) {
      SCOPED_TRACE(file.filename().string());
      const auto run = vortest::runCommand("cd '" + folder.string() + "' && " + VOR_BUILD_DIR + "/bin/spcdump " +
                                           kind.option + " --dictionary '" + VOR_TEST_DATA_DIR +
                                           "/language/census.json' '" + file.filename().string() + "' 2>&1");
      const fs::path golden = fs::path(file).replace_extension(kind.extension);
      if (vortest::updatingGoldens()) {
        std::ofstream(golden, std::ios::binary) << run.out;
        continue;
      }
      ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (VOR_UPDATE_GOLDEN=1 writes it)";
      EXPECT_EQ(run.out, vortest::readFile(golden));
      const bool errors = run.out.rfind("SE_", 0) == 0 || run.out.find("\nSE_") != std::string::npos ||
                          (kind.compileEndIsError && run.out.find("-- compile ended:") != std::string::npos);
      EXPECT_EQ(run.status, errors ? 1 : 0);
    }
  }
}

}  // namespace
