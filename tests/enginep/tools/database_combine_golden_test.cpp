// What a small append and a small merge print, against reviewed golden files.
#include <gtest/gtest.h>

#include "combine_support.h"

namespace {

// Writes two small censuses into the scratch folder, runs an append or a merge over them and
// compares the captured standard output with a golden text. Both tests share the two census
// constants, and both pass the output through stable() first, because the scratch path would
// otherwise differ on each run and never match the stored text.
class CombineGolden : public vortest::ToolsTest {
 protected:
  std::string database(const std::string& name, const vortest::SmallCensus& census,
                       const vortest::SmallNames& names = {}) {
    return writeCensus(scratch_.path(name), false,
                       [&](vortest::CensusFixture& f) { vortest::fillSmallCensus(f, census, names); });
  }
  // The scratch folder changes from run to run.
  std::string stable(std::string text) const {
    // The search resumes where the last match began, which ends because the placeholder cannot
    // contain the folder's path.
    const std::string folder = scratch_.path();
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
      text.replace(at, folder.size(), "<scratch>");
    }
    return text;
  }
};

// Code 12 occurs in both censuses with different children, 1 here and 3 in the second, so the two
// overlap at the upper level only.
const vortest::SmallCensus kFirst = {{"11", {{"1", {"01", "02"}}, {"2", {}}}}, {"12", {{"1", {"01"}}}}};
const vortest::SmallCensus kSecond = {{"12", {{"3", {"01"}}}}, {"14", {{"1", {"01"}}}}};

TEST_F(CombineGolden, AppendPrintsEachLevel) {
  const std::string db1 = database("db1", kFirst);
  const std::string db2 = database("db2", kSecond);
  const std::string printed =
      vortest::captureStdout([&] { vor::tools::databaseAppend(db1, db2, "HOUSEHOLD", scratch_.path("out")); });
  vortest::expectGolden("append_stdout.txt", stable(printed));
}

TEST_F(CombineGolden, MergePrintsEachLevelAndColumn) {
  const std::string db1 = database("db1", kFirst);
  // Other entity names give the merge member levels that the first database does not have.
  const std::string db2 = database("db2", kSecond, {"HOUSEHOLD", "DEATH", "DWELLING2"});
  std::filesystem::create_directories(scratch_.path("out"));
  const std::string printed =
      vortest::captureStdout([&] { vor::tools::databaseMerge(db1, db2, "HOUSEHOLD", scratch_.path("out")); });
  vortest::expectGolden("merge_stdout.txt", stable(printed));
}

}  // namespace
