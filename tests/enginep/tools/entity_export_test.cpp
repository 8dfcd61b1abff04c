// Exporting an entity file: which columns a list selects, which key reads which file, and that the
// output is written completely, beside the right file, or not at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "columnar/schema.h"
#include "error_of.h"
#include "log_capture.h"
#include "tools/column_selection.h"
#include "tools_support.h"
#include "vorengine/exception.h"
#include "vorengine/tools.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kTestKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
// Another valid 32-byte key.
constexpr const char* kOtherKey = "ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8=";

using vortest::errorOf;

TEST(ExportColumns, SelectsByExactNameWithoutRegardToCase) {
  namespace col = vor::col;
  const col::Schema schema({col::field("a", col::int64()), col::field("ag", col::int64()), col::field("age", col::int64()),
                            col::field("Name", col::utf8())});
  struct Case {
    const char* columns;
    std::vector<int> selected;
    const char* error;
  } cases[] = {
      {"--all--", {0, 1, 2, 3}, ""},
      {"age", {2}, ""},
      {"NAME, a", {0, 3}, ""},
      {"  age  ,age,AGE, ", {2}, ""},
      // Anything but the exact marker is a list of names.
      {" --all--", {}, "Column [--all--] is not in the entity file"},
      {"age, ages", {}, "Column [ages] is not in the entity file"},
      {"", {}, "No column named in []"},
      {" , ", {}, "No column named in [ , ]"},
  };
  for (const auto& c : cases) {
    if (*c.error == '\0') {
      EXPECT_EQ(vor::selectExportColumns(schema, c.columns), c.selected) << c.columns;
    } else {
      EXPECT_EQ(errorOf([&] { vor::selectExportColumns(schema, c.columns); }), c.error) << c.columns;
    }
  }
}

