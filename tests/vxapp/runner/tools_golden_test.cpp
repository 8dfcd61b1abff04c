// vxapp's create, dump, consistency, consolidate and convert, run as a program: what they print,
// the files they write and how they end.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command.h"
#include "dicx_fixture.h"
#include "vbfx_fixture.h"
#include "vxapp_run.h"

namespace {

namespace fs = std::filesystem;

// Ends in a slash because file names are appended to it directly.
const std::string kGoldens = std::string(VOR_TEST_DATA_DIR) + "/vxapp/";
// Another valid key than the tests' container key.
const std::string kWrongKey = "ZmVkY2JhOTg3NjU0MzIxMGZlZGNiYTk4NzY1NDMyMTA=";
// Used as a run's prefix: env drops the key variable and points the user's configuration at a
// folder that does not exist, then starts vxapp. A run with this prefix has only the key its
// arguments give, if they give one.
const char* const kNoKey = "env -u VORTAB_CONTAINER_KEY XDG_CONFIG_HOME=/nonexistent";

// An empty prefix leaves vxapp with the test's own environment, including the container key.
struct Case {
  const char* golden;
  std::string arguments;
  int status;
  std::string prefix = "";
};

std::string entityFile(const std::string& folder, const std::string& stem) {
  return (fs::path(folder) / (stem + ".vbfx")).string();
}

// The commands here work on the databases in db and secret, not on the census that the folder
// itself holds at its root. Tests that damage a database do so on a copy of db.
class VxappToolCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // db/census.vxdb (plain) and secret/secret.vxdb (entity files encrypted with the test key).
    fs::create_directory(folder_.path("db"));
    fs::create_directory(folder_.path("secret"));
    vortest::CensusFixture(folder_.path("db"), "Census", false).writeDatabase();
    vortest::CensusFixture(folder_.path("secret"), "Secret", true).writeDatabase();
    // The blank line and the spaces around the key are deliberate: the dump with --key-file must
    // still succeed, so the reader has to trim them. VORTAB_CONTAINER_KEY must be set before this
    // fixture runs, since a std::string cannot be built from a null pointer.
    folder_.write("test.key", "\n  " + std::string(std::getenv("VORTAB_CONTAINER_KEY")) + "  \n");
    folder_.write("wrong.key", kWrongKey + "\n");
  }

  void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // Times are masked before the golden is compared or rewritten, so the stored files hold the
      // markers too.
      const vxtest::VxappRun run = vxtest::maskTimes(folder_.run(c.arguments, c.prefix));
      EXPECT_EQ(run.status, c.status) << c.golden << "\n" << run.out << run.err;
      vxtest::expectGolden(c.golden, run);
    }
  }

  // Here golden is a full file name with its extension, unlike in expectGolden. While goldens are
  // being updated the produced file is copied over the stored one and nothing is compared.
  void expectFileGolden(const std::string& golden, const std::string& path) {
    const std::string file = kGoldens + golden;
    if (vortest::updatingGoldens()) {
      ScratchDir::writeTo(file, vortest::readFile(path));
      return;
    }
    EXPECT_EQ(vortest::readFile(path), vortest::readFile(file)) << golden;
  }

  vxtest::VxappFolder folder_;
};

TEST_F(VxappToolCommands, DumpReadsTheKeyFromAKeyFileOrTheEnvironment) {
  expectCases({
      {"dump_key_file", "-l en dump --dump -f secret/secret004.vbfx -o person.csv --key-file test.key", 0, kNoKey},
      {"dump_environment", "-l en dump --dump -f secret/secret004.vbfx -o person_env.csv -c age,name", 0},
      {"dump_plain", "-l en dump -f db/census004.vbfx -o plain.csv", 0, kNoKey},
      {"dump_schema_only", "-l en dump --dump -f secret/secret004.vbfx", 0},
  });
  // These files are written by the runs above, so the checks have to come after them.
  expectFileGolden("dump_person.csv", folder_.path("person.csv"));
  expectFileGolden("dump_person_age_name.csv", folder_.path("person_env.csv"));
  // The plain and the encrypted database hold the same persons, so their dumps must be identical
  // byte for byte.
  EXPECT_EQ(vortest::readFile(folder_.path("plain.csv")), vortest::readFile(folder_.path("person.csv")));
}

TEST_F(VxappToolCommands, AKeyNeverReachesTheConsole) {
  const std::string key = std::getenv("VORTAB_CONTAINER_KEY");
  expectCases({
      {"dump_wrong_key", "-l en dump -f secret/secret004.vbfx -o wrong.csv --key-file wrong.key", 1, kNoKey},
      {"dump_without_key", "-l en dump -f secret/secret004.vbfx -o none.csv", 1, kNoKey},
      {"dump_key_option", "-l en dump -f secret/secret004.vbfx -o option.csv -k " + key, 0, kNoKey},
      {"dump_missing_file", "-l en dump -f secret/nosuch.vbfx -o none.csv", 1},
  });
  // Each of the three command lines is run once per key, six runs in all, and both streams are
  // searched for that key. This covers the right key and the wrong one, given by option or by
  // file.
  for (const std::string& secret : std::vector<std::string>{key, kWrongKey}) {
    for (const std::string& arguments : std::vector<std::string>{
             "-l en dump --dump -f secret/secret004.vbfx -o wrong.csv --key-file wrong.key",
          "-l en dump -f secret/secret004.vbfx -o wrong.csv -k " + kWrongKey,
          "-l en dump -f secret/secret004.vbfx -o option.csv -k " + key}) {
      const vxtest::VxappRun run = folder_.run(arguments, kNoKey);
      EXPECT_EQ(run.out.find(secret), std::string::npos) << arguments;
      EXPECT_EQ(run.err.find(secret), std::string::npos) << arguments;
    }
  }
  // The runs with the wrong key wrote to this name, so a refused key must not leave even a partial
  // file.
  EXPECT_FALSE(fs::exists(folder_.path("wrong.csv")));
  // Compared with the golden that the key file dump records: the way the key is given must not
  // change the rows.
  EXPECT_EQ(vortest::readFile(folder_.path("option.csv")), vortest::readFile(kGoldens + "dump_person.csv"));
}

