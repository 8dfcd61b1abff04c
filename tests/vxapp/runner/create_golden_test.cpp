// vxapp create over a census made by the generator, and the demonstration program of scripts/demo
// over a small census of the same seed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "command.h"
#include "vxapp_run.h"

namespace {

namespace fs = std::filesystem;

// The seed of scripts/demo.
constexpr int kDemoSeed = 2026;

class VxappCreate : public ::testing::Test {
 protected:
  // A census of `persons` persons in the folder "census".
  void generate(int persons) {
    const std::string command = "'" + std::string(VOR_BUILD_DIR) + "/bin/censusgen' --persons " +
                                std::to_string(persons) + " --seed " + std::to_string(kDemoSeed) + " --out '" +
                                folder_.path("census") + "' 2>&1";
    const vortest::CommandRun run = vortest::runCommand(command);
    ASSERT_EQ(run.status, 0) << run.out;
  }

  vxtest::VxappRun expectRun(const char* golden, const std::string& arguments, int status) {
    const vxtest::VxappRun run = vxtest::maskTimes(folder_.run(arguments));
    EXPECT_EQ(run.status, status) << golden << "\n" << run.out << run.err;
    vxtest::expectGolden(golden, run);
    return run;
  }

  vxtest::VxappFolder folder_;
};

const char* const kCreate = "-l en create -s census/dictionary-cspro.json -c census/create-cspro.json";

TEST_F(VxappCreate, CreatesTheDatabaseWithOrWithoutProgressAndReport) {
  generate(300);
  expectRun("create_short", kCreate, 0);
  EXPECT_TRUE(fs::exists(folder_.path("census/census_cspro.vxdb")));
  const vxtest::VxappRun full = expectRun("create_full", std::string(kCreate) + " --show-progress --show-report", 0);
  EXPECT_NE(full.out.find("\r[" + std::string(48, '*') + "  ] 96%"), std::string::npos);
  expectRun("create_print_assembler", std::string(kCreate) + " --print-assembler", 0);
  const vxtest::VxappRun check = folder_.run("-l en consistency -d census/census_cspro.vxdb");
  EXPECT_EQ(check.status, 0) << check.out;
}

TEST_F(VxappCreate, MissingOrBrokenInputsEndWithOne) {
  folder_.write("broken.json", "{ not json");
  generate(50);
  expectRun("create_both_missing", "-l en create -s nosuch.json -c nosuch-config.json", 1);
  expectRun("create_config_missing", "-l en create -s census/dictionary-cspro.json -c nosuch-config.json", 1);
  expectRun("create_broken_config", "-l en create -s census/dictionary-cspro.json -c broken.json", 1);
  EXPECT_FALSE(fs::exists(folder_.path("census/census_cspro.vxdb")));
}

// A dictionary that is not JSON is named, with where it breaks, in the engine's words.
TEST_F(VxappCreate, ADictionaryThatIsNotJsonIsNamed) {
  generate(50);
  folder_.write("broken-dictionary.json", "{\"general\": {\"name\": \"x\",\n  oops}");
  const vxtest::VxappRun run = folder_.run("-l en create -s broken-dictionary.json -c census/create-cspro.json");
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("Error detected: the file [broken-dictionary.json] is not valid JSON: at line 2, column 3: "),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("json.exception"), std::string::npos) << run.out;
}

// A source without a record makes an empty database: most likely the wrong file, so it is said,
// with the report and on the error stream.
TEST_F(VxappCreate, ASourceWithoutRecordsIsWarnedAbout) {
  generate(50);
  folder_.write("census/census.dat", "");
  const vxtest::VxappRun run = folder_.run(kCreate);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::string warning = "SW_0820 the source [";
  const std::string held = "] held no records: the database is empty\n";
  for (const std::string* stream : {&run.out, &run.err}) {
    const auto at = stream->find(warning);
    ASSERT_NE(at, std::string::npos) << *stream;
    EXPECT_NE(stream->find("census.dat" + held, at), std::string::npos) << *stream;
  }
  EXPECT_NE(run.out.find("Warnings detected...\n"), std::string::npos) << run.out;
}

