// gui_fixture_db FOLDER: writes the GUI tests' fixture databases into FOLDER with the engine's
// internals (which the GUI tests themselves never link):
//   census.vxdb         the storage tests' small census
//   legacy/census.dicx  the legacy census with value labels, a weight and a non-selectable entity
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "dicx_fixture.h"
#include "foundation/config_internal.h"
#include "vbfx_fixture.h"
#include "vorengine/engine.h"

namespace {

class QuietConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
  bool plugins_load() override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gui_fixture_db FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  int status = 0;
  vor::init(std::make_shared<QuietConfig>());
  try {
    std::filesystem::create_directories(folder);
    vortest::CensusFixture census(folder, "Census", false);
    census.writeDatabase();
    vortest::writeDicxDatabase(folder + "/legacy", "census", vortest::censusDicx());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gui_fixture_db: %s\n", e.what());
    status = 1;
  }
  vor::destroy();
  return status;
}
