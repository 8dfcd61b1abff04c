// Writing a database over an older one is all or nothing. Each tool that does it (create,
// consolidate, append, merge) runs in a child process that the file layer ends, as a crash would,
// before every rename and fsync and at a spread of opens and writes, or whose operation fails there
// (an input/output error, a full disk). Afterwards the folder holds the old database, the new one,
// or none that opens, never a mix; after a failure, the old one exactly. The next run then leaves
// the new database and nothing else.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "combine_support.h"
#include "cspro_census.h"
#include "storage/file_faults.h"
#include "vorengine/database_creation.h"

namespace {

namespace fs = std::filesystem;
using vor::faults::FaultAction;
using vor::faults::FileStep;
using vortest::SmallCensus;

const std::string kNone = "(no database opens)";

// What a database holds: each entity's record count and every column of its entity file. A
// container that does not open (or is missing) holds nothing; one that opens over files that do
// not all read throws.
std::string contents(const std::string& container) {
  std::shared_ptr<TVorDictionary> dictionary;
  try {
    if (!fs::exists(container)) return kNone;
    dictionary = vor::openVxdb(container, nullptr, true);
  } catch (const std::exception&) {
    return kNone;
  }
  std::string text;
  dictionary->forEachEntity([&](TVorEntity* entity) {
    if (entity->isVirtual()) return;
    text += fmt::format("{} {}\n", entity->name(), entity->recordCount(false));
    const std::string file = entity->fullFileName();
    for (const auto& column : vortest::columnNames(file)) {
      text += column + ":";
      for (const auto& value : vortest::columnText(file, column)) text += " " + value;
      text += "\n";
    }
  });
  return text;
}

// Every name in the folder, hidden ones included.
std::set<std::string> listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

void copyFolder(const std::string& from, const std::string& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

template <typename Work>
void quietly(Work&& work) {
  testing::internal::CaptureStdout();
  try {
    work();
  } catch (...) {
    testing::internal::GetCapturedStdout();
    throw;
  }
  testing::internal::GetCapturedStdout();
}

// One tool writing the old or the new database into a folder.
struct Tool {
  std::string name;
  std::string container;
  std::function<void(const std::string& folder, bool newer)> write;
};

struct Fault {
  FileStep step;
  int at;
  FaultAction action;
  int error;
};

std::string describe(const Fault& fault) {
  static const char* const steps[] = {"open", "write", "fsync", "rename"};
  return fmt::format("{} {} #{}{}", fault.action == FaultAction::exit ? "killed at" : "failing",
                     steps[static_cast<int>(fault.step)], fault.at,
                     fault.action == FaultAction::fail ? fmt::format(" ({})", std::strerror(fault.error)) : "");
}

// Up to `most` operations from 1 to n, the first and the last among them.
std::vector<int> spread(int n, int most) {
  std::vector<int> at;
  if (n <= most) {
    for (int i = 1; i <= n; ++i) at.push_back(i);
    return at;
  }
  for (int k = 0; k < most; ++k) at.push_back(1 + static_cast<int>(static_cast<long>(k) * (n - 1) / (most - 1)));
  return at;
}

// Runs the tool's new write in a child process with the fault armed; answers its exit status.
int runFaulted(const Tool& tool, const std::string& folder, const Fault& fault) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    vor::faults::arm(fault.step, fault.at, fault.action, fault.error);
    try {
      tool.write(folder, true);
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DatabaseReplacement : public vortest::ToolsTest {
 protected:
  // Replays every fault over the old database and checks what each leaves.
  void replay(const Tool& tool) {
    SCOPED_TRACE(tool.name);
    const std::string oldFolder = scratch_.path(tool.name + "-old");
    const std::string newFolder = scratch_.path(tool.name + "-new");
    const std::string folder = scratch_.path(tool.name);
    fs::create_directories(oldFolder);
    fs::create_directories(newFolder);
    quietly([&] { tool.write(oldFolder, false); });
    quietly([&] { tool.write(newFolder, true); });
    const std::string before = contents(oldFolder + "/" + tool.container);
    const std::string after = contents(newFolder + "/" + tool.container);
    ASSERT_NE(before, kNone);
    ASSERT_NE(after, kNone);
    ASSERT_NE(before, after);
    const std::set<std::string> oldFiles = listing(oldFolder);
    const std::set<std::string> newFiles = listing(newFolder);

    // A run over the old database without faults, counting the file layer's operations.
    copyFolder(oldFolder, folder);
    vor::faults::arm(FileStep::open, 0, FaultAction::fail, 0);
    quietly([&] { tool.write(folder, true); });
    int counts[4];
    for (FileStep step : {FileStep::open, FileStep::write, FileStep::sync, FileStep::rename}) {
      counts[static_cast<int>(step)] = vor::faults::count(step);
    }
    vor::faults::disarm();
    ASSERT_EQ(contents(folder + "/" + tool.container), after);
    ASSERT_EQ(listing(folder), newFiles);
    ASSERT_GT(counts[static_cast<int>(FileStep::rename)], 0);

    // A kill before every rename; kills and failures at a spread of the other operations (each
    // costs a run, and fsyncs are slow).
    std::vector<Fault> faults;
    const auto add = [&](FileStep step, int most, FaultAction action, int error) {
      for (int at : spread(counts[static_cast<int>(step)], most)) faults.push_back({step, at, action, error});
    };
    add(FileStep::rename, 1000, FaultAction::exit, 0);
    add(FileStep::rename, 4, FaultAction::fail, EIO);
    add(FileStep::sync, 4, FaultAction::exit, 0);
    add(FileStep::sync, 4, FaultAction::fail, EIO);
    add(FileStep::open, 6, FaultAction::exit, 0);
    add(FileStep::open, 3, FaultAction::fail, ENOSPC);
    add(FileStep::write, 5, FaultAction::exit, 0);
    add(FileStep::write, 3, FaultAction::fail, ENOSPC);

    for (const Fault& fault : faults) {
      SCOPED_TRACE(describe(fault));
      copyFolder(oldFolder, folder);
      const int status = runFaulted(tool, folder, fault);
      std::string state;
      try {
        state = contents(folder + "/" + tool.container);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "a database opens over files that do not read: " << e.what();
        continue;
      }
      if (fault.action == FaultAction::fail) {
        if (status == 0) {
          // A failure after the new container came in only concerns tidying up.
          EXPECT_EQ(state, after);
          EXPECT_EQ(listing(folder), newFiles);
        } else if (state == after && (fault.step == FileStep::sync || fault.step == FileStep::open)) {
          // The new database came in but its folder could not be made durable (opened and
          // flushed): that is reported as a failure, with the new database whole.
          EXPECT_EQ(status, 1);
          EXPECT_EQ(listing(folder), newFiles);
        } else {
          EXPECT_EQ(status, 1);
          EXPECT_EQ(state, before);
          EXPECT_EQ(listing(folder), oldFiles);
        }
        continue;
      }
      EXPECT_EQ(status, vor::faults::kFaultExitStatus);
      EXPECT_TRUE(state == before || state == after || state == kNone) << "a mix:\n" << state;
      // The next run puts the new database in place and leaves nothing else.
      quietly([&] { tool.write(folder, true); });
      EXPECT_EQ(contents(folder + "/" + tool.container), after);
      EXPECT_EQ(listing(folder), newFiles);
    }
  }

  std::string smallDatabase(const std::string& name, const SmallCensus& census, const vortest::SmallNames& names = {}) {
    return writeCensus(scratch_.path(name), false,
                       [&](vortest::CensusFixture& f) { vortest::fillSmallCensus(f, census, names); });
  }
};

TEST_F(DatabaseReplacement, CreateIsAllOrNothing) {
  const std::string dcf = scratch_.write("census.dcf", vortest::kCensusDcf);
  const std::string lookup = scratch_.write("provinces.txt", "01;North\n02;South\n");
  const std::string dictionary = scratch_.write("census.json", vortest::censusDictionary(dcf, lookup));
  const std::string oldData = scratch_.write("old.dat", vortest::censusData(vortest::censusHouseholds()));
  auto more = vortest::censusHouseholds();
  more.push_back({"02", "002", " 4", "   3.0", {{"01", "2", " 40", "Eva"}, {"02", "1", " 12", "Leo"}}});
  const std::string newData = scratch_.write("new.dat", vortest::censusData(more));
  replay({"create", "census.vxdb", [&](const std::string& folder, bool newer) {
            auto info = std::make_shared<TVorDatabaseCreationInfo>();
            info->database.name = "Census";
            info->database.folder = folder;
            info->database.sourceFile = newer ? newData : oldData;
            info->database.encrypted = false;
            for (const char* entity : {"PROVINCE", "HOUSEHOLD", "PERSON"}) {
              auto& entry = info->entities[entity];
              entry.name = entity;
              entry.createCompound = true;
            }
            vor::createDictionary(vor::readDictionary(dictionary, nullptr, true), info, nullptr, nullptr);
          }});
}

TEST_F(DatabaseReplacement, ConsolidateIsAllOrNothing) {
  const std::string plain = writeCensus(scratch_.path("plain"), false);
  const std::string external = writeCensus(scratch_.path("external"), false);
  vortest::addExternalVariables(external);
  replay({"consolidate", "census.vxdb", [&](const std::string& folder, bool newer) {
            vor::tools::databaseConsolidate(newer ? external : plain, folder, {});
          }});
}

TEST_F(DatabaseReplacement, AppendIsAllOrNothing) {
  const std::string first = smallDatabase("db1", {{"11", {{"1", {"01", "02"}}, {"2", {}}}}, {"12", {{"1", {"01"}}}}});
  const std::string second = smallDatabase("db2", {{"12", {{"3", {"01"}}}}});
  const std::string third = smallDatabase("db3", {{"12", {{"3", {"01", "02", "03"}}}}, {"14", {{"1", {"01"}}}}});
  replay({"append", "census.vxdb", [&](const std::string& folder, bool newer) {
            vor::tools::databaseAppend(first, newer ? third : second, "household", folder);
          }});
}

TEST_F(DatabaseReplacement, MergeIsAllOrNothing) {
  const vortest::SmallNames deaths{"HOUSEHOLD", "DEATH", "DWELLING2"};
  const std::string first = smallDatabase("db1", {{"11", {{"1", {"01", "02"}}, {"2", {}}}}, {"12", {{"1", {"01"}}}}});
  const std::string second = smallDatabase("db2", {{"12", {{"1", {"01"}}}}}, deaths);
  const std::string third = smallDatabase("db3", {{"12", {{"1", {"01", "02"}}, {"2", {"01"}}}}, {"14", {{"1", {"01"}}}}},
                                          deaths);
  replay({"merge", "census.vxdb", [&](const std::string& folder, bool newer) {
            vor::tools::databaseMerge(first, newer ? third : second, "household", folder);
          }});
}

}  // namespace
