// Consistency reports: a container database's entity files, a legacy database's pointer and column
// files measured against the record counts, and what other dictionaries get.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dicx_fixture.h"
#include "tools_support.h"
#include "vorengine/dataset.h"
#include "vorengine/tools.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;
// Runs the consistency report on container databases, on legacy databases and on a plain JSON
// dictionary, and compares its rows and closing properties as text, with an empty cell written as
// "null". The tests first pin the report of an undamaged database, then delete or resize files and
// check which rows, messages and totals change. Container reports have one row per entity; legacy
// reports add a row for each column file that is absent or has the wrong size, numbered after its
// entity.
const std::string N = "null";

// A key that is not there reads "(absent)", so it cannot be mistaken for an empty value. The
// metadata is held in a local variable because the iterator has to stay valid until the value is
// read.
std::string property(TVorDataset& report, const std::string& key) {
  const auto metadata = report.metadata();
  const auto found = metadata.find(key);
  return found == metadata.end() ? "(absent)" : vor::variant_to_string(found->second);
}

class VxdbConsistency : public vortest::ToolsTest {};

TEST_F(VxdbConsistency, AFreshDatabaseHasOneRowPerEntity) {
  const std::string db = writeCensus(scratch_.path("db"), false);
  const std::string folder = scratch_.path("db") + "/";
  const auto report = vor::tools::databaseConsistency(db);
  EXPECT_EQ(vortest::reportColumns(*report), (std::vector<std::string>{"num", "entName", "vars", "cases", "select",
                                                                       "autoW", "virtual", "filename", "message"}));
  // The virtual DWELLING has no file and its parent's records.
  EXPECT_EQ(vortest::reportRows(*report),
            (Rows{{"1", "CENSUS", "0", "1", "1", N, "0", folder + "census001.vbfx", N},
                  {"2", "PROVINCE", "3", "3", "1", N, "0", folder + "census002.vbfx", N},
                  {"3", "HOUSEHOLD", "3", "4", "1", N, "0", folder + "census003.vbfx", N},
                  {"4", "DWELLING", "2", "4", "0", N, "1", N, N},
                  {"5", "PERSON", "5", "5", "1", N, "0", folder + "census004.vbfx", N}}));
  EXPECT_EQ(property(*report, "final.message"), "no inconsistencies found");
  EXPECT_EQ(property(*report, "final.entities"), "5");
  // The sum of the vars column: 0 + 3 + 3 + 2 + 5 = 13.
  EXPECT_EQ(property(*report, "final.variables"), "13");
  EXPECT_EQ(property(*report, "db.source"), db);
}

TEST_F(VxdbConsistency, AMissingEntityFileIsAnError) {
  const std::string db = writeCensus(scratch_.path("db"), false, [](vortest::CensusFixture& f) {
    // The weight variable fills the autoW column, which is null for each entity of the untouched
    // census.
    TVorEntity* household = f.dictionary->findEntity("HOUSEHOLD");
    household->setWeightVar(household->findVariable("ROOMS", false));
  });
  // This is PERSON's file, as the report of the fresh database shows.
  fs::remove(scratch_.path("db") + "/census004.vbfx");
  const auto report = vor::tools::databaseConsistency(db);
  const Rows rows = vortest::reportRows(*report);
  // Fatal, because the rows are indexed below.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2][5], "ROOMS");
  // An entity whose file cannot be opened keeps its number, name and path, and its other values
  // are null.
  EXPECT_EQ(rows[4], (std::vector<std::string>{"5", "PERSON", N, N, N, N, N, scratch_.path("db") + "/census004.vbfx",
                                               "**file [census004.vbfx] not found"}));
  EXPECT_EQ(property(*report, "final.message"), "errors found [1]");
  // PERSON's 5 variables are left out of the total: 13 - 5 = 8.
  EXPECT_EQ(property(*report, "final.variables"), "8");
}

TEST_F(VxdbConsistency, OtherDictionariesGetOnlyTheClosingMessage) {
  const std::string json = std::string(VOR_TEST_DATA_DIR) + "/language/census.json";
  const auto report = vor::tools::databaseConsistency(json);
  EXPECT_EQ(report->fieldCount(), 0u);
  EXPECT_EQ(report->rowCount(), 0);
  // Only the message and the source are set, so the entity and variable totals are absent and not
  // zero.
  EXPECT_EQ(report->metadata().size(), 2u);
  EXPECT_EQ(property(*report, "final.message"), "unknown extension");
  EXPECT_EQ(property(*report, "db.source"), json);
}

