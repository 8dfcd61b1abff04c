// An area list of districts with a nested frequency table of persons by sex, checked per district
// against PSPP's AGGREGATE over the same generated persons.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "foundation/messages.h"
#include "scratch_dir.h"
#include "vbfx_fixture.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

namespace {

// What one district holds: persons by sex, the missing ones, and the valid total.
struct Counts {
  // SEX 1 is counted as male and 2 as female. Counts are doubles because PSPP's figures are parsed
  // with std::stod; small whole numbers are exact in a double, so comparing with == is sound.
  double male = 0;
  double female = 0;
  double missing = 0;
  double total = 0;
  bool operator==(const Counts&) const = default;
};

// GoogleTest prints the counts through this operator when the maps differ.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << "{1: " << c.male << ", 2: " << c.female << ", mv: " << c.missing << ", tot: " << c.total << "}";
}

// DISTRICT (DCODE, DNAME its label, AREA) -> HOUSEHOLD (HHNO) -> PERSON (PNUM, SEX 1 or 2, missing 9),
// drawn from a fixed seed; every seventh district has no households.
struct DistrictsFixture {
  std::shared_ptr<TVorDictionaryVbfx> dictionary = std::make_shared<TVorDictionaryVbfx>();
  TVorDatabaseCreationInfo info;
  vortest::FixtureRecord root;

  explicit DistrictsFixture(const std::string& folder) {
    info.database.name = "Districts";
    info.database.folder = folder;
    info.database.label = "Generated districts";
    info.database.author = "tests";
    TVorDictionaryVbfx& d = *dictionary;
    TVorEntity* country = d.createEntity(nullptr);
    country->setName("COUNTRY");
    country->setActive(true);
    // The shared_ptr takes ownership of the raw pointer from createEntity, so country must not be
    // wrapped a second time.
    d.setRoot(std::shared_ptr<TVorEntity>(country));
    TVorEntity* district = vortest::CensusFixture::entity(country, "DISTRICT");
    district->setCodeVar(vortest::fixtureVariable(d, district, "DCODE", "string", 3));
    district->setLabelVar(vortest::fixtureVariable(d, district, "DNAME", "string", 12));
    vortest::fixtureVariable(d, district, "AREA", "real");
    TVorEntity* household = vortest::CensusFixture::entity(district, "HOUSEHOLD");
    household->setCodeVar(vortest::fixtureVariable(d, household, "HHNO", "string", 2));
    TVorEntity* person = vortest::CensusFixture::entity(household, "PERSON");
    person->setCodeVar(vortest::fixtureVariable(d, person, "PNUM", "string", 2));
    vortest::fixtureVariable(d, person, "SEX", "integer")->setMissing(9);

    using V = vor::vor_variant;
    // The standard fixes this generator's sequence, and the draws use % rather than a
    // distribution, whose results vary between libraries. Adding or moving a draw changes all the
    // data drawn after it.
    std::mt19937 random(2024);
    std::vector<vortest::FixtureRecord> districts;
    for (int i = 1; i <= 30; ++i) {
      vortest::FixtureRecord r;
      // Codes are padded to the declared width of three, so district 7 is "007". Areas are whole
      // eighths, which a double holds exactly.
      r.values = {{"DCODE", V(fmt::format("{:03}", i))},
                  {"DNAME", V(fmt::format("District {}", i))},
                  {"AREA", V(static_cast<double>(random() % 10000) / 8.0)}};
      std::vector<vortest::FixtureRecord> households;
      // Districts 7, 14, 21 and 28 get no households and use up no draw. Others may also get none,
      // since the draw gives 0 to 8.
      const int householdCount = i % 7 == 0 ? 0 : static_cast<int>(random() % 9);
      for (int h = 1; h <= householdCount; ++h) {
        vortest::FixtureRecord hh;
        hh.values = {{"HHNO", V(fmt::format("{:02}", h))}};
        std::vector<vortest::FixtureRecord> persons;
        const int personCount = static_cast<int>(random() % 7);
        for (int p = 1; p <= personCount; ++p) {
          vortest::FixtureRecord pe;
          // About one person in 25 is missing. Such a person gets the code 9 and no second draw;
          // the others draw 1 or 2.
          const bool missing = random() % 25 == 0;
          pe.values = {{"PNUM", V(fmt::format("{:02}", p))},
                       {"SEX", V(std::int64_t{missing ? 9 : 1 + static_cast<std::int64_t>(random() % 2)})}};
          // The database writer is given the state besides the value 9. The CSV carries just the
          // 9, which PSPP is told to treat as missing.
          if (missing) pe.states["SEX"] = VAR_STATE_MISSING;
          persons.push_back(std::move(pe));
        }
        hh.children = {{"PERSON", std::move(persons)}};
        households.push_back(std::move(hh));
      }
      r.children = {{"HOUSEHOLD", std::move(households)}};
      districts.push_back(std::move(r));
    }
    root.children = {{"DISTRICT", std::move(districts)}};
  }