// Other users must not change a database, whatever the umask of whoever created it.
TEST_F(VxappCreate, DatabaseFilesAreNeverWritableByOthers) {
  generate(50);
  const mode_t previous = ::umask(0);
  const vxtest::VxappRun run = folder_.run(kCreate);
  ::umask(previous);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder_.path("census"))) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".vxdb" && extension != ".vbfx") continue;
    ++files;
    const fs::perms mode = entry.status().permissions();
    EXPECT_EQ(mode & (fs::perms::group_write | fs::perms::others_write), fs::perms::none) << entry.path();
    EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none) << entry.path();
  }
  EXPECT_GE(files, 2);
}

// Records the source passes over are warned about on the console, the run still succeeding.
TEST_F(VxappCreate, SkippedRecordsAreWarnedAbout) {
  generate(50);
  const std::string data = vortest::readFile(folder_.path("census/census.dat"));
  folder_.write("census/census.dat", "9 not a record\n" + data + "\x01\x02 binary noise\n");
  const vxtest::VxappRun run = folder_.run(kCreate);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("SW_0810 line [1]: the record type [9] is not in the dictionary. Record skipped\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("SW_0811 [2] records of a type that is not in the dictionary were skipped\n"
                         "Warnings detected...\n"),
            std::string::npos)
      << run.out;
}

// A password that left the entity files readable would protect nothing: they are encrypted, and
// read back only under the container key.
TEST_F(VxappCreate, ADatabaseCreatedWithAPasswordHasEncryptedEntityFiles) {
  generate(50);
  const std::string config = vortest::readFile(folder_.path("census/create-cspro.json"));
  const std::string opening = "\"database\": {";
  ASSERT_NE(config.find(opening), std::string::npos);
  std::string protectedConfig = config;
  protectedConfig.replace(config.find(opening), opening.size(), opening + "\"password\": \"c2VjcmV0\",");
  folder_.write("protected.json", protectedConfig);
  folder_.write("test.key", std::string(std::getenv("VORTAB_CONTAINER_KEY")) + "\n");
  const vxtest::VxappRun created = folder_.run("-l en create -s census/dictionary-cspro.json -c protected.json");
  ASSERT_EQ(created.status, 0) << created.out << created.err;

  const char* const noKey = "env -u VORTAB_CONTAINER_KEY XDG_CONFIG_HOME=/nonexistent";
  const std::string persons = "census/census_cspro004.vbfx";
  const vxtest::VxappRun withoutKey = folder_.run("-l en dump -f " + persons + " -o none.csv", noKey);
  EXPECT_EQ(withoutKey.status, 1) << withoutKey.out << withoutKey.err;
  EXPECT_FALSE(fs::exists(folder_.path("none.csv")));
  const vxtest::VxappRun withKey =
      folder_.run("-l en dump -f " + persons + " -o persons.csv --key-file test.key", noKey);
  ASSERT_EQ(withKey.status, 0) << withKey.out << withKey.err;
  const std::string rows = vortest::readFile(folder_.path("persons.csv"));
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 51);
  // Without a password, as before: the entity files are plain.
  const vxtest::VxappRun plain = folder_.run(kCreate);
  ASSERT_EQ(plain.status, 0) << plain.out;
  EXPECT_EQ(folder_.run("-l en dump -f " + persons + " -o plain.csv", noKey).status, 0);
}

TEST_F(VxappCreate, TheDemonstrationProgramPrintsItsTitledTables) {
  generate(2000);
  const vxtest::VxappRun created = folder_.run(kCreate);
  ASSERT_EQ(created.status, 0) << created.out;
  expectRun("demo", "-l en process -d census/census_cspro.vxdb -p '" + std::string(VOR_SOURCE_DIR) + "/scripts/demo.spc'",
            0);
}

}  // namespace
