// A staged database switches in whole: the old files move aside and come back when the switch
// fails, and a run that died halfway is put right by the next one, while a live run is left alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "scratch_dir.h"
#include "storage/file_faults.h"
#include "storage/staged_database.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Every entry of the folder (hidden ones included) with a regular file's bytes; "<folder>" for a folder.
Files folderFiles(const std::string& folder) {
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = entry.is_directory() ? "<folder>" : readFixture(entry.path().string());
  }
  return files;
}

void writeFiles(const std::string& folder, const Files& files) {
  fs::create_directories(folder);
  for (const auto& [name, bytes] : files) ScratchDir::writeTo(folder + "/" + name, bytes);
}

class StagedDatabase : public ::testing::Test {
 protected:
  void SetUp() override { vor::init_error_table(); }
  void TearDown() override { vor::faults::disarm(); }
  ScratchDir scratch_;
};

TEST_F(StagedDatabase, ACommitReplacesTheOldFilesAndAFailedOneLeavesThemAsTheyWere) {
  // The old container does not decode here: only the files the new database writes over move aside.
  const Files old = {{"db.vxdb", "old container"}, {"db001.vbfx", "old 1"}, {"notes.txt", "kept"}};
  const Files staged = {{"db.vxdb", "new container"}, {"db001.vbfx", "new 1"}, {"db002.vbfx", "new 2"}};
  const Files replaced = {
      {"db.vxdb", "new container"}, {"db001.vbfx", "new 1"}, {"db002.vbfx", "new 2"}, {"notes.txt", "kept"}};
  struct Case {
    const char* name;
    int failingRename;  // 0: none
    Files expected;
  };
  // Renames: the journal's atomic write, the old container and entity file aside, the two new entity
  // files in, the new container in.
  const Case cases[] = {
      {"no failure", 0, replaced},         {"journal", 1, old},
      {"old container aside", 2, old},     {"old entity file aside", 3, old},
      {"first new entity file", 4, old},   {"second new entity file", 5, old},
      {"new container", 6, old},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = scratch_.path(c.name);
    writeFiles(folder, old);
    vor::TStagedDatabase stage(folder);
    writeFiles(stage.stagingFolder(), staged);
    if (c.failingRename > 0) vor::faults::arm(vor::faults::FileStep::rename, c.failingRename, vor::faults::FaultAction::fail, EIO);
    try {
      stage.commit("db.vxdb", {"db001.vbfx", "db002.vbfx"});
      EXPECT_EQ(c.failingRename, 0) << "no failure";
    } catch (const vor::exception& e) {
      EXPECT_NE(c.failingRename, 0) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("cannot put the new database in place in [" + folder +
                                                "], the database there is unchanged: ",
                                            0),
                0u)
          << e.what();
    }
    vor::faults::disarm();
    Files expected = c.expected;
    // Until the stage ends, a failed run's staging folder is still there.
    if (c.failingRename > 0) expected[fs::path(stage.stagingFolder()).filename().string()] = "<folder>";
    EXPECT_EQ(folderFiles(folder), expected);
  }
}

TEST_F(StagedDatabase, TheNextRunPutsBackWhatADeadRunLeftAndLeavesALiveRunAlone) {
  const std::string folder = scratch_.path("db");
  // A dead run stopped after moving the old container and db001 aside and the new db001 in.
  writeFiles(folder, {{"db001.vbfx", "new 1"}, {"notes.txt", "kept"}});
  writeFiles(folder + "/.vorstage-dead1",
             {{".switch", "db.vxdb\ndb001.vbfx\ndb002.vbfx\n"}, {"db.vxdb", "new container"}, {"db002.vbfx", "new 2"}});
  writeFiles(folder + "/.vorstage-dead1/.old", {{"db.vxdb", "old container"}, {"db001.vbfx", "old 1"}});
  // A dead run that had switched in its container: only its staging folder is left.
  writeFiles(folder + "/.vorstage-dead2", {{".switch", "db.vxdb\n"}});
  // A dead run that never began to switch.
  writeFiles(folder + "/.vorstage-dead3", {{"db.vxdb", "other"}});

  vor::TStagedDatabase live(folder);
  const std::string liveName = fs::path(live.stagingFolder()).filename().string();
  EXPECT_EQ(folderFiles(folder), (Files{{"db.vxdb", "old container"},
                                        {"db001.vbfx", "old 1"},
                                        {"notes.txt", "kept"},
                                        {liveName, "<folder>"}}));
  {
    vor::TStagedDatabase next(folder);
    EXPECT_TRUE(fs::is_directory(live.stagingFolder()));
  }
  EXPECT_TRUE(fs::is_directory(live.stagingFolder()));
}

}  // namespace

