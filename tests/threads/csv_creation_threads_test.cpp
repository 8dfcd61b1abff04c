// Database creation from a CSV file read in parts on the workers writes, with 1, 2, 3 and 16
// threads, the entity files byte for byte, and stops at a bad row of a later part as one thread does.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "csv_datasource.h"
#include "database_files.h"
#include "scratch_dir.h"
#include "threads_config.h"
#include "vorengine/creation_info.h"
#include "vorengine/database_creation.h"
#include "vorengine/datasource.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDictionary = R"({
  "general": {"name": "survey", "label": "Survey"},
  "metadata": {"datasource": {"type": "CSV", "file": "", "metadata": {"header": true, "separator": ","}}},
  "root": {
    "name": "SURVEY",
    "label": "Survey",
    "entities": [{
      "name": "HOUSEHOLD", "label": "Household", "selectable": true, "codeVar": "HH",
      "variables": [
        {"name": "HH", "type": "string", "label": "Household", "size": 4, "metadata": {"field": "HH"}},
        {"name": "TYPE", "type": "integer", "label": "Type", "metadata": {"field": "TYPE"}}
      ],
      "entities": [{
        "name": "PERSON", "label": "Person", "selectable": true, "codeVar": "PERSNO",
        "variables": [
          {"name": "PERSNO", "type": "string", "label": "Person", "size": 2, "metadata": {"field": "PERSNO"}},
          {"name": "AGE", "type": "integer", "label": "Age", "metadata": {"field": "AGE"}},
          {"name": "NAME", "type": "string", "label": "Name", "size": 20, "metadata": {"field": "NAME"}},
          {"name": "INCOME", "type": "real", "label": "Income", "notapp": -1.0, "missing": -2.0,
           "metadata": {"field": "INCOME"}}
        ]
      }]
    }]
  }
})";

// Four thousand households of one to four persons; names with delimiters and line ends inside
// quotes, blank incomes, numbers written in several ways, and no line end after the last row. The row of person `person` of
// household `household` is `changed` instead, when given.
std::string survey(int badRow, int household = 0, int person = 0, const std::string& changed = {}) {
  const char* names[] = {"Ana", "\"Luís, hijo\"", "Rosa", "\"Eva\nMaría\"", "\"O\"\"Neil\""};
  std::string text = "HH,TYPE,PERSNO,AGE,NAME,INCOME\n";
  int row = 0;
  for (int h = 1; h <= 4000; ++h) {
    for (int p = 1; p <= 1 + h % 4; ++p) {
      if (++row == badRow) text += "9999,1,01\n";
      if (h == household && p == person) {
        text += changed + "\n";
        continue;
      }
      // Now and then the numbers are written otherwise: signs, blanks and zeros around them,
      // exponents, a negative zero.
      const char* ages[] = {"{}", "+{}", " {} ", "00{}"};
      const char* incomes[] = {"{}.{}", " {}.{}0", "{}{}e-1", "-0"};
      const int odd = h % 7 == 0 ? (h / 7 + p) % 4 : 0;
      text += fmt::format("{:04},{},{:02},{},{},{}\n", h, h % 3, p, fmt::format(fmt::runtime(ages[odd]), (h * 7 + p) % 99),
                          names[(h + p) % 5],
                          (h + p) % 6 == 0 ? "" : fmt::format(fmt::runtime(incomes[odd]), h % 500, p));
    }
  }
  text.pop_back();
  return text;
}

// Sources in parts of a few hundred bytes, so that rows, quoted fields and households fall across
// the cuts; or of one byte, so that every part holds a single record.
class SmallPartsFactory : public TVorCSVDatasourceFactory {
 public:
  explicit SmallPartsFactory(std::size_t bytes) : bytes_(bytes) {}
  std::shared_ptr<TVorDatasource> create() override {
    auto source = std::make_shared<TCsvDatasource>();
    source->setChunkBytes(bytes_);
    return source;
  }

 private:
  std::size_t bytes_;
};

