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

class CsvCreationThreads : public ::testing::Test {
 protected:
  void TearDown() override { vor::destroy(); }

  // Creates the survey from the text with the given threads into a folder of its own; answers the
  // folder, and the error that stopped the creation in `error`.
  std::string create(int threads, const std::string& text, std::string& error, std::size_t partBytes = 317) {
    vor::destroy();
    vor::init(std::make_shared<vortest::ThreadsConfig>(threads));
    vor::registerDatasourceType(std::make_shared<SmallPartsFactory>(partBytes));
    const std::string data = scratch_.write("survey.csv", text);
    std::string dictionary = kDictionary;
    dictionary.replace(dictionary.find("\"file\": \"\""), 10, "\"file\": \"" + data + "\"");
    const std::string dictionaryFile = scratch_.write("survey.json", dictionary);
    const std::string folder = scratch_.path(fmt::format("out{}-{}", threads, text.size()));
    fs::create_directories(folder);
    auto info = std::make_shared<TVorDatabaseCreationInfo>();
    info->database.name = "Survey";
    info->database.folder = folder;
    info->database.sourceFile = data;
    info->database.encrypted = false;
    for (const char* name : {"HOUSEHOLD", "PERSON"}) {
      TVorDatabaseCreationInfo_Entity entity;
      entity.name = name;
      entity.createCompound = true;
      entity.checkSequence = true;
      info->entities[name] = entity;
    }
    error.clear();
    totals_.clear();
    try {
      auto report = vor::createDictionary(vor::readDictionary(dictionaryFile, nullptr, true), info, nullptr, nullptr);
      report->rewind();
      while (report->next()) totals_[report->field("ent_var")->asString()] = report->field("total")->asInteger();
    } catch (const std::exception& e) {
      error = e.what();
    }
    return folder;
  }

  ScratchDir scratch_;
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

}  // namespace
