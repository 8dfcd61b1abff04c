// The files of a small census, byte for byte (the output folder masked as @OUT@). A change of
// the generator's output is a reviewed golden update: VOR_UPDATE_GOLDEN=1 rewrites them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "censusgen_run.h"
#include "scratch_dir.h"

namespace {

const std::filesystem::path kGoldens = std::filesystem::path(VOR_TEST_DATA_DIR) / "censusgen" / "small";

std::string masked(std::string text, const std::string& folder) {
  for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
    text.replace(at, folder.size(), "@OUT@");
  }
  return text;
}

TEST(CensusgenGolden, SmallCensus) {
  ScratchDir folder;
  // Seed 9 gives this small census a vacant household and a household without its weight.
  censusgen_test::generate(folder.path(), "--persons 300 --seed 9");
  auto files = censusgen_test::dataFiles();
  files.insert(files.end(), censusgen_test::describedFiles().begin(), censusgen_test::describedFiles().end());
  for (const auto& file : files) {
    const std::string actual = masked(vortest::readFile(folder.path(file)), folder.path());
    ASSERT_FALSE(actual.empty()) << file;
    if (vortest::updatingGoldens()) {
      std::filesystem::create_directories(kGoldens);
      ScratchDir::writeTo((kGoldens / file).string(), actual);
      continue;
    }
    EXPECT_TRUE(actual == vortest::readFile(kGoldens / file)) << file << " differs from its golden";
  }
}

}  // namespace
