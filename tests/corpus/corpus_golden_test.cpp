// The reviewed corpus: every folder of tests/corpus/cases holds the inputs of one vxapp run and
// an "args" file (vxapp's arguments); its expected/ folder holds the golden standard output,
// standard error, exit status and every file the run saved. The runs share one census of about
// 2,000 persons made at a fixed seed. VOR_UPDATE_GOLDEN=1 (tests/corpus/run --update) rewrites
// the goldens, to be reviewed by eye.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "command.h"
#include "scratch_dir.h"
#include "vxapp_run.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(VOR_SOURCE_DIR) / "tests" / "corpus" / "cases";
const std::string kBin = std::string(VOR_BUILD_DIR) + "/bin/";

std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kCases)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The census every case reads, made once: censusgen's CSV source created by vxapp as
// "census_csv.vxdb".
class Census {
 public:
  static const Census& get() {
    static const Census census;
    return census;
  }
  std::string path() const { return folder_.path(); }

 private:
  Census() {
    const std::string db = folder_.path("db");
    vortest::runChecked("'" + kBin + "censusgen' --persons 2000 --seed 11 --out '" + db + "'");
    vortest::runChecked("'" + kBin + "vxapp' -l en create -s '" + db + "/dictionary-csv.json' -c '" + db +
                        "/create-csv.json'");
  }
  ScratchDir folder_;
};

// Saved JSON documents carry the moment they were written.
std::string maskSaved(std::string text, const std::string& folder) {
  static const std::regex date("\"date\": \"[^\"]*\"");
  text = std::regex_replace(text, date, "\"date\": \"<date>\"");
  return vxtest::maskOutput(text, folder);
}

std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

struct Outcome {
  std::string out;
  std::string err;
  std::string status;
  // Files a run left beside the database (a DEFINE ... SAVE column, the dictionary copy): their
  // names only, as the column is encrypted with a fresh nonce each time.
  std::string besideDatabase;
  std::vector<std::pair<std::string, std::string>> files;  // saved file name, masked bytes
};

// runner: what the command line puts before vxapp (its environment); suffix: the run folder's,
// for runs of one case in other ways; more: options after the case's arguments.
Outcome runCase(const std::string& name, const std::string& runner = "", const std::string& suffix = "",
                const std::string& more = "") {
  const fs::path source = kCases / name;
  const std::string run = Census::get().path() + "/run/" + name + suffix;
  fs::remove_all(run);
  fs::create_directories(run + "/tmp");
  std::set<std::string> inputs = {"tmp", "stderr.txt"};
  for (const auto& entry : fs::directory_iterator(source)) {
    const std::string file = entry.path().filename().string();
    if (file == "expected" || file == "args") continue;
    fs::copy(entry.path(), run + "/" + file, fs::copy_options::recursive);
    inputs.insert(file);
  }
  const std::string args = trimmed(vortest::readFile(source / "args"));
  const std::string db = Census::get().path() + "/db";
  const std::set<std::string> before = namesIn(db);
  const vortest::CommandRun result = vortest::runCommand("cd '" + run + "' && TZ=UTC LC_ALL=C TMPDIR='" + run +
                                                         "/tmp' " + runner + " '" + kBin + "vxapp' " + args + more + " 2>stderr.txt");
  Outcome outcome;
  const std::string masked = Census::get().path();
  outcome.out = vxtest::maskOutput(result.out, masked);
  outcome.err = vxtest::maskOutput(vortest::readFile(run + "/stderr.txt"), masked);
  outcome.status = std::to_string(result.status) + "\n";
  for (const auto& file : namesIn(db)) {
    if (before.count(file)) continue;
    outcome.besideDatabase += file + "\n";
    fs::remove(db + "/" + file);
  }
  std::vector<std::string> saved;
  for (const auto& entry : fs::directory_iterator(run)) {
    const std::string file = entry.path().filename().string();
    if (!inputs.count(file)) saved.push_back(file);
  }
  std::sort(saved.begin(), saved.end());
  for (const auto& file : saved) outcome.files.emplace_back(file, maskSaved(vortest::readFile(run + "/" + file), masked));
  return outcome;
}

// Compares a run of a case with its goldens.
void expectGoldens(const std::string& name, const Outcome& outcome, const std::string& how = "") {
  const fs::path expected = kCases / name / "expected";
  EXPECT_EQ(outcome.status, vortest::readFile(expected / "status")) << name << how << ": exit status\n" << outcome.err;
  EXPECT_EQ(outcome.out, vortest::readFile(expected / "stdout")) << name << how << ": standard output";
  EXPECT_EQ(outcome.err, vortest::readFile(expected / "stderr")) << name << how << ": standard error";
  EXPECT_EQ(outcome.besideDatabase, vortest::readFile(expected / "beside-database")) << name << how << ": files beside the database";
  std::vector<std::string> goldenFiles;
  if (fs::exists(expected / "files")) {
    for (const auto& entry : fs::directory_iterator(expected / "files")) goldenFiles.push_back(entry.path().filename().string());
  }
  std::sort(goldenFiles.begin(), goldenFiles.end());
  std::vector<std::string> savedFiles;
  for (const auto& [file, bytes] : outcome.files) {
    savedFiles.push_back(file);
    EXPECT_EQ(bytes, vortest::readFile(expected / "files" / file)) << name << how << ": saved file " << file;
  }
  EXPECT_EQ(savedFiles, goldenFiles) << name << how << ": the files saved";
}