  // Writes the entity files first and then the dictionary file. The returned path uses the
  // lower-case database name: "Districts" gives districts.vxdb.
  std::string writeDatabase() {
    vortest::FixtureWriter writer(*dictionary, info);
    writer.writeEntityFiles(root);
    vor::createVxdbFile(dictionary);
    return info.database.folder + "/" + vor::toLowerCopy(info.database.name) + ".vxdb";
  }

  // One line "dcode,sex" per person.
  void writePersons(const std::string& path) const {
    // Taking front() of the children relies on the constructor giving each district and household
    // exactly one child list, even an empty one. The file is closed on return, so PSPP finds it
    // complete.
    std::ofstream csv(path);
    for (const auto& district : root.children.front().second)
      for (const auto& household : district.children.front().second)
        for (const auto& person : household.children.front().second)
          csv << std::get<std::string>(district.values.at("DCODE")) << ','
              << std::get<std::int64_t>(person.values.at("SEX")) << '\n';
  }
};

// Lines of a CSV file written by PSPP, split at the commas.
std::vector<std::vector<std::string>> readCsv(const std::string& path) {
  std::vector<std::vector<std::string>> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // Starts with one empty cell, so an empty line gives one cell rather than none. Quotes are
    // dropped without protecting commas inside them, which suits cells of codes and numbers.
    std::vector<std::string> cells(1);
    for (char ch : line) {
      if (ch == ',') cells.emplace_back();
      else if (ch != '"' && ch != '\r') cells.back() += ch;
    }
    out.push_back(cells);
  }
  return out;
}

// PSPP's counts per district code: AGGREGATE by district and sex for the categories, and by
// district alone for the valid total and the missing persons.
std::map<std::string, Counts> psppCounts(const DistrictsFixture& fixture, const std::string& folder) {
  fixture.writePersons(folder + "/persons.csv");
  const std::string read = "GET DATA /TYPE=TXT /FILE='" + folder +
                           "/persons.csv' /ARRANGEMENT=DELIMITED /FIRSTCASE=1 /DELIMITERS=\",\""
                           " /VARIABLES=dcode A3 sex F1.0.\nMISSING VALUES sex (9).\n";
  std::ofstream syntax(folder + "/run.sps");
  // The data is read again before each AGGREGATE, because /OUTFILE=* replaces the active data with
  // the aggregated rows.
  syntax << read << "AGGREGATE /OUTFILE=* /BREAK=dcode sex /n=N.\nSAVE TRANSLATE /OUTFILE='" << folder
         << "/bysex.csv' /TYPE=CSV /REPLACE.\n"
         << read << "AGGREGATE /OUTFILE=* /BREAK=dcode /tot=N(sex) /mv=NMISS(sex).\nSAVE TRANSLATE /OUTFILE='"
         << folder << "/totals.csv' /TYPE=CSV /REPLACE.\n";
  // Closing flushes the syntax to disk before PSPP reads it.
  syntax.close();
  const std::string command = "cd '" + folder + "' && pspp run.sps > pspp.log 2>&1";
  // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that returns
  // a value.
  EXPECT_EQ(std::system(command.c_str()), 0) << "see " << folder << "/pspp.log";
  std::map<std::string, Counts> out;
  for (const auto& cells : readCsv(folder + "/bysex.csv")) {
    if (cells.size() != 3) continue;
    // The group of missing sex matches neither code and sets nothing here; its count comes from
    // totals.csv. A sex absent from a district has no row and keeps the default 0.
    if (cells[1] == "1") out[cells[0]].male = std::stod(cells[2]);
    if (cells[1] == "2") out[cells[0]].female = std::stod(cells[2]);
  }
  for (const auto& cells : readCsv(folder + "/totals.csv")) {
    if (cells.size() != 3) continue;
    // The order follows the AGGREGATE command: district, valid total, missing. A district whose
    // persons are all missing gets its entry here.
    out[cells[0]].total = std::stod(cells[1]);
    out[cells[0]].missing = std::stod(cells[2]);
  }
  return out;
}

