// A generated census created from its CSPro data, checked against independent readers of the
// generator's other outputs: DuckDB over the entity files and persons.csv, PSPP over persons.sav
// (written by the generated syntax, with its labels and missing values) for the tables a program
// makes of the new database.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "command.h"
#include "output_cells.h"
#include "creation_fixture.h"
#include "duckdb_oracle.h"
#include "vorengine/database_creation.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace {

namespace fs = std::filesystem;

// Built with the project beside the test programs.
std::string censusgen() { return std::string(VOR_BUILD_DIR) + "/bin/censusgen"; }

const auto& duck = vor::pq::testing::QueryRows;

class CensusCreation : public vortest::CensusFixture {
 protected:
  void SetUp() override {
    CensusFixture::SetUp();
    ASSERT_TRUE(fs::exists(censusgen())) << "the census generator is not built: " << censusgen();
    folder_ = scratch_.path("census");
    vortest::runChecked(fmt::format("'{}' --persons 3000 --seed 7 --out '{}'", censusgen(), folder_));
    dictionary_ = vor::readDictionary(folder_ + "/dictionary-cspro.json", nullptr, true);
    info_ = vor::readCreationInfo(folder_ + "/create-cspro.json", nullptr);
    report_ = vor::createDictionary(dictionary_, info_, nullptr, nullptr);
    container_ = info_->database.folder + "/" + info_->database.name + ".vxdb";
  }

  // The entity's file, as the report names it.
  std::string file(const std::string& entity) {
    std::string name;
    report_->rewind();
    while (report_->next()) {
      if (report_->field("ent_var")->asString() == entity) name = report_->field("file")->asString();
    }
    return fmt::format("read_parquet('{}/{}')", info_->database.folder, name);
  }

  std::string folder_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<TVorDatabaseCreationInfo> info_;
  std::shared_ptr<TVorDataset> report_;
  std::string container_;
};

TEST_F(CensusCreation, TheReportAndTheEntityFilesMatchTheGeneratedRows) {
  std::vector<std::string> numbers;
  std::map<std::string, std::int64_t> totals;
  report_->rewind();
  while (report_->next()) {
    numbers.push_back(report_->field("num")->asString());
    totals[report_->field("ent_var")->asString()] = report_->field("total")->asInteger();
  }
  ASSERT_GE(numbers.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(numbers.begin(), numbers.begin() + 5),
            (std::vector<std::string>{"1", "2", "2_1", "2_2", "3"}));
  EXPECT_EQ(totals["PERSON"], 3000);

  const std::string persons = fmt::format("read_csv('{}/persons.csv', header = true, all_varchar = true)", folder_);
  // Row counts as generated: persons as in persons.csv, households and areas as in the CSPro data
  // (vacant households have no row in persons.csv).
  EXPECT_EQ(duck(fmt::format("SELECT count(*) FROM {}", file("PERSON"))), duck(fmt::format("SELECT count(*) FROM {}", persons)));
  EXPECT_EQ(duck(fmt::format("SELECT count(*) FROM {}", file("HOUSEHOLD"))),
            duck(fmt::format("SELECT count(*) FROM read_csv('{}/census.dat', header = false, columns = {{'l': 'VARCHAR'}}, "
                             "delim = '\t', quote = '') WHERE l[1] = '1'",
                             folder_)));
  EXPECT_EQ(duck(fmt::format("SELECT count(*) FROM {}", file("PROVINCE"))),
            duck(fmt::format("SELECT count(DISTINCT PROV) FROM {}", persons)));
  // Pointers rise and end at the child's row count.
  const std::vector<std::pair<std::string, std::string>> links{
      {"COUNTRY", "PROVINCE"}, {"PROVINCE", "MUNICIPALITY"}, {"MUNICIPALITY", "HOUSEHOLD"}, {"HOUSEHOLD", "PERSON"}};
  for (const auto& [parent, child] : links) {
    SCOPED_TRACE(parent);
    const std::string column = fmt::format("\"{}@ptr\"", vor::toLowerCopy(child));
    EXPECT_EQ(duck(fmt::format("SELECT count(*) FROM (SELECT {0} - lag({0}, 1, 0) OVER () AS d FROM {1}) WHERE d < 0",
                               column, file(parent))),
              std::vector<std::string>{"0"});
    EXPECT_EQ(duck(fmt::format("SELECT max({}) FROM {}", column, file(parent))),
              duck(fmt::format("SELECT count(*) FROM {}", file(child))));
  }
  // Persons and the sum of ages per province, as over persons.csv.
  EXPECT_EQ(duck(fmt::format(R"(SELECT substr("person@cmpcode", 1, 2) AS p, count(*), sum(age) FROM {} GROUP BY p ORDER BY p)",
                             file("PERSON"))),
            duck(fmt::format("SELECT PROV, count(*), sum(CAST(AGE AS BIGINT)) FROM {} GROUP BY PROV ORDER BY PROV", persons)));
}