class Corpus : public ::testing::TestWithParam<std::string> {};

TEST_P(Corpus, MatchesItsGoldens) {
  const std::string name = GetParam();
  const fs::path expected = kCases / name / "expected";
  const Outcome outcome = runCase(name);
  if (vortest::updatingGoldens()) {
    fs::remove_all(expected);
    fs::create_directories(expected / "files");
    ScratchDir::writeTo((expected / "stdout").string(), outcome.out);
    ScratchDir::writeTo((expected / "stderr").string(), outcome.err);
    ScratchDir::writeTo((expected / "status").string(), outcome.status);
    if (!outcome.besideDatabase.empty()) {
      ScratchDir::writeTo((expected / "beside-database").string(), outcome.besideDatabase);
    }
    for (const auto& [file, bytes] : outcome.files) ScratchDir::writeTo((expected / "files" / file).string(), bytes);
    return;
  }
  expectGoldens(name, outcome);
}

// The same runs with 1, 2, 3 and 16 worker threads, records tallied in ranges of one record, of
// seven (which the census's steps between progress reports, a hundredth of it, do not divide: the
// last range of a step is short), of 500 (the persons' loops four ranges, two threads however many
// the run has; the households' on the program's thread) and in none (the default), give the
// goldens byte for byte.
class CorpusThreads : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusThreads, GiveTheGoldensWithAnyThreadsAndRanges) {
  const std::string name = GetParam();
  if (vortest::updatingGoldens()) GTEST_SKIP() << "goldens are written by the plain runs";
  for (const int range : {1, 7, 500, 0}) {
    for (const int threads : {1, 2, 3, 16}) {
      const std::string how = fmt::format(" ({} threads, ranges of {})", threads, range);
      const std::string runner = fmt::format("VOR_BATCH_RANGE={}", range);
      // The thread count goes after the subcommand's arguments, where the usage case's unknown
      // option still fails first.
      const Outcome outcome =
          runCase(name, runner, fmt::format("-t{}-r{}", threads, range), fmt::format(" --threads {}", threads));
      expectGoldens(name, outcome, how);
    }
  }
}

// Disclosure control draws its keys at creation, so its cells cannot be golden: each protected
// count is a multiple of 4 within 3 of the plain count, and a second run gives the same cells.
TEST(CorpusSdc, RoundedCountsStayNearThePlainOnesAndRepeat) {
  const std::string folder = Census::get().path() + "/run/sdc";
  fs::remove_all(folder);
  fs::create_directories(folder);
  ScratchDir::writeTo(folder + "/program.spc",
                      "TABLE plain FREQUENCY OF PROVINCE.PROV BY PERSON.SEX SAVE \"plain.json\"\n"
                      "TABLE safe FREQUENCY OF PROVINCE.PROV BY PERSON.SEX SDC SAVE \"safe.json\"\n"
                      "TABLE rooms FREQUENCY OF HOUSEHOLD.ROOMS SAVE \"rooms.json\"\n"
                      "TABLE safe_rooms FREQUENCY OF HOUSEHOLD.ROOMS SDC \"RR4\" SAVE \"safe_rooms.json\"\n");
  std::vector<nlohmann::json> runs;
  for (int run = 0; run < 2; ++run) {
    const auto result = vortest::runCommand("cd '" + folder + "' && '" + kBin +
                                            "vxapp' -l en process -d ../../db/census_csv.vxdb -p program.spc 2>&1");
    ASSERT_EQ(result.status, 0) << result.out;
    nlohmann::json saved;
    for (const char* name : {"plain", "safe", "rooms", "safe_rooms"}) {
      saved[name] = nlohmann::json::parse(vortest::readFile(folder + "/" + name + ".json"))["data"];
    }
    runs.push_back(saved);
  }
  EXPECT_EQ(runs[0], runs[1]);
  for (const auto& [plainName, safeName] : {std::pair{"plain", "safe"}, std::pair{"rooms", "safe_rooms"}}) {
    const auto& plain = runs[0][plainName];
    const auto& safe = runs[0][safeName];
    ASSERT_EQ(plain.size(), safe.size()) << safeName;
    int changed = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      const double p = plain[i].is_null() ? 0 : plain[i].get<double>();
      const double s = safe[i].is_null() ? 0 : safe[i].get<double>();
      EXPECT_EQ(std::fmod(s, 4.0), 0.0) << safeName << " cell " << i << ": " << s;
      EXPECT_LE(std::abs(s - p), 3.0) << safeName << " cell " << i << ": " << s << " against " << p;
      changed += s != p;
    }
    EXPECT_GT(changed, 0) << safeName << " was not protected";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Corpus, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Cases, CorpusThreads, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
