// The tools through the shared engine, on a legacy census converted by the exported converter:
// every entry is reachable and its errors are caught as vor::exception by the host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "command.h"
#include "dicx_fixture.h"
#include "scratch_dir.h"
#include "vorengine/config.h"
#include "vorengine/dataset.h"
#include "vorengine/dicx.h"
#include "vorengine/engine.h"
#include "vorengine/exception.h"
#include "vorengine/tools.h"
#include "vorengine/variant.h"

namespace {

class QuietConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
  bool plugins_load() override { return false; }
};

TEST(ToolsLibrary, EveryToolIsReachableThroughTheSharedEngine) {
  vor::init(std::make_shared<QuietConfig>());
  ScratchDir dir;
  const std::string legacy = vortest::writeDicxDatabase(dir.path("legacy"), "census", vortest::censusDicx());
  for (const char* target : {"a", "b"}) {
    std::filesystem::create_directories(dir.path(target));
    vor::tools::convertDicxToVxdb(nullptr, legacy, dir.path(target), true, {}, false);
  }
  const std::string db = dir.path("a") + "/census.vxdb";
  EXPECT_EQ(vor::tools::databaseCompare(db, dir.path("b") + "/census.vxdb")->rowCount(), 0);

  const auto consistency = vor::tools::databaseConsistency(db);
  EXPECT_EQ(vor::variant_to_string(consistency->metadata().at("final.message")), "no inconsistencies found");

  const auto report = vor::tools::databaseConsolidate(db, dir.path("c"), {});
  EXPECT_EQ(report->rowCount(), 7);
  EXPECT_TRUE(std::filesystem::exists(dir.path("c") + "/census.vxdb"));

  const std::string person = dir.path("c") + "/census-003.vbfx";
  EXPECT_THAT(vor::tools::db_dumpSchema(person), ::testing::HasSubstr("age: int64 not null\n"));
  vor::tools::db_entityToCvs("", person, dir.path("p.csv"), "AGE");
  EXPECT_EQ(vortest::readFile(dir.path("p.csv")), "\"age\"\n30\n-5\n999\n998\n45\n");
  EXPECT_THROW(vor::tools::db_entityToCvs("", person, dir.path("p.csv"), "ag"), vor::exception);
  vor::destroy();
}

}  // namespace