// Three levels, a looked-up name and compound codes. Region 2 has one household of one person;
// every row carries a note, one of them far longer than the parts it falls across (the rest of the
// file is then read as it comes).
constexpr const char* kRegionsDictionary = R"({
  "general": {"name": "regions", "label": "Regions"},
  "metadata": {
    "datasource": {"type": "CSV", "file": "@DATA@", "metadata": {"header": true, "separator": ","}},
    "lookup": [{"name": "REGNAME", "label": "Region names", "file": "@LOOKUP@", "separator": ";"}]
  },
  "root": {
    "name": "COUNTRY",
    "label": "Country",
    "entities": [{
      "name": "REGION", "label": "Region", "selectable": true, "codeVar": "REG", "labelVar": "REGNAME",
      "variables": [
        {"name": "REG", "type": "string", "label": "Region", "size": 1, "metadata": {"field": "REG"}},
        {"name": "REGNAME", "type": "string", "label": "Name", "size": 30, "metadata": {"lookup": true, "field": "REGNAME"}}
      ],
      "entities": [{
        "name": "HOUSEHOLD", "label": "Household", "selectable": true, "codeVar": "HH",
        "variables": [
          {"name": "HH", "type": "string", "label": "Household", "size": 3, "metadata": {"field": "HH"}},
          {"name": "URBAN", "type": "integer", "label": "Urban", "metadata": {"field": "URBAN"}}
        ],
        "entities": [{
          "name": "PERSON", "label": "Person", "selectable": true, "codeVar": "PERSNO",
          "variables": [
            {"name": "PERSNO", "type": "string", "label": "Person", "size": 1, "metadata": {"field": "PERSNO"}},
            {"name": "AGE", "type": "integer", "label": "Age", "metadata": {"field": "AGE"}}
          ]
        }]
      }]
    }]
  }
})";

std::string regions(std::size_t longNote) {
  std::string text = "REG,HH,URBAN,PERSNO,AGE,NOTE\n";
  int row = 0;
  for (int r = 1; r <= 3; ++r) {
    const int households = r == 2 ? 1 : 300;
    for (int h = 1; h <= households; ++h) {
      for (int p = 1; p <= (r == 2 ? 1 : 1 + h % 3); ++p) {
        ++row;
        const std::string note = row == 500 ? std::string(longNote, 'n') : fmt::format("note {}", row);
        text += fmt::format("{},{:03},{},{},{},\"{}\"\n", r, h, 1 + h % 2, p, (h * 3 + p) % 90, note);
      }
    }
  }
  return text;
}

class CsvCreationThreads : public ::testing::Test {
 protected:
  void TearDown() override { vor::destroy(); }

  // Creates the survey from the text with the given threads into a folder of its own; answers the
  // folder, and the error that stopped the creation in `error`.
  std::string create(int threads, const std::string& text, std::string& error, std::size_t partBytes = 317,
                     const vor::TVorCreationProgress& progress = {}) {
    vor::destroy();
    vor::init(std::make_shared<vortest::ThreadsConfig>(threads));
    vor::registerDatasourceType(std::make_shared<SmallPartsFactory>(partBytes));
    const std::string data = scratch_.write("survey.csv", text);
    std::string dictionary = kDictionary;
    dictionary.replace(dictionary.find("\"file\": \"\""), 10, "\"file\": \"" + data + "\"");
    return createFrom(dictionary, data, {"HOUSEHOLD", "PERSON"}, threads, error, progress);
  }

  // The regions, with the longest note as long as given.
  std::string createRegions(int threads, std::size_t partBytes, std::size_t longNote, std::string& error) {
    vor::destroy();
    vor::init(std::make_shared<vortest::ThreadsConfig>(threads));
    vor::registerDatasourceType(std::make_shared<SmallPartsFactory>(partBytes));
    const std::string data = scratch_.write("regions.csv", regions(longNote));
    const std::string lookup = scratch_.write("regions.txt", "1;North\n2;\"Isle; small\"\n3;South\n");
    std::string dictionary = kRegionsDictionary;
    dictionary.replace(dictionary.find("@DATA@"), 6, data);
    dictionary.replace(dictionary.find("@LOOKUP@"), 8, lookup);
    return createFrom(dictionary, data, {"REGION", "HOUSEHOLD", "PERSON"}, threads, error, {});
  }

