// What spcdump --messages prints for the invalid corpus and for one case per report form,
// compiled over the compiler test census. Set VOR_UPDATE_GOLDEN=1 to rewrite the goldens (then
// review the diff by eye).
#include <gtest/gtest.h>

#include <fstream>

#include "grammar_test_support.h"

namespace {

namespace fs = std::filesystem;

vortest::CommandRun runMessages(const fs::path& program) {
  const std::string command = std::string(VOR_BUILD_DIR) + "/bin/spcdump --messages --dictionary '" +
                              (vortest::languageData() / "census.json").string() + "' '" + program.string() +
                              "' 2>/dev/null";
  return vortest::runCommand(command);
}

void checkFolder(const std::string& folder, std::size_t atLeast) {
  const auto files = vortest::corpus(folder, ".spc");
  ASSERT_GE(files.size(), atLeast);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto run = runMessages(file);
    const fs::path golden = fs::path(file).replace_extension(".messages");
    if (vortest::updatingGoldens()) {
      std::ofstream(golden, std::ios::binary) << run.out;
      continue;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (VOR_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(run.out, vortest::readFile(golden));
    const bool errors = run.out.rfind("SE_", 0) == 0 || run.out.find("\nSE_") != std::string::npos;
    EXPECT_EQ(run.status, errors ? 1 : 0);
  }
}

TEST(MessageGoldens, InvalidCorpus) { checkFolder("invalid", 14); }

TEST(MessageGoldens, OneCasePerReportForm) { checkFolder("messages", 10); }

}  // namespace