// A legacy database of one entity E with ten records and one column file per storage kind.
class DicxConsistency : public vortest::ToolsTest {
 protected:
  // Describes the database in memory and writes it at the end. Each of E's variables has another
  // storage type, so the ten records give each column file a size that can be worked out by hand.
  void SetUp() override {
    vortest::ToolsTest::SetUp();
    vortest::DicxDatabase db;
    db.name = "Small";
    db.root.name = "ROOT";
    vortest::DicxEntity e;
    e.name = "E";
    e.selectable = true;
    e.file = "e.ptr";
    e.refCode = "P3";
    // The single root record owns the records from 0 up to 10, which makes ten.
    e.pointers = {0, 10};
    // Fills the integer, real and text lists alike, so one helper serves each storage type.
    const auto variable = [&](const char* name, const char* type, int size) {
      vortest::DicxVariable v;
      v.name = name;
      v.type = type;
      v.size = size;
      v.file = vor::toLowerCopy(name) + ".dat";
      for (int k = 0; k < 10; ++k) {
        // The remainder stays within 0 to 7, the range that the three bits of P3 can hold.
        v.integers.push_back(k % 8);
        // Quarters are exact in both single and double precision.
        v.reals.push_back(k / 4.0);
        v.texts.push_back("ab");
      }
      e.variables.push_back(v);
    };
    variable("P3", "pck", 3);     // 30 bits: 4 bytes
    variable("B12", "bin", 12);   // 120 bits: 15 bytes, written as 16
    variable("T2", "chr", 2);     // 20 bytes
    variable("I", "int", 0);      // 20 bytes
    variable("L", "lng", 0);      // 40 bytes
    variable("S", "sng", 0);      // 40 bytes
    variable("D", "dbl", 0);      // 80 bytes
    vortest::DicxEntity v;
    v.name = "V";
    v.isVirtual = true;
    // V takes a copy of variable I, the fourth in the list, so it can only be built after the
    // variables above. The new name and file belong to the copy and leave E's own variable as it
    // was.
    v.variables = {e.variables[3]};
    v.variables[0].name = "VI";
    v.variables[0].file = "vi.dat";
    // V has to be attached before E is put under the root, because the list takes a copy of E as
    // it is at that moment.
    e.children = {v};
    db.root.children = {e};
    dictionary_ = vortest::writeDicxDatabase(scratch_.path("legacy"), "small", db);
  }
  std::string file(const std::string& name) const { return scratch_.path("legacy") + "/" + name; }

  std::string dictionary_;
};

TEST_F(DicxConsistency, AFreshDatabaseHasOneRowPerEntity) {
  const auto report = vor::tools::databaseConsistency(dictionary_);
  EXPECT_EQ(vortest::reportColumns(*report), (std::vector<std::string>{"num", "entName", "vars", "cases", "select",
                                                                       "autoW", "virtual", "filename", "message",
                                                                       "size"}));
  // V has no file and reports the ten records of its parent. The root's file name is empty, so its
  // path is just the folder with a closing slash.
  EXPECT_EQ(vortest::reportRows(*report), (Rows{{"1", "ROOT", "0", "1", "0", N, "0", file(""), N, N},
                                                {"2", "E", "7", "10", "1", N, "0", file("e.ptr"), N, N},
                                                {"3", "V", "1", "10", "0", N, "1", N, N, N}}));
  EXPECT_EQ(property(*report, "final.message"), "no inconsistencies found");
  EXPECT_EQ(property(*report, "final.entities"), "3");
  // E's seven variables and the one of V.
  EXPECT_EQ(property(*report, "final.variables"), "8");
  EXPECT_EQ(property(*report, "db.source"), dictionary_);
}

TEST_F(DicxConsistency, ColumnFilesMayBeUpToEightBytesLonger) {
  struct Case {
    const char* file;
    const char* variable;
    const char* num;
    std::int64_t expected;
  } cases[] = {
      {"p3.dat", "P3", "2.1", 4},  {"b12.dat", "B12", "2.2", 15}, {"t2.dat", "T2", "2.3", 20},
      {"i.dat", "I", "2.4", 20},   {"l.dat", "L", "2.5", 40},     {"s.dat", "S", "2.6", 40},
      {"d.dat", "D", "2.7", 80},   {"vi.dat", "VI", "3.1", 20},
  };
  for (const auto& c : cases) {
    const std::string path = file(c.file);
    // Kept so that the file can be put back after its sizes have been tried.
    const std::string original = vortest::readFile(path);
    // Tries eleven sizes, of which the first and the last lie just outside the allowed range. For
    // P3 with 4 bytes expected, 3 and 13 must fail and 4 to 12 must pass.
    for (std::int64_t size = c.expected - 1; size <= c.expected + 9; ++size) {
      // Shortens or lengthens the file as needed; only its size matters to the checks here.
      fs::resize_file(path, static_cast<std::uintmax_t>(size));
      const auto report = vor::tools::databaseConsistency(dictionary_);
      const Rows rows = vortest::reportRows(*report);
      const bool fails = size < c.expected || size > c.expected + 8;
      // A good file adds no row to the three entity rows, and a bad one adds exactly one. The
      // check is fatal because the row is indexed below.
      ASSERT_EQ(rows.size(), fails ? 4u : 3u) << c.file << " " << size;
      EXPECT_EQ(property(*report, "final.message"), fails ? "errors found [1]" : "no inconsistencies found")
          << c.file << " " << size;
      if (!fails) continue;
      const std::string entity = c.num[0] == '2' ? "E" : "V";
      // The row follows its entity's row.
      EXPECT_EQ(rows[c.num[0] == '2' ? 2 : 3],
                (std::vector<std::string>{c.num, entity + "." + c.variable, N, std::to_string(c.expected), N, N, N,
                                          path, std::string("different sizes [") + c.variable + "]",
                                          std::to_string(size)}))
          << c.file << " " << size;
    }
    // Without restoring the file, the next case would report two errors instead of one.
    ScratchDir::writeTo(path, original);
  }
}