  std::string createFrom(const std::string& dictionary, const std::string& data,
                         const std::vector<std::string>& entities, int threads, std::string& error,
                         const vor::TVorCreationProgress& progress) {
    const std::string dictionaryFile = scratch_.write("survey.json", dictionary);
    const std::string folder = scratch_.path(fmt::format("out{}-{}", threads, ++creations_));
    fs::create_directories(folder);
    auto info = std::make_shared<TVorDatabaseCreationInfo>();
    info->database.name = "Survey";
    info->database.folder = folder;
    info->database.sourceFile = data;
    info->database.encrypted = false;
    for (const auto& name : entities) {
      TVorDatabaseCreationInfo_Entity entity;
      entity.name = name;
      entity.createCompound = true;
      entity.checkSequence = true;
      info->entities[name] = entity;
    }
    error.clear();
    totals_.clear();
    try {
      auto report = vor::createDictionary(vor::readDictionary(dictionaryFile, nullptr, true), info, progress, nullptr);
      report->rewind();
      while (report->next()) totals_[report->field("ent_var")->asString()] = report->field("total")->asInteger();
    } catch (const std::exception& e) {
      error = e.what();
    }
    return folder;
  }

  ScratchDir scratch_;
  int creations_ = 0;
  // The records the last creation counted, by entity (and by variable, indented).
  std::map<std::string, std::int64_t> totals_;
};

// A household of one person is followed by one whose first person has the same code: the person
// code repeats from one record to the next and must still start a new person, as the household
// codes that repeat within a household must not.
void expectSurveyCounts(const std::map<std::string, std::int64_t>& totals) {
  EXPECT_EQ(totals.at("HOUSEHOLD"), 4000);
  EXPECT_EQ(totals.at("PERSON"), 10000);
}

TEST_F(CsvCreationThreads, TheSameDatabaseWithAnyNumberOfThreads) {
  std::string error;
  const auto alone = vortest::filesOf(create(1, survey(0), error));
  ASSERT_EQ(error, "");
  ASSERT_GE(alone.size(), 3u);
  expectSurveyCounts(totals_);
  for (const std::size_t partBytes : {std::size_t{317}, std::size_t{1}}) {
    for (const int threads : {2, 3, 16}) {
      SCOPED_TRACE(fmt::format("{} threads, parts of {} bytes", threads, partBytes));
      const auto files = vortest::filesOf(create(threads, survey(0), error, partBytes));
      ASSERT_EQ(error, "");
      expectSurveyCounts(totals_);
      vortest::expectSameFiles(alone, files);
    }
  }
}

TEST_F(CsvCreationThreads, ABadRowOfALaterPartStopsTheCreationNamingItsLine) {
  std::string alone;
  const auto left = vortest::filesOf(create(1, survey(5000), alone));
  // Row 5000 starts on line 6001: the names that hold a line end count theirs.
  ASSERT_NE(alone.find(", line=6001, error=the row has 3 fields, the header 6"), std::string::npos) << alone;
  for (const auto& [name, bytes] : left) EXPECT_NE(fs::path(name).extension(), ".vxdb") << name;
  for (const std::size_t partBytes : {std::size_t{317}, std::size_t{1}}) {
    for (const int threads : {2, 16}) {
      SCOPED_TRACE(fmt::format("{} threads, parts of {} bytes", threads, partBytes));
      std::string error;
      const auto files = vortest::filesOf(create(threads, survey(5000), error, partBytes));
      EXPECT_EQ(error, alone);
      for (const auto& [name, bytes] : files) EXPECT_NE(fs::path(name).extension(), ".vxdb") << name;
    }
  }
}