using vortest::outputCells;

// The rows of a CSV that PSPP's AGGREGATE of persons.sav wrote (break values or their labels).
std::vector<std::vector<std::string>> aggregate(const std::string& folder, const std::string& breaks,
                                                const std::string& cells) {
  const std::string csv = folder + "/aggregate.csv";
  const std::string syntax = fmt::format(
      "GET FILE='{0}/persons.sav'.\nAGGREGATE OUTFILE=* MODE=REPLACE /BREAK={1} /N=N.\n"
      "SAVE TRANSLATE /OUTFILE='{2}' /TYPE=CSV /REPLACE /FIELDNAMES /CELLS={3}.\n",
      folder, breaks, csv, cells);
  const std::string script = folder + "/aggregate.sps";
  std::ofstream(script) << syntax;
  vortest::runChecked(fmt::format("cd '{}' && pspp '{}' 2>&1", folder, script));
  std::ifstream in(csv);
  std::string line;
  std::getline(in, line);
  std::vector<std::vector<std::string>> rows;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream parts(line);
    for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

// PSPP's counts per break group of persons.sav.
std::map<std::string, std::int64_t> pspp(const std::string& folder, const std::string& breaks,
                                         const std::map<std::string, std::string>& rename) {
  std::map<std::string, std::int64_t> out;
  for (const auto& fields : aggregate(folder, breaks, "VALUES")) {
    std::string key;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
      std::string value = fields[i];
      if (const auto found = rename.find(value); found != rename.end()) value = found->second;
      key += (i ? "|" : "") + value;
    }
    out[key] = std::stoll(fields.back());
  }
  return out;
}

TEST_F(CensusCreation, ProgramTablesEqualPsppOverPersonsSav) {
  vortest::runChecked(fmt::format("cd '{0}' && pspp '{0}/census.sps' 2>&1", folder_));
  auto database = vor::readDictionary(container_, nullptr, true);
  ASSERT_NE(database, nullptr);
  vortest::CollectingListener listener;
  auto session = vor::makeDefaultSession(database);
  session->setErrorsListener(&listener);
  session->executeText(
      "TABLE sexprov FREQUENCY OF PROVINCE.PROV BY PERSON.SEX\n"
      "TABLE age FREQUENCY OF PERSON.AGE\n"
      "TABLE education FREQUENCY OF PERSON.EDUCATION",
      nullptr);
  ASSERT_EQ(session->outputs().size(), 3u);
  EXPECT_EQ(outputCells(session->outputs()[0]), pspp(folder_, "PROV SEX", {}));
  EXPECT_EQ(outputCells(session->outputs()[1]), pspp(folder_, "AGE", {}));
  // EDUCATION's declared codes: 8 not applicable (blank in the CSPro data), 9 missing.
  EXPECT_EQ(outputCells(session->outputs()[2]), pspp(folder_, "EDUCATION", {{"8", "$na$"}, {"9", "$mv$"}}));

  // The value labels the new database carries are those PSPP shows for the same codes.
  for (const std::string name : {"SEX", "EDUCATION"}) {
    SCOPED_TRACE(name);
    const auto values = aggregate(folder_, name, "VALUES");
    const auto labels = aggregate(folder_, name, "LABELS");
    ASSERT_FALSE(values.empty());
    ASSERT_EQ(values.size(), labels.size());
    TVorVariable* variable = database->findVariable("PERSON." + name);
    ASSERT_NE(variable, nullptr);
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_EQ(variable->valueLabel(values[i].front()), labels[i].front()) << values[i].front();
    }
  }
}

}  // namespace
