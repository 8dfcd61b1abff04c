// A damaged database is refused, never read: every file of a small database cut, flipped, swapped
// for another database's file with the same rows, emptied or replaced by a folder makes process,
// dump and consistency end with 1 and a message naming the file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "command.h"
#include "vbfx_fixture.h"
#include "vxapp_run.h"

namespace {

namespace fs = std::filesystem;

// Every variable of every entity, so that each column chunk is read.
const char* const kProgram =
    "TABLE a AS FREQUENCY OF PROVINCE.PNAME\n"
    "TABLE b AS AREALIST OF PROVINCE, PROVINCE.PAREA\n"
    "TABLE c AS FREQUENCY OF HOUSEHOLD.ROOMS BY HOUSEHOLD.OWNER\n"
    "TABLE d AS FREQUENCY OF DWELLING.WALLS BY DWELLING.FLOORS\n"
    "TABLE e AS FREQUENCY OF PERSON.AGE BY PERSON.WORKER\n"
    "TABLE f AS FREQUENCY OF PERSON.NAME BY PERSON.INCOME\n";

const std::vector<std::string> kFiles = {"census.vxdb", "census001.vbfx", "census002.vbfx", "census003.vbfx",
                                         "census004.vbfx"};

// Where the pages of a columnar file end: its footer starts there.
std::size_t footerStart(const std::string& bytes) {
  std::uint32_t length = 0;
  std::memcpy(&length, bytes.data() + bytes.size() - 8, 4);
  return bytes.size() - 8 - length;
}

struct Damage {
  const char* name;
  // Changes the file at the path; `other` is the same file of another database with the same rows.
  std::function<void(const std::string& path, const std::string& other)> apply;
};

void flipAt(const std::string& path, std::size_t at) {
  std::string bytes = vortest::readFile(path);
  bytes[at] = static_cast<char>(bytes[at] ^ 0x04);
  ScratchDir::writeTo(path, bytes);
}

const std::vector<Damage>& damages() {
  static const std::vector<Damage> all = {
      {"cut in half", [](const std::string& path, const std::string&) {
         const std::string bytes = vortest::readFile(path);
         ScratchDir::writeTo(path, bytes.substr(0, bytes.size() / 2));
       }},
      {"cut to 4 bytes", [](const std::string& path, const std::string&) {
         ScratchDir::writeTo(path, vortest::readFile(path).substr(0, 4));
       }},
      {"last page byte flipped", [](const std::string& path, const std::string&) {
         const std::string bytes = vortest::readFile(path);
         flipAt(path, path.ends_with(".vxdb") ? bytes.size() - 1 : footerStart(bytes) - 1);
       }},
      {"middle page byte flipped", [](const std::string& path, const std::string&) {
         const std::string bytes = vortest::readFile(path);
         flipAt(path, path.ends_with(".vxdb") ? 20 : footerStart(bytes) / 2);
       }},
      {"swapped", [](const std::string& path, const std::string& other) { fs::copy_file(other, path, fs::copy_options::overwrite_existing); }},
      {"emptied", [](const std::string& path, const std::string&) { ScratchDir::writeTo(path, ""); }},
      {"folder", [](const std::string& path, const std::string&) {
         fs::remove(path);
         fs::create_directory(path);
       }},
  };
  return all;
}

class DatabaseDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder_.path("other"));
    // The same census with longer texts: the same rows in every file, other bytes.
    vortest::CensusFixture other(folder_.path("other"), "Census", false);
    for (auto& province : other.root.children[0].second) {
      province.values["PNAME"] = vor::vor_variant(std::string("Provincia"));
      for (auto& household : province.children[0].second) {
        household.values["WALLS"] = vor::vor_variant(std::string("reinforced concrete"));
        for (auto& person : household.children[0].second) person.values["NAME"] = vor::vor_variant(std::string("Maximiliano"));
      }
    }
    other.writeDatabase();
    // Entity files are looked for in the working directory first: the census moves out of it.
    fs::create_directory(folder_.path("good"));
    for (const std::string& name : kFiles) fs::rename(folder_.path(name), folder_.path("good/" + name));
    folder_.write("all.spc", kProgram);
    const vxtest::VxappRun good = vxtest::maskTimes(folder_.run("-l en process -d good/census.vxdb -p all.spc"));
    ASSERT_EQ(good.status, 0) << good.out << good.err;
    goodTables_ = good.out;
  }

  // A fresh copy of the census in "case/", its file damaged.
  void damage(const Damage& d, const std::string& file) {
    fs::remove_all(folder_.path("case"));
    fs::create_directory(folder_.path("case"));
    for (const std::string& name : kFiles) fs::copy_file(folder_.path("good/" + name), folder_.path("case/" + name));
    d.apply(folder_.path("case/" + file), folder_.path("other/" + file));
  }

  vxtest::VxappFolder folder_;
  std::string goodTables_;
};