// The errors of the records themselves (codes out of order or of the wrong length, a field that is
// not a number) in a late part are those of one thread, with the same record and line.
TEST_F(CsvCreationThreads, ABadRecordOfALaterPartFailsAsWithOneThread) {
  struct Case {
    int person;
    std::string row;
    std::string error;  // a part of the one-thread error
  };
  // Household 3001 has two persons; the household code before it is 3000's, and it repeats
  // unchanged on its second person.
  const std::vector<Case> cases{
      {1, "0001,1,01,30,Ana,1.5", "entity HOUSEHOLD, code '0001' after '3000'"},
      {2, "3001,1,00,30,Ana,1.5", "entity PERSON, code '00' after '01'"},
      {2, "301,1,02,30,Ana,1.5", "Invalid entity code length 'HOUSEHOLD.HH'"},
      {2, "3001,1,02,x3,Ana,1.5", "field=AGE, rowno="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    std::string alone;
    vortest::filesOf(create(1, survey(0, 3001, c.person, c.row), alone));
    ASSERT_NE(alone.find(c.error), std::string::npos) << alone;
    for (const std::size_t partBytes : {std::size_t{317}, std::size_t{1}}) {
      for (const int threads : {2, 3, 16}) {
        SCOPED_TRACE(fmt::format("{} threads, parts of {} bytes", threads, partBytes));
        std::string error;
        const auto files = vortest::filesOf(create(threads, survey(0, 3001, c.person, c.row), error, partBytes));
        EXPECT_EQ(error, alone);
        for (const auto& [name, bytes] : files) EXPECT_NE(fs::path(name).extension(), ".vxdb") << name;
      }
    }
  }
}

// A household's values load from its first record only: one program never reads them in the
// records after it, which may hold anything there. A part that starts at such a record reads as one
// program reads it.
TEST_F(CsvCreationThreads, ValuesOnlyTheFirstRecordOfAnInstanceLoadsMayBeAnythingInTheOthers) {
  const std::string text = survey(0, 3001, 2, "3001,x,02,30,Ana,1.5");
  std::string alone;
  const auto expected = vortest::filesOf(create(1, text, alone));
  ASSERT_EQ(alone, "");
  for (const std::size_t partBytes : {std::size_t{317}, std::size_t{1}}) {
    for (const int threads : {2, 16}) {
      SCOPED_TRACE(fmt::format("{} threads, parts of {} bytes", threads, partBytes));
      std::string error;
      const auto files = vortest::filesOf(create(threads, text, error, partBytes));
      ASSERT_EQ(error, "");
      expectSurveyCounts(totals_);
      vortest::expectSameFiles(expected, files);
    }
  }
}

TEST_F(CsvCreationThreads, ThreeLevelsLookupsAndARowTooLongToCutWriteTheSameDatabase) {
  for (const std::size_t longNote : {std::size_t{40}, std::size_t{100000}}) {
    std::string error;
    const auto expected = vortest::filesOf(createRegions(1, 317, longNote, error));
    ASSERT_EQ(error, "");
    const auto counts = totals_;
    EXPECT_EQ(counts.at("REGION"), 3);
    EXPECT_EQ(counts.at("HOUSEHOLD"), 601);
    EXPECT_EQ(counts.at("PERSON"), 1201);
    for (const std::size_t partBytes : {std::size_t{317}, std::size_t{1}, std::size_t{1} << 19}) {
      for (const int threads : {2, 3, 16}) {
        SCOPED_TRACE(fmt::format("note of {}, {} threads, parts of {} bytes", longNote, threads, partBytes));
        const auto files = vortest::filesOf(createRegions(threads, partBytes, longNote, error));
        ASSERT_EQ(error, "");
        EXPECT_EQ(totals_, counts);
        vortest::expectSameFiles(expected, files);
      }
    }
  }
}

TEST_F(CsvCreationThreads, ACancelLeavesNoDatabase) {
  int last = -1;
  const vor::TVorCreationProgress cancelAt37 = [&](void*, int, int, int percent, std::shared_ptr<TVorDictionary>) {
    last = percent;
    return percent >= 37;
  };
  std::string error;
  const std::string folder = create(16, survey(0), error, 317, cancelAt37);
  EXPECT_EQ(error, "Canceled");
  EXPECT_TRUE(last >= 37 && last < 100) << last;
  EXPECT_TRUE(vortest::filesOf(folder).empty());
}

}  // namespace
