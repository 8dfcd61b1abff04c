// The pieces of create, dump and the tool commands that are plain functions: the progress bar,
// the creation report of a report without values, the consistency verdict, the same-folder check,
// the list file and where dump finds its key.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "create_command.h"
#include "database_list.h"
#include "dump_command.h"
#include "engine_fixture.h"
#include "options.h"
#include "scratch_dir.h"
#include "tool_commands.h"
#include "vorengine/dataset.h"
#include "vorengine/engine.h"
#include "vorengine/exporter.h"
#include "vorengine/messages.h"

namespace {

namespace fs = std::filesystem;

class VxappTools : public VxappEngineTest {};

// A report with one column, no rows and no metadata. The tests use it as it is, to see what is
// printed for absent values, or add the one metadata entry they need.
std::shared_ptr<TVorDataset> emptyReport() {
  auto report = vor::createDatasetPtr();
  report->open({});
  report->addField(report->createField("num", "Number", "", VAR_TYPE_STRING, 2));
  report->prepare();
  report->build();
  return report;
}

TEST_F(VxappTools, TheProgressBarHasFiftyCellsAndHalfThePercentInAsterisks) {
  // Each case gives the percent passed in, the asterisks expected and the percent shown. One
  // asterisk stands for two percent, rounded down: 37 gives 18 and 99 gives 49, so the bar is full
  // at 100 and not before.
  struct Case {
    int percent;
    int stars;
    int shown;
  };
  // Percents outside 0..100 are clamped rather than overflowing the bar.
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{37, 18, 37}, Case{99, 49, 99}, Case{100, 50, 100},
                       Case{101, 50, 100}, Case{250, 50, 100}, Case{-3, 0, 0}}) {
    const std::string line = creationProgressLine(1200, 300, c.percent);
    // The leading carriage return puts each new line over the last one on a terminal. Blanks fill
    // the bar up to 50 cells, so its closing bracket stays in place while it grows.
    const std::string expected = "\r[" + std::string(c.stars, '*') + std::string(50 - c.stars, ' ') + "] " +
                                 std::to_string(c.shown) + "%, time expected: 1200ms, time elapsed: 300ms";
    EXPECT_EQ(line, expected) << c.percent;
  }
}

TEST_F(VxappTools, ACreationReportWithoutValuesPrintsZerosAndTheEpoch) {
  const auto report = emptyReport();
  // The table is exported once on its own, and anything the export itself prints is caught. Both
  // parts are then put at the end of the expected text, so this test checks the report around the
  // table and not the table's layout.
  testing::internal::CaptureStdout();
  const std::vector<char> table = vor::exportDataset("txt", report.get());
  const std::string apart = testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  printCreationReport(report, "schema.json", "config.json");
  const std::string printed = testing::internal::GetCapturedStdout();
  // Absent times are read as 0 and print as the epoch. The hour is 00 because the fixture sets the
  // time zone to UTC; another zone would shift it. Absent names and counts print as 0 too.
  EXPECT_EQ(printed, "\nCreation report\n\n"
                     "---------------------------------------------------------\n"
                     "Start   : 1970-01-01 00:00:00\n"
                     "End     : 1970-01-01 00:00:00\n"
                     "Duration: 0 seconds\n"
                     "Input: \n"
                     "  Datasource     : 0\n"
                     "  Database schema: schema.json\n"
                     "  Database config: config.json\n"
                     "  Database data  : 0\n"
                     "Output: \n"
                     "  Database folder: 0\n"
                     "  Database name  : 0\n"
                     "\n" + apart +
                         std::string(table.begin(), table.end()));
}

// A report without any message counts as inconsistent, so a check that broke off early is not
// taken for a good result.
TEST_F(VxappTools, OnlyTheEnginesNoInconsistencyTextIsConsistent) {
  const auto report = emptyReport();
  EXPECT_FALSE(reportsConsistent(report)) << "no message at all";
  report->setMetadata("final.message", vor::vor_variant(std::string("errors found [2]")));
  EXPECT_FALSE(reportsConsistent(report));
  // The text comes from the engine's own message table, so the test holds when the wording
  // changes. The verdict rests on comparing that text.
  report->setMetadata("final.message", vor::vor_variant(vor::errorText(91, "")));
  EXPECT_TRUE(reportsConsistent(report));
}

