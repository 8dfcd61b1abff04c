// The program listing of the listing cases over the compiler test census, and that
// spcdump --listing prints the same; the code validator checks every assembled program, also
// those of the define, run-definition and table corpora. Set VOR_UPDATE_GOLDEN=1 to rewrite the
// goldens (then review the diff by eye).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "code_validator.h"
#include "command.h"
#include "compile_support.h"
#include "memory_dictionary.h"
#include "vm/spc_assembler.h"
#include "vm/spc_listing_dump.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(VOR_TEST_DATA_DIR) / "vm";

// The census with a disclosure-control column on PERSON, which the fixture file lacks.
std::shared_ptr<TVorDictionary> censusWithSdc() {
  // Reads the dictionary anew on each call, so callers can give every program its own copy. The
  // column is attached through setSdcVariable, which is reached by the cast to the internal entity
  // type.
  auto dictionary = vortest::readLanguageCensus();
  TVorEntity* person = dictionary->findEntity("PERSON");
  auto sdc = std::make_shared<vortest::MemoryVariable>(person);
  sdc->setName("PERSON@sdc");
  sdc->setType(VAR_TYPE_REAL);
  dynamic_cast<TVorEntityInternal*>(person)->setSdcVariable(sdc);
  return dictionary;
}

// The order of a directory iterator is unspecified; sorting makes runs and their failure output
// repeatable. Subfolders are not searched, and a folder that does not exist throws.
std::vector<fs::path> programs(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".spc") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ListingGoldens, EveryCaseMatchesItsGolden) {
  const auto files = programs(kData / "listing");
  // A floor on the number of cases, since a loop over an empty folder would pass without checking
  // anything.
  ASSERT_GE(files.size(), 10u);
  const bool updating = vortest::updatingGoldens();
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    auto dictionary = censusWithSdc();
    bool errors = false;
    const std::string out = vor::dumpListing(vortest::readFile(file), dictionary.get(), &errors);
    // This check does not stop the test, so in update mode a listing with errors is still written,
    // and the failure is the sign not to keep it.
    EXPECT_FALSE(errors) << out;
    // The golden lies beside its program: a.spc is compared with a.listing.
    const fs::path golden = fs::path(file).replace_extension(".listing");
    if (updating) {
      std::ofstream(golden, std::ios::binary) << out;
      continue;
    }
    // Ends the whole test at the first golden that is absent; the programs after it are not
    // compared in that run.
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (VOR_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(out, vortest::readFile(golden));
  }
}

TEST(ListingGoldens, TheToolPrintsTheListing) {
  // The tool reads the fixture file as it is, without the disclosure-control column.
  for (const auto& file : programs(kData / "listing")) {
    SCOPED_TRACE(file.filename().string());
    auto dictionary = vortest::readLanguageCensus();
    bool errors = false;
    const std::string listing = vor::dumpListing(vortest::readFile(file), dictionary.get(), &errors);
    // The command merges standard error into the output, so anything the tool prints there has to
    // be part of the listing too. The single quotes keep a path with spaces in one argument.
    const auto run = vortest::runCommand(std::string(VOR_BUILD_DIR) + "/bin/spcdump --listing --dictionary '" +
                                         VOR_TEST_DATA_DIR + "/language/census.json' '" + file.string() + "' 2>&1");
    EXPECT_EQ(run.out, listing);
    // No case is required to compile here, because one that needs the added column can report
    // errors. The tool then has to print the same text and exit with 1.
    EXPECT_EQ(run.status, errors ? 1 : 0);
  }
}

TEST(ListingGoldens, AToolRunWithErrorsListsOnlyTheMessages) {
  auto dictionary = vortest::readLanguageCensus();
  bool errors = false;
  const std::string out = vor::dumpListing("TABLE T FREQ PERSON.NOSUCH\n", dictionary.get(), &errors);
  EXPECT_TRUE(errors);
  // Looks for the heading of the tables section, which must not follow when the compile failed on
  // the unknown variable.
  EXPECT_EQ(out.find("Tables:"), std::string::npos) << out;
}

// Compiles each program of four folders, assembles those that compile without errors and runs the
// validator over the words. Programs with errors are skipped, not failed, because the corpora also
// hold such cases.
TEST(CodeValidator, EveryAssembledProgramIsSound) {
  std::size_t assembled = 0;
  for (const char* corpus : {"listing", "defines", "rundef", "tables"}) {
    for (const auto& file : programs(kData / corpus)) {
      SCOPED_TRACE(file.string());
      auto dictionary = censusWithSdc();
      vortest::CollectingListener listener;
      TVorSpcCompiler compiler(&listener);
      try {
        compiler.compileText(dictionary.get(), vortest::readFile(file));
      } catch (const vor::exception&) {
        continue;  // a compile that a pass ends makes no program
      }
      // Errors that do not throw are only collected by the listener, so they need this second
      // check before anything is assembled.
      if (listener.hasErrors()) continue;
      TVorSpcAssembler assembler(dictionary.get());
      assembler.assemble(compiler.runDef().get(), compiler.defines(), compiler.outputs());
      ++assembled;
      // Reports each fault as a failure of its own; the trace above names the program it belongs
      // to.
      for (const std::string& fault : vortest::validateCode(assembler.code)) ADD_FAILURE() << fault;
    }
  }
  // Guards against a pass in which nearly all programs were skipped.
  EXPECT_GE(assembled, 20u);
}

TEST(CodeValidator, FindsTheFaultsItIsFor) {
  using Code = std::vector<std::int64_t>;
  struct Case {
    const char* what;
    Code code;
    bool sound;
  };
  // Jump and call targets are word indexes from the start of the code. In the first case 2 is
  // POST_PROCESS; 1 would be the operand of JMP itself, 9 lies past the four words, and 0 is the
  // jump again. A subroutine has to reach RETURN without calling: in the sound call, index 4 holds
  // RETURN and JMP 5 leads around it. The last case ends in a JMP that lacks its operand.
  const Case cases[] = {
      {"sound", {JMP, 2, POST_PROCESS, STOPRUN}, true},
      {"jump into an operand", {JMP, 1, POST_PROCESS, STOPRUN}, false},
      {"jump outside", {JMP, 9, POST_PROCESS, STOPRUN}, false},
      {"jump to itself", {JMP, 0, POST_PROCESS, STOPRUN}, false},
      {"call without return", {CALL_SUBROUTINE, 2, POST_PROCESS, STOPRUN}, false},
      {"call that calls", {CALL_SUBROUTINE, 4, JMP, 8, CALL_SUBROUTINE, 4, RETURN, NOOP, POST_PROCESS, STOPRUN},
       false},
      {"sound call", {CALL_SUBROUTINE, 4, JMP, 5, RETURN, POST_PROCESS, STOPRUN}, true},
      {"no STOPRUN at the end", {POST_PROCESS, STOPRUN, NOOP}, false},
      {"truncated", {POST_PROCESS, STOPRUN, JMP}, false},
  };
  // Compares only whether there are faults, not which, so a case could also pass through a fault
  // other than the one it is named for.
  for (const auto& c : cases) EXPECT_EQ(vortest::validateCode(c.code).empty(), c.sound) << c.what;
}

}  // namespace
