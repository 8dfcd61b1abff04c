// What process writes beside the database and how it treats files it cannot use: the dictionary
// copy after a DEFINE ... SAVE, a copy that cannot be written, a damaged database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "collecting_listener.h"
#include "command.h"
#include "dicx_fixture.h"
#include "foundation/messages.h"
#include "storage/vxdb_cipher.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/session.h"
#include "vxapp_run.h"

namespace fs = std::filesystem;

namespace {

class VxappProcessFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = "DEFINE PERSON.OLD AS PERSON.AGE > 40 SAVE \"" + folder_.path("old.col") + "\" OVERWRITE\n";
    folder_.write("define.spc", program_);
  }

  // The census copied into a subfolder, so that the folder can be made unwritable.
  std::string copyCensus(const std::string& subfolder) {
    fs::create_directory(folder_.path(subfolder));
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("census")) fs::copy_file(entry.path(), folder_.path(subfolder + "/" + name));
    }
    return subfolder + "/census.vxdb";
  }

  static std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  vxtest::VxappFolder folder_;
  std::string program_;
};

// The copy beside a sealed container is sealed the same way: it tells no more than the container.
TEST_F(VxappProcessFiles, TheDictionaryCopyIsTheChangedDictionarySealedAsItsContainer) {
  const vxtest::VxappRun run = folder_.run("-l en process -d census.vxdb -p define.spc");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  vxtest::expectGolden("define_save", run);
  const std::string copy = vortest::readFile(folder_.path("census.vxdb.json"));
  ASSERT_FALSE(copy.empty());

  // The same program run here over the same database gives the same dictionary.
  vor::init_error_table();
  vor::init_msgs_table();
  auto dictionary = vor::readDictionary(folder_.path("census.vxdb"), nullptr, true);
  vortest::CollectingListener listener;
  {
    auto session = vor::makeDefaultSession(dictionary);
    session->setErrorsListener(&listener);
    session->executeText(program_, nullptr);
  }
  ASSERT_TRUE(dictionary->dirty());
  EXPECT_EQ(copy.find("\"OLD\""), std::string::npos);
  EXPECT_EQ(copy.find("PERSON"), std::string::npos);
  EXPECT_EQ(vor::vxdbDecrypt(copy), dictionary->toJson());
}

TEST_F(VxappProcessFiles, ACopyThatCannotBeWrittenIsReportedAndLeavesNothing) {
  // A folder in the copy's place fails for any user; an unwritable folder only for others than
  // root.
  const std::string blocked = copyCensus("blocked");
  fs::create_directory(folder_.path("blocked/census.vxdb.json"));
  const auto before = namesIn(folder_.path("blocked"));
  vxtest::VxappRun run = folder_.run("-l en process -d " + blocked + " -p define.spc");
  EXPECT_EQ(run.status, 1);
  vxtest::expectGolden("copy_blocked", run);
  EXPECT_EQ(namesIn(folder_.path("blocked")), before);

  // Root writes into read-only folders: it runs vxapp as nobody, which may use the scratch
  // folder but owns nothing in it.
  std::string prefix;
  const auto all = fs::perms::all;
  const auto readable = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  if (::geteuid() == 0) {
    prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    fs::permissions(folder_.path(), readable);
    fs::permissions(folder_.path("tmp"), all);
  }
  fs::create_directory(folder_.path("columns"));
  fs::permissions(folder_.path("columns"), all);
  folder_.write("define_elsewhere.spc",
                "DEFINE PERSON.OLD AS PERSON.AGE > 40 SAVE \"" + folder_.path("columns/old.col") + "\" OVERWRITE\n");
  const std::string readOnly = copyCensus("readonly");
  fs::permissions(folder_.path("readonly"), readable);
  // A checkout or temporary folder that others cannot reach leaves nobody nothing to run.
  if (!prefix.empty() &&
      vortest::runCommand(prefix + " sh -c 'test -x \"$0\" && test -r \"$1\"' '" + vxtest::vxappBinary() + "' '" +
                          folder_.path(readOnly) + "'")
              .status != 0) {
    GTEST_SKIP() << "nobody cannot reach the build or the scratch folder";
  }
  run = folder_.run("-l en process -d " + readOnly + " -p define_elsewhere.spc", prefix);
  fs::permissions(folder_.path("readonly"), fs::perms::owner_all);
  EXPECT_EQ(run.status, 1);
  vxtest::expectGolden("copy_readonly", run);
  EXPECT_FALSE(fs::exists(folder_.path("readonly/census.vxdb.json")));
  // Nothing else either: no temporary file is left behind.
  EXPECT_EQ(namesIn(folder_.path("readonly")).size(), before.size() - 1);
}

TEST_F(VxappProcessFiles, ADamagedDatabaseIsARuntimeError) {
  folder_.write("damaged.vxdb", "VXDB this is not a sealed container");
  const vxtest::VxappRun run = folder_.run("-l en process -d damaged.vxdb -p define.spc");
  EXPECT_EQ(run.status, 1);
  vxtest::expectGolden("damaged_database", run);
}

// A legacy column file shorter than its entity is refused before a record is read: no household
// takes the rooms of the one before.
TEST_F(VxappProcessFiles, AShortLegacyColumnIsRefusedByName) {
  fs::create_directory(folder_.path("legacy"));
  vortest::DicxDatabase census = vortest::censusDicx();
  vortest::writeDicxDatabase(folder_.path("legacy"), "census", census);
  folder_.write("rooms.spc", "TABLE t AS FREQUENCY OF HOUSEHOLD.ROOMS\n");
  ASSERT_EQ(folder_.run("-l en process -d legacy/census.dicx -p rooms.spc").status, 0);
  const std::string rooms = folder_.path("legacy/rooms.int");
  ScratchDir::writeTo(rooms, vortest::readFile(rooms).substr(0, 4));
  const vxtest::VxappRun run = folder_.run("-l en process -d legacy/census.dicx -p rooms.spc");
  EXPECT_EQ(run.status, 1);
  vxtest::expectGolden("short_legacy_column", run);
}

}  // namespace