TEST_F(VxappTools, TheSameFolderIsFoundHoweverItIsWritten) {
  ScratchDir scratch;
  fs::create_directory(scratch.path("db"));
  fs::create_directory(scratch.path("other"));
  fs::create_directory_symlink(scratch.path("db"), scratch.path("link"));
  // The database file itself is not created, only its folder: the comparison is about the folder
  // that would hold it.
  const std::string dictionary = scratch.path("db/census.vxdb");
  struct Case {
    std::string output;
    bool same;
  };
  // The true cases write one folder with a trailing slash, dots, a symbolic link and a detour
  // through its neighbour. Folders that do not exist yet must give false and not an error, since
  // an output folder may still have to be created. A folder inside the database's folder is a
  // different one.
  for (const Case& c : {Case{scratch.path("db"), true}, Case{scratch.path("db/"), true},
                        Case{scratch.path("./db/."), true}, Case{scratch.path("link"), true},
                        Case{scratch.path("other/../db"), true}, Case{scratch.path("other"), false},
                        Case{scratch.path("new"), false}, Case{scratch.path("db/new"), false}}) {
    EXPECT_EQ(sameFolder(dictionary, c.output), c.same) << c.output;
  }
  // The working folder belongs to the whole process, so it is put back at the end, before the
  // scratch folder goes away.
  const fs::path working = fs::current_path();
  fs::current_path(scratch.path());
  // A dictionary without a folder part lies in the working folder, which the output names as a
  // dot.
  EXPECT_TRUE(sameFolder("census.vxdb", "."));
  EXPECT_TRUE(sameFolder("db/census.vxdb", "./db/"));
  EXPECT_FALSE(sameFolder("census.vxdb", "db"));
  fs::current_path(working);
}

TEST_F(VxappTools, AListFileIsTrimmedAndItsFirstPathIsTheOutputFolder) {
  ScratchDir scratch;
  // Mixes what an edited list may hold: blank lines, blanks and tabs around a path, a Windows line
  // end, and a last line without a line end. After trimming, three paths remain, the first of them
  // the output folder.
  const std::string list = scratch.write("list.txt", "\n  out  \n\n\tfirst.vxdb\r\n   \nsecond.vxdb");
  testing::internal::CaptureStdout();
  const auto read = readDatabaseList(list);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->output, "out");
  EXPECT_EQ(read->databases, (std::vector<std::string>{"first.vxdb", "second.vxdb"}));

  // An output folder without databases is still read as a list. The reader refuses just a file
  // with no path at all, so a caller has to check the number of databases itself.
  const std::string single = scratch.write("single.txt", "out\n");
  const auto one = readDatabaseList(single);
  ASSERT_TRUE(one);
  EXPECT_TRUE(one->databases.empty());
}

TEST_F(VxappTools, TmpNamesAFileOfTheTemporaryFolder) {
  ScratchDir scratch;
  const char* old = std::getenv("TMPDIR");
  // The value is copied because the pointer from getenv may no longer hold after setenv. The
  // pointer is later compared with null, which tells an unset variable from an empty one.
  const std::string saved = old == nullptr ? "" : old;
  ::setenv("TMPDIR", scratch.path().c_str(), 1);
  // The prefix counts at the very start of the path. A real file of that name can still be reached
  // by writing ./ before it.
  EXPECT_EQ(databaseListPath("tmp:list.txt"), scratch.path("list.txt"));
  EXPECT_EQ(databaseListPath("list.txt"), "list.txt");
  EXPECT_EQ(databaseListPath("./tmp:list.txt"), "./tmp:list.txt");
  if (old == nullptr) {
    ::unsetenv("TMPDIR");
  } else {
    ::setenv("TMPDIR", saved.c_str(), 1);
  }
}

