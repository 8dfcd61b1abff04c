// What the outputs listing shows for the table cases over the compiler test census, with a
// disclosure-control column on PERSON and the default configuration installed; and that
// spcdump --outputs prints the same listing. Set VOR_UPDATE_GOLDEN=1 to rewrite the goldens
// (then review the diff by eye).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "compile_support.h"
#include "foundation/config_internal.h"
#include "memory_dictionary.h"
#include "vm/spc_output_dump.h"
#include "vorengine/config.h"
#include "vorengine/entity_internal.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(VOR_TEST_DATA_DIR) / "vm" / "tables";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string runTool(const fs::path& program) {
  const std::string command = std::string(VOR_BUILD_DIR) + "/bin/spcdump --outputs --dictionary '" +
                              VOR_TEST_DATA_DIR + "/language/census.json' '" + program.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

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
  const char* flag = std::getenv("VOR_UPDATE_GOLDEN");
  const bool updating = flag != nullptr && std::string(flag) == "1";
  vor::installConfig(std::make_shared<TVorConfigImpl>());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    auto dictionary = vortest::readLanguageCensus();
    TVorEntity* person = dictionary->findEntity("PERSON");
    auto sdc = std::make_shared<vortest::MemoryVariable>(person);
    sdc->setName("PERSON@sdc");
    sdc->setType(VAR_TYPE_REAL);
    dynamic_cast<TVorEntityInternal*>(person)->setSdcVariable(sdc);
    const std::string out = vor::dumpOutputs(readFile(file), dictionary.get());
    const fs::path golden = fs::path(file).replace_extension(".outputs");
    if (updating) {
      std::ofstream(golden, std::ios::binary) << out;
      continue;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (VOR_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(out, readFile(golden));
  }
  vor::releaseConfig();
}

TEST(TableGoldens, TheToolPrintsTheListing) {
  // The tool runs without a host configuration and without the test's disclosure column.
  vor::releaseConfig();
  for (const auto& file : cases()) {
    SCOPED_TRACE(file.filename().string());
    auto dictionary = vortest::readLanguageCensus();
    EXPECT_EQ(runTool(file), vor::dumpOutputs(readFile(file), dictionary.get()));
  }
}

}  // namespace
