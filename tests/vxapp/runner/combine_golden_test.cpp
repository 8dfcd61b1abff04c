// vxapp append, appendx, merge and mergex over slices of one generated census: the report, the
// list files and the databases they make.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "command.h"
#include "vxapp_run.h"

namespace {

namespace fs = std::filesystem;

// Runs the combining commands over four small generated databases, checks each exit status and
// output against a golden, then runs the consistency command on what was written. SetUp makes the
// slices and list files anew for each test. The cases of a test run in order in one shared folder,
// and expectConsistent has to come after expectCases because it searches the folders those runs
// fill.
struct Case {
  const char* golden;
  std::string arguments;
  int status;
};

class VxappCombine : public ::testing::Test {
 protected:
  void SetUp() override {
    create("first", "--provinces 01-02");
    create("second", "--provinces 03-04");
    create("third", "--provinces 05-06");
    // This slice shares province 02 with the first one (01-02 against 02-03), giving the merges
    // common ground, while the first and second slices, used for appending, share none.
    create("deaths", "--provinces 02-03 --members deaths");
    // The first line with text names the output folder, and the rest are the databases to combine.
    // Blank lines, tabs and surrounding spaces must be ignored, or "appended3" would not be found
    // later.
    folder_.write("list.txt", "\n   appended3  \n\n\t first/census_cspro.vxdb\n  second/census_cspro.vxdb  \n\n"
                              "third/census_cspro.vxdb\n\n");
    folder_.write("tmp/tmplist.txt", "appendedtmp\nfirst/census_cspro.vxdb\nsecond/census_cspro.vxdb\n");
    // Nothing but whitespace, so neither an output name nor a database is left and the commands
    // must end with 1.
    folder_.write("empty.txt", "\n   \n\t\n");
    folder_.write("mergelist.txt", "mergedx\nfirst/census_cspro.vxdb\ndeaths/census_cspro.vxdb\n");
  }

  // A census slice created with vxapp in its own folder.
  void create(const std::string& name, const std::string& arguments) {
    const std::string folder = folder_.path(name);
    // Persons and seed are the same for every slice, so only the given arguments set them apart.
    // Errors are sent into the captured output so that a failed assertion can show them.
    const vortest::CommandRun generated = vortest::runCommand("'" + std::string(VOR_BUILD_DIR) +
                                                              "/bin/censusgen' --persons 600 --seed 11 " + arguments +
                                                              " --out '" + folder + "' 2>&1");
    ASSERT_EQ(generated.status, 0) << generated.out;
    const vxtest::VxappRun created = folder_.run("-l en create -s '" + folder + "/dictionary-cspro.json' -c '" + folder +
                                                 "/create-cspro.json'");
    ASSERT_EQ(created.status, 0) << created.out;
  }

  void expectCases(const std::vector<Case>& cases) {
    // The list forms work in private temporary folders of random names.
    static const std::regex temporary("(vor_[a-z]+_)[A-Za-z0-9]{6}");
    for (const Case& c : cases) {
      vxtest::VxappRun run = folder_.run(c.arguments);
      // For example, vor_list_a1B2c3 becomes vor_list_<id>, which keeps the golden stable between
      // runs. Only standard output is masked.
      run.out = std::regex_replace(run.out, temporary, "$1<id>");
      EXPECT_EQ(run.status, c.status) << c.golden << "\n" << run.out << run.err;
      vxtest::expectGolden(c.golden, run);
    }
  }

  // The database that a combining command wrote into the folder reopens and is consistent.
  void expectConsistent(const std::string& output) {
    // Iterating throws if the folder does not exist, so that fails the test as well. The first
    // .vxdb found is checked and ends the search.
    for (const auto& entry : fs::directory_iterator(folder_.path(output))) {
      if (entry.path().extension() != ".vxdb") continue;
      const vxtest::VxappRun check = folder_.run("-l en consistency -d '" + entry.path().string() + "'");
      EXPECT_EQ(check.status, 0) << check.out;
      EXPECT_NE(check.out.find("Message   : no inconsistencies found"), std::string::npos) << check.out;
      return;
    }
    ADD_FAILURE() << "no database in " << output;
  }

  vxtest::VxappFolder folder_;
};

// append takes its output folder from -o, appendx from its list, so the three runs leave three
// separate databases to check.
TEST_F(VxappCombine, AppendPrintsTheReportOfTheNewDatabase) {
  expectCases({
      {"append",
       "-l en append --database1 first/census_cspro.vxdb --database2 second/census_cspro.vxdb -e PROVINCE -o appended",
       0},
      {"appendx", "-l en appendx --databases list.txt -e PROVINCE", 0},
      {"appendx_tmp", "-l en appendx --databases tmp:tmplist.txt -e PROVINCE", 0},
  });
  expectConsistent("appended");
  expectConsistent("appended3");
  expectConsistent("appendedtmp");
}

TEST_F(VxappCombine, ListFilesThatCannotServeCallNoTool) {
  expectCases({
      {"appendx_missing_list", "-l en appendx --databases nosuch.txt -e PROVINCE", 1},
      {"appendx_empty_list", "-l en appendx --databases empty.txt -e PROVINCE", 1},
      {"mergex_missing_list", "-l en mergex --databases nosuch.txt -e HOUSEHOLD", 1},
      {"mergex_empty_list", "-l en mergex --databases empty.txt -e HOUSEHOLD", 1},
      {"append_refused",
       "-l en append --database1 first/census_cspro.vxdb --database2 nosuch.vxdb -e PROVINCE -o refused", 1},
  });
}

TEST_F(VxappCombine, MergePrintsNothingOfItsOwn) {
  // Both output folders exist before the merges run, whereas the append test creates none for its
  // own outputs.
  fs::create_directory(folder_.path("merged"));
  fs::create_directory(folder_.path("mergedx"));
  expectCases({
      {"merge",
       "-l en merge --database1 first/census_cspro.vxdb --database2 deaths/census_cspro.vxdb -e HOUSEHOLD -o merged",
       0},
      {"mergex", "-l en mergex --databases mergelist.txt -e HOUSEHOLD", 0},
  });
  expectConsistent("merged");
  expectConsistent("mergedx");
}

}  // namespace