namespace {

// What a stopped switch leaves: the old container and db001 aside, the new db001 in, the new
// container still in the staging folder, and no container in the folder.
void leaveHalfSwitched(const std::string& folder) {
  writeFiles(folder, {{"db001.vbfx", "new 1"}, {"notes.txt", "kept"}});
  writeFiles(folder + "/.vorstage-dead1",
             {{".switch", "db.vxdb\ndb001.vbfx\ndb002.vbfx\n"}, {"db.vxdb", "new container"}, {"db002.vbfx", "new 2"}});
  writeFiles(folder + "/.vorstage-dead1/.old", {{"db.vxdb", "old container"}, {"db001.vbfx", "old 1"}});
}

TEST_F(StagedDatabase, AnOpenFinishesWhatAStoppedSwitchLeftAsItsJournalSays) {
  const std::string folder = scratch_.path("db");
  leaveHalfSwitched(folder);
  // A dead run that had switched in its container, and one that never began: an open leaves them.
  writeFiles(folder + "/.vorstage-dead2", {{".switch", "db.vxdb\n"}});
  writeFiles(folder + "/.vorstage-dead3", {{"db.vxdb", "other"}});
  vor::finishInterruptedReplacement(folder + "/db.vxdb");
  EXPECT_EQ(folderFiles(folder), (Files{{"db.vxdb", "old container"},
                                        {"db001.vbfx", "old 1"},
                                        {"notes.txt", "kept"},
                                        {".vorstage-dead2", "<folder>"},
                                        {".vorstage-dead3", "<folder>"}}));
  // Nothing left to do: a second open changes nothing, nor does one in a folder that is not there.
  vor::finishInterruptedReplacement(folder + "/db.vxdb");
  EXPECT_EQ(folderFiles(folder).size(), 5u);
  vor::finishInterruptedReplacement(scratch_.path("none/db.vxdb"));

  // A live run's switch is its own: an open leaves it alone.
  const std::string busy = scratch_.path("busy");
  writeFiles(busy, {{"db.vxdb", "old container"}});
  vor::TStagedDatabase live(busy);
  writeFiles(live.stagingFolder(), {{".switch", "db.vxdb\n"}, {"db.vxdb", "new container"}});
  vor::finishInterruptedReplacement(busy + "/db.vxdb");
  EXPECT_TRUE(fs::exists(live.stagingFolder() + "/db.vxdb"));
}

TEST_F(StagedDatabase, WithoutWriteAccessAnOpenSaysWhatItFoundAndHowToPutItBack) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into any folder";
  const std::string folder = scratch_.path("db");
  leaveHalfSwitched(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    vor::finishInterruptedReplacement(folder + "/db.vxdb");
    ADD_FAILURE() << "no exception";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "the database in [" + folder + "] was left half replaced by a stopped run, its old files are in [" +
                  folder + "/.vorstage-dead1]: open it once with write access to the folder (any tool, for instance "
                           "the consistency check) to put it back");
  }
  fs::permissions(folder, fs::perms::owner_all);
}

// The folder that names the new files is flushed last: when that fails the tool must not report
// success, though the new database is in place.
TEST_F(StagedDatabase, AFolderThatCannotBeFlushedAfterTheSwitchIsAFailure) {
  const Files staged = {{"db.vxdb", "new container"}, {"db001.vbfx", "new 1"}};
  const auto commit = [&](const std::string& folder) {
    writeFiles(folder, {{"db.vxdb", "old container"}});
    vor::TStagedDatabase stage(folder);
    writeFiles(stage.stagingFolder(), staged);
    stage.commit("db.vxdb", {"db001.vbfx"});
  };
  vor::faults::arm(vor::faults::FileStep::sync, 0, vor::faults::FaultAction::fail, 0);
  commit(scratch_.path("counted"));
  const int syncs = vor::faults::count(vor::faults::FileStep::sync);
  vor::faults::arm(vor::faults::FileStep::sync, syncs, vor::faults::FaultAction::fail, EIO);
  const std::string folder = scratch_.path("db");
  try {
    commit(folder);
    ADD_FAILURE() << "no exception";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "the new database is in place in [" + folder +
                                         "], but the folder could not be flushed to the disk: Input/output error; a "
                                         "crash could still undo the replacement");
  }
  vor::faults::disarm();
  EXPECT_EQ(folderFiles(folder), staged);
}

}  // namespace
