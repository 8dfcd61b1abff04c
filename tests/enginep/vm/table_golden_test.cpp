// What the outputs listing shows for the table cases over the compiler test census, with a
// disclosure-control column on PERSON and the default configuration installed; and that
// spcdump --outputs prints the same listing. Set VOR_UPDATE_GOLDEN=1 to rewrite the goldens
// (then review the diff by eye).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "command.h"
#include "compile_support.h"
#include "foundation/config_internal.h"
#include "memory_dictionary.h"
#include "vm/spc_output_dump.h"
#include "vorengine/config.h"
#include "vorengine/entity_internal.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(VOR_TEST_DATA_DIR) / "vm" / "tables";

std::vector<fs::path> cases() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kFolder))
    if (entry.path().extension() == ".spc") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(TableGoldens, EveryCaseMatchesItsGolden) {
  const auto files = cases();
  ASSERT_GE(files.size(), 5u);
  const bool updating = vortest::updatingGoldens();
  vor::installConfig(std::make_shared<TVorConfigImpl>());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    auto dictionary = vortest::readLanguageCensus();
    TVorEntity* person = dictionary->findEntity("PERSON");
    auto sdc = std::make_shared<vortest::MemoryVariable>(person);
    sdc->setName("PERSON@sdc");
    sdc->setType(VAR_TYPE_REAL);
    dynamic_cast<TVorEntityInternal*>(person)->setSdcVariable(sdc);
    const std::string out = vor::dumpOutputs(vortest::readFile(file), dictionary.get());
    const fs::path golden = fs::path(file).replace_extension(".outputs");
    if (updating) {
      std::ofstream(golden, std::ios::binary) << out;
      continue;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (VOR_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(out, vortest::readFile(golden));
  }
  vor::releaseConfig();
}

TEST(TableGoldens, TheToolPrintsTheListing) {
  // The tool runs without a host configuration and without the test's disclosure column.
  vor::releaseConfig();
  for (const auto& file : cases()) {
    SCOPED_TRACE(file.filename().string());
    auto dictionary = vortest::readLanguageCensus();
    bool errors = false;
    const std::string listing = vor::dumpOutputs(vortest::readFile(file), dictionary.get(), &errors);
    const auto run = vortest::runCommand(std::string(VOR_BUILD_DIR) + "/bin/spcdump --outputs --dictionary '" +
                                         VOR_TEST_DATA_DIR + "/language/census.json' '" + file.string() + "' 2>&1");
    EXPECT_EQ(run.out, listing);
    EXPECT_EQ(run.status, errors ? 1 : 0);
  }
}

}  // namespace