class EntityExport : public vortest::ToolsTest {
 protected:
  void SetUp() override {
    vortest::ToolsTest::SetUp();
    writeCensus(scratch_.path("plain"), false);
    writeCensus(scratch_.path("sealed"), true);
  }
  std::string plain() const { return scratch_.path("plain") + "/census004.vbfx"; }
  std::string sealed() const { return scratch_.path("sealed") + "/census004.vbfx"; }
  // Files of a folder other than the database's own.
  static std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(EntityExport, EachFileIsReadByItsOwnState) {
  const std::string out = scratch_.path("out.csv");
  const std::string expected = "\"age\"\n30\n998\n999\n45\n999\n";
  struct Case {
    const char* what;
    bool encrypted;
    std::string key;
    const char* error;  // empty: the export succeeds
  } cases[] = {
      {"plain without key", false, "", ""},
      {"plain with a key", false, kTestKey, ""},
      {"encrypted with its key", true, kTestKey, ""},
      {"encrypted without key", true, "", "is encrypted: a decryption key is needed"},
      {"encrypted with another key", true, kOtherKey, "census004.vbfx"},
      {"encrypted with a short key", true, "AAECAwQFBgc=", "Invalid decryption key"},
  };
  for (const auto& c : cases) {
    fs::remove(out);
    vortest::LogCapture log;
    const std::string file = c.encrypted ? sealed() : plain();
    const std::string error = errorOf([&] { vor::tools::db_entityToCvs(c.key, file, out, "age"); });
    if (*c.error == '\0') {
      EXPECT_EQ(error, "no error") << c.what;
      EXPECT_EQ(vortest::readFile(out), expected) << c.what;
    } else {
      EXPECT_THAT(error, HasSubstr(c.error)) << c.what;
      EXPECT_FALSE(fs::exists(out)) << c.what;
    }
    // The key never reaches an error text or the log.
    if (!c.key.empty()) {
      EXPECT_THAT(error, Not(HasSubstr(c.key))) << c.what;
      EXPECT_THAT(log.text(), Not(HasSubstr(c.key))) << c.what;
    }
  }
}

TEST_F(EntityExport, TheSchemaDumpUsesTheInstallationKeyOnlyForEncryptedFiles) {
  const std::string expected = vor::tools::db_dumpSchema(plain());
  EXPECT_THAT(expected, HasSubstr("age: int64 not null\n"));
  EXPECT_EQ(vor::tools::db_dumpSchema(sealed()), expected);
  // Through the entity: its data file.
  auto dictionary = vor::readDictionary(scratch_.path("sealed") + "/census.vxdb", nullptr, true);
  EXPECT_EQ(vor::tools::db_dumpSchema(dictionary->findEntity("PERSON")), expected);
  // Missing and foreign files are engine errors naming the file.
  EXPECT_EQ(errorOf([&] { vor::tools::db_dumpSchema(scratch_.path("none.vbfx")); }),
            "**file [" + scratch_.path("none.vbfx") + "] not found");
  const std::string text = scratch_.write("text.vbfx", "not a columnar file at all");
  EXPECT_THAT(errorOf([&] { vor::tools::db_dumpSchema(text); }), HasSubstr("text.vbfx"));
}

TEST_F(EntityExport, AnUnknownColumnFailsBeforeTheOutputIsTouched) {
  const std::string out = scratch_.write("out.csv", "earlier export\n");
  EXPECT_EQ(errorOf([&] { vor::tools::db_entityToCvs("", plain(), out, "ag"); }),
            "Column [ag] is not in the entity file");
  EXPECT_EQ(vortest::readFile(out), "earlier export\n");
  EXPECT_EQ(filesIn(scratch_.path()), (std::vector<std::string>{"out.csv", "plain", "sealed"}));
}

TEST_F(EntityExport, TheOutputIsReplacedWholeOrRefused) {
  // An existing output is replaced and keeps no trace of the temporary file.
  const std::string out = scratch_.write("out.csv", "earlier export that is longer than the new one\n");
  vor::tools::db_entityToCvs("", plain(), out, "pnum");
  EXPECT_EQ(vortest::readFile(out), "\"pnum\"\n\"01\"\n\"02\"\n\"01\"\n\"01\"\n\"02\"\n");
  EXPECT_EQ(filesIn(scratch_.path()), (std::vector<std::string>{"out.csv", "plain", "sealed"}));

  const std::string missingFolder = scratch_.path("nowhere/out.csv");
  EXPECT_EQ(errorOf([&] { vor::tools::db_entityToCvs("", plain(), missingFolder, "--all--"); }),
            "Can't open file [" + missingFolder + "] to write");
  EXPECT_EQ(errorOf([&] { vor::tools::db_entityToCvs("", plain(), scratch_.path("plain"), "--all--"); }),
            "Can't open file [" + scratch_.path("plain") + "] to write");

  // The source itself, however it is named, is never the output.
  const std::string before = vortest::readFile(plain());
  for (const std::string& same : {plain(), scratch_.path("plain") + "/../plain/census004.vbfx"}) {
    EXPECT_THAT(errorOf([&] { vor::tools::db_entityToCvs("", plain(), same, "--all--"); }),
                HasSubstr("is the entity file")) << same;
  }
  fs::create_symlink(plain(), scratch_.path("link.csv"));
  EXPECT_THAT(errorOf([&] { vor::tools::db_entityToCvs("", plain(), scratch_.path("link.csv"), "--all--"); }),
              HasSubstr("is the entity file"));
  EXPECT_EQ(vortest::readFile(plain()), before);
}

TEST_F(EntityExport, TheEntityFormReadsTheEntityFile) {
  auto dictionary = vor::readDictionary(scratch_.path("plain") + "/census.vxdb", nullptr, true);
  const std::string out = scratch_.path("hh.csv");
  vor::tools::db_entityToCvs("", dictionary->findEntity("household"), out, "HHNO,owner");
  EXPECT_EQ(vortest::readFile(out), "\"hhno\",\"owner\"\n\"1\",true\n\"2\",false\n\"3\",true\n\"1\",false\n");
}

}  // namespace
