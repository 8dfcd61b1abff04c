// The schema dump and the CSV export of the census's entity files, against reviewed golden files.
#include <gtest/gtest.h>

#include <string>

#include "tools_support.h"
#include "vorengine/exception.h"
#include "vorengine/tools.h"

namespace {

constexpr const char* kTestKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";

class EntityExportGolden : public vortest::ToolsTest {};

TEST_F(EntityExportGolden, SchemaOfPlainAndEncryptedFilesIsTheSame) {
  vortest::ToolsTest::writeCensus(scratch_.path("plain"), false);
  vortest::ToolsTest::writeCensus(scratch_.path("sealed"), true);
  for (const char* file : {"census003.vbfx", "census004.vbfx"}) {
    const std::string plain = vor::tools::db_dumpSchema(scratch_.path("plain") + "/" + file);
    EXPECT_EQ(vor::tools::db_dumpSchema(scratch_.path("sealed") + "/" + file), plain) << file;
    vortest::expectGolden(std::string("schema_") + file + ".txt", plain);
  }
}

TEST_F(EntityExportGolden, CsvOfSelectedColumns) {
  vortest::ToolsTest::writeCensus(scratch_.path("plain"), false);
  vortest::ToolsTest::writeCensus(scratch_.path("sealed"), true);
  struct Case {
    const char* columns;
    const char* golden;
  } cases[] = {
      {"--all--", "person_all.csv"},
      {"age, name", "person_age_name.csv"},
      // Letter case is ignored; "age" does not bring "a" or "ag" along, nor is any column repeated.
      {"AGE", "person_age.csv"},
      {" name ,AGE,,age", "person_age_name.csv"},
  };
  for (const auto& c : cases) {
    const std::string out = scratch_.path("out.csv");
    vor::tools::db_entityToCvs("", scratch_.path("plain") + "/census004.vbfx", out, c.columns);
    vortest::expectGolden(c.golden, vortest::readFile(out));
    // The encrypted copy read with its key gives the same text.
    vor::tools::db_entityToCvs(kTestKey, scratch_.path("sealed") + "/census004.vbfx", out, c.columns);
    vortest::expectGolden(c.golden, vortest::readFile(out));
  }
}

}  // namespace