TEST_F(VxappToolCommands, ConsistencyOfAGoodAndOfADamagedDatabase) {
  fs::copy(folder_.path("db"), folder_.path("damaged"));
  // Only the copy loses its persons file, so the good case below still finds db whole.
  fs::remove(entityFile(folder_.path("damaged"), "census004"));
  expectCases({
      {"consistency_good", "-l en consistency -d db/census.vxdb", 0},
      {"consistency_damaged", "-l en consistency -d damaged/census.vxdb", 1},
      {"consistency_missing", "-l en consistency -d nosuch/census.vxdb", 1},
  });
}

// Every difference from what the container recorded is listed: a flipped byte in a page (SHA-256
// and page checksum) and a file cut short (size, SHA-256 and the pages that no longer read).
TEST_F(VxappToolCommands, ConsistencyListsEveryAlteration) {
  fs::copy(folder_.path("db"), folder_.path("altered"));
  const std::string households = entityFile(folder_.path("altered"), "census003");
  std::string bytes = vortest::readFile(households);
  std::uint32_t footer = 0;
  // The last eight bytes of the file are the footer's length, in four bytes, and four closing
  // bytes. memcpy reads the length without needing an aligned address.
  std::memcpy(&footer, bytes.data() + bytes.size() - 8, 4);
  // Hits the last byte before the footer. In a file of 1000 bytes with a footer of 200, the footer
  // takes 792 to 991 and the changed byte is 1000 - 9 - 200 = 791. Flipping one bit keeps the
  // size, so only the checksums can notice it.
  bytes[bytes.size() - 9 - footer] ^= 0x01;
  ScratchDir::writeTo(households, bytes);
  const std::string persons = entityFile(folder_.path("altered"), "census004");
  ScratchDir::writeTo(persons, vortest::readFile(persons).substr(0, 100));
  expectCases({{"consistency_altered", "-l en consistency -d altered/census.vxdb", 1}});
}

TEST_F(VxappToolCommands, ConsolidateRefusesTheDatabasesOwnFolder) {
  // The link gives the same folder a third spelling. Comparing the paths as text would miss both
  // it and ./db/, so the refusal has to depend on the folder they lead to.
  fs::create_directory_symlink(folder_.path("db"), folder_.path("link"));
  expectCases({
      {"consolidate_same_folder", "-l en consolidate -d db/census.vxdb -o db", 1},
      {"consolidate_same_folder_dot", "-l en consolidate -d db/census.vxdb -o ./db/", 1},
      {"consolidate_same_folder_link", "-l en consolidate -d db/census.vxdb -o link", 1},
      {"consolidate", "-l en consolidate -d db/census.vxdb -o consolidated", 0},
  });
  // The status of consolidate is not taken as proof: the database it wrote has to pass the
  // consistency command as well.
  const vxtest::VxappRun check = folder_.run("-l en consistency -d consolidated/census.vxdb");
  EXPECT_EQ(check.status, 0) << check.out;
}

TEST_F(VxappToolCommands, ConvertPassesBothSwitchesToTheTool) {
  fs::create_directory(folder_.path("legacy"));
  fs::create_directory(folder_.path("converted"));
  vortest::writeDicxDatabase(folder_.path("legacy"), "census", vortest::censusDicx());
  expectCases({
      {"convert_plain_sdc", "-l en convert -d legacy/census.dicx -o converted --plain --sdc", 0},
      {"convert_missing", "-l en convert -d legacy/nosuch.dicx -o converted", 1},
  });
  // --plain: every entity file reads without a key; --sdc: the persons carry the SDC column.
  std::string schemas;
  // A directory iterator promises no order, so the schemas are gathered and searched for one line
  // instead of being compared with a golden.
  for (const auto& entry : fs::directory_iterator(folder_.path("converted"))) {
    if (entry.path().extension() != ".vbfx") continue;
    // The dump goes to the scratch root, not into converted, so the folder being iterated does not
    // change. Running without a key is what proves --plain.
    const vxtest::VxappRun schema =
        folder_.run("-l en dump --dump -f 'converted/" + entry.path().filename().string() + "' -o converted.csv", kNoKey);
    EXPECT_EQ(schema.status, 0) << schema.out;
    schemas += schema.out;
  }
  EXPECT_NE(schemas.find("person@sdc: double"), std::string::npos) << schemas;
}

}  // namespace
