// The engine finds both plug-ins in its plug-in folder and registers each type once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log_capture.h"
#include "scratch_dir.h"
#include "vorengine/datasource.h"
#include "vorengine/engine.h"
#include "vorengine/plugins.h"

namespace {

TEST(PluginRegistration, TheEngineStartLoadsEveryTypeOnce) {
  vor::init(nullptr);
  const std::string info = vor::info();
  for (const char* line : {"  CSPRO            CSPRO Vortab datasource\n", "  CSV              CSV Vortab datasource\n",
                           "  SPSS             SPSS Vortab datasource\n", "  STATA            STATA Vortab datasource\n"}) {
    EXPECT_NE(info.find(line), std::string::npos) << line << info;
  }
  std::vector<std::string> types;
  for (const auto& factory : vor::listDatasources()) types.push_back(factory->typeName());
  EXPECT_EQ(types, (std::vector<std::string>{"CSPRO", "CSV", "SPSS", "STATA"}));

  {
    // Loading the folder again: each plug-in fails on its first type, which stays registered once.
    vortest::LogCapture log;
    vor::load_plugins(VOR_PLUGIN_DIR);
    EXPECT_NE(log.text().find("datasource type [CSV] already registered"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("datasource type [SPSS] already registered"), std::string::npos) << log.text();
  }
  EXPECT_EQ(vor::listDatasources().size(), 4u);
  EXPECT_EQ(vor::createDatasource("csv")->typeName(), "CSV");
  EXPECT_EQ(vor::createDatasource("Stata")->typeName(), "STATA");
  EXPECT_TRUE(vor::createDatasource("spss")->isPush());
  vor::destroy();
  EXPECT_TRUE(vor::listDatasources().empty());
}

TEST(PluginRegistration, ReleasingASourceLeavesItToItsOwner) {
  vor::init(nullptr);
  ScratchDir dir;
  const std::string path = dir.write("a.csv", "a,b\n1,2\n");
  for (const char* type : {"CSV", "SPSS", "STATA"}) {
    std::shared_ptr<TVorDatasource> source = vor::createDatasource(type);
    if (std::string(type) == "CSV") {
      source->open(path);
      source->openData(path);
      EXPECT_TRUE(source->isOpen());
    }
    // Creation releases a source before it drops its pointer: the object must survive that.
    source->release();
    EXPECT_FALSE(source->isOpen()) << type;
    EXPECT_EQ(source->typeName(), type);
    source.reset();
  }
  vor::destroy();
}

}  // namespace