TEST_F(DatabaseDamage, EveryDamagedFileIsRefusedByName) {
  for (const std::string& file : kFiles) {
    for (const Damage& d : damages()) {
      SCOPED_TRACE(file + " " + d.name);
      // The root's file holds only the provinces' pointers, which both databases share.
      if (std::string(d.name) == "swapped" && vortest::readFile(folder_.path("good/" + file)) ==
                                                  vortest::readFile(folder_.path("other/" + file))) {
        continue;
      }
      damage(d, file);
      std::vector<std::pair<const char*, std::string>> commands = {
          {"process", "-l en process -d case/census.vxdb -p all.spc"},
          {"consistency", "-l en consistency -d case/census.vxdb"}};
      // dump checks an entity file against the container beside it, so a swapped file is refused too.
      if (file.ends_with(".vbfx")) {
        commands.push_back({"dump", "-l en dump -f case/" + file + " -o case/out.csv"});
      }
      for (const auto& [command, arguments] : commands) {
        const vxtest::VxappRun run = vxtest::maskTimes(folder_.run(arguments));
        // A run reads only the columns its program uses (and never the root's pages: its one record
        // is implicit); an altered byte elsewhere changes nothing it computes.
        const bool unread = std::string(d.name) == "middle page byte flipped" || file == "census001.vbfx";
        if (std::string(command) == "process" && std::string(d.name).ends_with("flipped") && unread && run.status == 0) {
          EXPECT_EQ(run.out, goodTables_) << "a flipped byte changed the tables";
          continue;
        }
        EXPECT_EQ(run.status, 1) << command << "\n" << run.out << run.err;
        // A container swapped in is refused by the entity files that differ from what it recorded.
        const std::string named = file == "census.vxdb" && std::string(d.name) == "swapped" ? "census00" : file;
        EXPECT_NE((run.out + run.err).find(named), std::string::npos) << command << "\n" << run.out << run.err;
      }
    }
  }
}

// A stopped replacement left the folder without its container, the old one aside: every command
// that opens the database first puts it back, as the switch's journal says.
TEST_F(DatabaseDamage, AReplacementStoppedHalfwayIsPutBackByTheNextOpen) {
  for (const char* command : {"process", "consistency"}) {
    SCOPED_TRACE(command);
    fs::remove_all(folder_.path("case"));
    fs::create_directories(folder_.path("case/.vorstage-dead/.old"));
    for (const std::string& name : kFiles) fs::copy_file(folder_.path("good/" + name), folder_.path("case/" + name));
    // The old container and the first entity file aside, a new container still staged.
    fs::rename(folder_.path("case/census.vxdb"), folder_.path("case/.vorstage-dead/.old/census.vxdb"));
    fs::rename(folder_.path("case/census001.vbfx"), folder_.path("case/.vorstage-dead/.old/census001.vbfx"));
    fs::copy_file(folder_.path("other/census001.vbfx"), folder_.path("case/census001.vbfx"));
    fs::copy_file(folder_.path("other/census.vxdb"), folder_.path("case/.vorstage-dead/census.vxdb"));
    folder_.write("case/.vorstage-dead/.switch", "census.vxdb\ncensus001.vbfx\n");
    const std::string arguments = std::string(command) == "process" ? "-l en process -d case/census.vxdb -p all.spc"
                                                                     : "-l en consistency -d case/census.vxdb";
    const vxtest::VxappRun run = vxtest::maskTimes(folder_.run(arguments));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    if (std::string(command) == "process") {
      EXPECT_EQ(run.out, goodTables_);
    }
    for (const std::string& name : kFiles) {
      EXPECT_EQ(vortest::readFile(folder_.path("case/" + name)), vortest::readFile(folder_.path("good/" + name))) << name;
    }
    EXPECT_FALSE(fs::exists(folder_.path("case/.vorstage-dead")));
  }
}

// dump of an entity file without a container beside it says that it could not check the file.
TEST_F(DatabaseDamage, ADumpWithoutItsContainerSaysItCouldNotCheck) {
  fs::create_directory(folder_.path("alone"));
  fs::copy_file(folder_.path("good/census003.vbfx"), folder_.path("alone/census003.vbfx"));
  const vxtest::VxappRun run = folder_.run("-l en dump -f alone/census003.vbfx -o alone/out.csv");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.err.find("WARNING: no database beside 'alone/census003.vbfx' that could be read records it: its size "
                         "and checksum could not be checked"),
            std::string::npos)
      << run.err;
  const vxtest::VxappRun beside = folder_.run("-l en dump -f good/census003.vbfx -o alone/good.csv");
  EXPECT_EQ(beside.status, 0) << beside.out << beside.err;
  EXPECT_EQ(beside.err.find("WARNING: no database"), std::string::npos) << beside.err;
}

}  // namespace