TEST_F(DicxConsistency, MissingFilesAreCountedTogether) {
  fs::remove(file("l.dat"));
  // Two bytes are too few for the 20 that ten records of V's variable need.
  fs::resize_file(file("vi.dat"), 2);
  auto report = vor::tools::databaseConsistency(dictionary_);
  // An absent file has neither an expected nor an actual size, whereas a wrong size shows both,
  // here 20 and 2.
  EXPECT_EQ(vortest::reportRows(*report),
            (Rows{{"1", "ROOT", "0", "1", "0", N, "0", file(""), N, N},
                  {"2", "E", "7", "10", "1", N, "0", file("e.ptr"), N, N},
                  {"2.5", "E.L", N, N, N, N, N, file("l.dat"), "file not found [l.dat]", N},
                  {"3", "V", "1", "10", "0", N, "1", N, N, N},
                  {"3.1", "V.VI", N, "20", N, N, N, file("vi.dat"), "different sizes [VI]", "2"}}));
  // One absent file and one wrong size go into the same count.
  EXPECT_EQ(property(*report, "final.message"), "errors found [2]");

  // Without its pointer file an entity's variable files are not measured; its virtual child has no
  // records to be measured against either.
  fs::remove(file("e.ptr"));
  report = vor::tools::databaseConsistency(dictionary_);
  EXPECT_EQ(vortest::reportRows(*report),
            (Rows{{"1", "ROOT", "0", "1", "0", N, "0", file(""), N, N},
                  {"2", "E", N, N, N, N, "0", file("e.ptr"), "file not found [e.ptr]", N},
                  {"3", "V", "1", N, "0", N, "1", N, N, N}}));
  // The damaged l.dat and vi.dat are still there from above, but no longer count, so the pointer
  // file is the only error.
  EXPECT_EQ(property(*report, "final.message"), "errors found [1]");
}

// The census of the legacy fixtures: the entity error of BLOCK and the variable error of PERSON.AGE
// add up.
class LegacyCensusConsistency : public vortest::ToolsTest {};

TEST_F(LegacyCensusConsistency, EntityAndVariableErrorsAddUp) {
  const std::string dicx = vortest::writeDicxDatabase(scratch_.path("legacy"), "census", vortest::censusDicx());
  auto report = vor::tools::databaseConsistency(dicx);
  EXPECT_EQ(property(*report, "final.message"), "no inconsistencies found");
  EXPECT_EQ(property(*report, "final.entities"), "7");
  // Index 3 is the fourth entity row, and its column 6 is the virtual flag.
  const std::string dwelling = vortest::reportRows(*report)[3][1] + " " + vortest::reportRows(*report)[3][6];
  EXPECT_EQ(dwelling, "DWELLING 1");

  fs::remove(scratch_.path("legacy") + "/block.ptr");
  // 4 * 5 - 1 is 19 bytes, one short of the lower limit; a longer file could still fall within the
  // eight bytes allowed.
  fs::resize_file(scratch_.path("legacy") + "/age.pck", 4 * 5 - 1);
  report = vor::tools::databaseConsistency(dicx);
  EXPECT_EQ(property(*report, "final.message"), "errors found [2]");
  std::vector<std::string> messages;
  for (const auto& row : vortest::reportRows(*report)) {
    // Column 8 holds the message, which is null in a row without an error.
    if (row[8] != N) messages.push_back(row[0] + " " + row[1] + ": " + row[8]);
  }
  // The variable's row comes before BLOCK because it follows its own entity, number 5.
  EXPECT_EQ(messages, (std::vector<std::string>{"5.2 PERSON.AGE: different sizes [AGE]",
                                                "6 BLOCK: file not found [block.ptr]"}));
}

}  // namespace