TEST(ArealistInterop, SexColumnsAgreeWithPsppAggregatePerDistrict) {
  // An absent PSPP fails the test instead of skipping it, so the comparison can't drop out
  // unnoticed.
  ASSERT_EQ(std::system("command -v pspp >/dev/null 2>&1"), 0) << "pspp is not installed (scripts/install-deps installs it)";
  vor::init_error_table();
  vor::init_msgs_table();
  ScratchDir scratch;
  DistrictsFixture fixture(scratch.path());
  auto dictionary = vor::readDictionary(fixture.writeDatabase(), nullptr, true);
  ASSERT_TRUE(dictionary);
  auto session = vor::makeDefaultSession(dictionary);
  vortest::CollectingListener listener;
  session->setErrorsListener(&listener);
  // S is defined first because A nests it. It serves A alone, so one output is expected
  // afterwards.
  session->executeText(
      "TABLE S FREQUENCY OF PERSON.SEX\nTABLE A AREALIST OF DISTRICT, DISTRICT.DNAME, DISTRICT.AREA, S\n", nullptr);
  ASSERT_EQ(session->outputs().size(), 1u);
  TVorDataset* dataset = session->outputs().front()->dataset();
  std::string names;
  for (size_t i = 0; i < dataset->fieldCount(); ++i) names += (i ? "," : "") + dataset->field(static_cast<int>(i))->name();
  // The nested table becomes five fields, numbered on from the two listed variables: sex 1, sex 2,
  // $mv$, $na$ and $tot$. A mismatch stops the test, as the cells below are fetched by these
  // names.
  ASSERT_EQ(names, "vorcode,dname_0,area_1,sex_2_1,sex_3_2,sex_4_$mv$,sex_5_$na$,sex_6_$tot$");

  // A null cell counts as 0, to match the defaults left in Counts where PSPP writes no row.
  const auto cell = [](TVorDataset* d, const char* name) {
    auto field = d->field(name);
    return field->isNull() ? 0.0 : static_cast<double>(field->asInteger());
  };
  std::map<std::string, Counts> ours;
  int rows = 0;
  dataset->rewind();
  while (dataset->next()) {
    ++rows;
    const std::string code = dataset->field("vorcode")->asString();
    // std::stoi drops the padding: "007" becomes 7 and the label must be "District 7".
    EXPECT_EQ(dataset->field("dname_0")->asString(), "District " + std::to_string(std::stoi(code)));
    EXPECT_TRUE(dataset->field("sex_5_$na$")->isNull()) << code;
    const Counts counts{cell(dataset, "sex_2_1"), cell(dataset, "sex_3_2"), cell(dataset, "sex_4_$mv$"),
                        cell(dataset, "sex_6_$tot$")};
    // A district without persons still has a row here but no line in the CSV, so PSPP doesn't know
    // it. Leaving out all-zero counts gives both maps the same districts.
    if (counts != Counts{}) ours[code] = counts;
  }
  // All 30 districts must be listed, including those without households that the map leaves out.
  EXPECT_EQ(rows, 30);
  const auto expected = psppCounts(fixture, scratch.path());
  // Guards against two nearly empty maps agreeing.
  EXPECT_GT(expected.size(), 20u);
  // The oracle saw persons of missing sex, so the "$mv$" column is checked too.
  EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const auto& e) { return e.second.missing > 0; }));
  // Compares the keys as well as the counts, so a district found on one side alone fails.
  EXPECT_EQ(ours, expected);
  // The listener was declared after the session and would be destroyed before it, so the session
  // is ended while its listener still exists.
  session.reset();
}

}  // namespace