TEST_F(VxappTools, MissingAndEmptyListFilesAreRefused) {
  ScratchDir scratch;
  struct Case {
    std::string path;
    std::string printed;
  };
  const std::string blank = scratch.write("blank.txt", "  \n\t\n\n");
  fs::create_directory(scratch.path("folder"));
  // A folder gets the same message as a missing file, and a file of blank lines gets one of its
  // own. The messages go to standard output, and the caller sees the refusal as an empty result.
  for (const Case& c : {Case{scratch.path("nosuch.txt"), "ERROR: file '" + scratch.path("nosuch.txt") + "' not found.\n"},
                        Case{scratch.path("folder"), "ERROR: file '" + scratch.path("folder") + "' not found.\n"},
                        Case{blank, "Error detected: database list '" + blank + "' is empty\n"}}) {
    testing::internal::CaptureStdout();
    const auto read = readDatabaseList(c.path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_FALSE(read) << c.path;
  }
}

// The environment of one case, restored afterwards.
class Environment {
 public:
  // An empty value removes the variable instead of setting it to an empty text. The old value is
  // saved before either change.
  Environment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value.empty()) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value.c_str(), 1);
    }
  }
  // Objects for the same variable may be nested but must end in the reverse order, as scopes do;
  // otherwise an older value would be put back too late.
  ~Environment() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Just the pointer is kept, so the name has to outlive the object, as a string literal does.
  const char* name_;
  // Without a value when the variable was not set before, which the destructor answers by removing
  // it.
  std::optional<std::string> saved_;
};

// The order is the key option, the key file, the environment and then the installed key. All four
// are present at the start, and the test takes away the one in use step by step, so each check
// shows the next in line. Keys read from files lose the blanks and line ends around them.
TEST_F(VxappTools, DumpTakesItsKeyFromTheFirstSourceThatHasOne) {
  ScratchDir scratch;
  fs::create_directories(scratch.path("config/vortab"));
  scratch.write("config/vortab/container.key", "  installed\n");
  const std::string keyFile = scratch.write("key.txt", "\n from-file \n");
  // Points the configuration folder at the scratch folder, so that the result does not depend on a
  // key installed for the user who runs the tests.
  const Environment config("XDG_CONFIG_HOME", scratch.path("config"));
  TVxappOptions options;
  {
    const Environment key("VORTAB_CONTAINER_KEY", "from-environment");
    options.key = "from-option";
    options.keyFile = keyFile;
    EXPECT_EQ(dumpKey(options), "from-option");
    options.key.clear();
    EXPECT_EQ(dumpKey(options), "from-file");
    options.keyFile.clear();
    EXPECT_EQ(dumpKey(options), "from-environment");
  }
  // The variable is removed even if the user has set it; otherwise that value would hide the
  // installed key.
  const Environment noKey("VORTAB_CONTAINER_KEY", "");
  EXPECT_EQ(dumpKey(options), "installed");
  fs::remove(scratch.path("config/vortab/container.key"));
  // With no source left the answer is an empty key and not an exception. This differs from a key
  // file that was named but cannot be read, which the next test covers.
  EXPECT_EQ(dumpKey(options), "");
  EXPECT_FALSE(fs::exists(scratch.path("config/vortab/container.key"))) << "dump never creates a key";
}

TEST_F(VxappTools, AKeyFileThatCannotBeReadIsNamedAndItsContentNeverShown) {
  ScratchDir scratch;
  TVxappOptions options;
  options.keyFile = scratch.path("nosuch.key");
  try {
    dumpKey(options);
    // Reached when dumpKey returns normally. FAIL records the failure and leaves the test, so a
    // key file that is silently skipped does not pass.
    FAIL() << "a missing key file was read";
  } catch (const std::runtime_error& e) {
    // The message ends with the system's own reason, here that for a file that does not exist.
    EXPECT_EQ(std::string(e.what()),
              "cannot read the key file '" + options.keyFile + "': No such file or directory");
  }
}

}  // namespace
