// Programs run end to end through a session over a container database written by the fixture
// writer: tallies reach the outputs, progress reaches the host, a cancelled run is still recorded.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "collecting_listener.h"
#include "duckdb_oracle.h"
#include "foundation/messages.h"
#include "scratch_dir.h"
#include "vbfx_fixture.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

namespace {

class SessionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    open("Census", {});
  }

  // Writes the census as the named database and opens a session over it. Given household
  // weights (one per household in source order), HOUSEHOLD gets the real weight HHWT.
  void open(const std::string& name, const std::vector<double>& weights) {
    vortest::CensusFixture fixture(scratch_.path(), name, false);
    if (!weights.empty()) {
      TVorEntity* household = fixture.dictionary->findEntity("HOUSEHOLD");
      household->setWeightVar(vortest::fixtureVariable(*fixture.dictionary, household, "HHWT", "real"));
      std::size_t next = 0;
      for (auto& province : fixture.root.children.front().second)
        for (auto& [hname, households] : province.children)
          for (auto& record : households) record.values["HHWT"] = vor::vor_variant(weights.at(next++));
    }
    session_.reset();
    dictionary_ = vor::readDictionary(fixture.writeDatabase(), nullptr, true);
    root_ = fixture.root;
    ASSERT_TRUE(dictionary_);
    session_ = vor::makeDefaultSession(dictionary_);
    session_->setErrorsListener(&listener_);
  }

  // Every cell of the output as "key|key=value", totals marked with a leading '*'.
  static std::map<std::string, double> cells(TVorOutput* output) {
    std::map<std::string, double> out;
    output->forEachCell([&out](const TVorCellKey& key, double value, bool total) {
      std::string text = total ? "*" : "";
      for (std::size_t i = 0; i < key.size(); ++i) text += (i ? "|" : "") + vor::variant_to_string(key[i]);
      out[text] = value;
    });
    return out;
  }
  // The cells of the session's only output that are not 0.
  std::map<std::string, double> filledCells() {
    std::map<std::string, double> out;
    for (const auto& [key, value] : cells(session_->outputs().front()))
      if (value != 0) out[key] = value;
    return out;
  }

  ScratchDir scratch_;
  vortest::FixtureRecord root_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<TVorSession> session_;
  vortest::CollectingListener listener_;
};

TEST_F(SessionRun, AFrequencyTableCountsTheRecords) {
  session_->executeText("RUNDEF owners\nTABLE t FREQUENCY OF HOUSEHOLD.OWNER", nullptr);
  ASSERT_EQ(session_->outputs().size(), 1u);
  const auto got = cells(session_->outputs().front());
  // Two of the four households own their dwelling; no state is missing or not applicable.
  EXPECT_EQ(got, (std::map<std::string, double>{{"*$mv$", 0}, {"*$na$", 0}, {"*$tot$", 4}, {"0", 2}, {"1", 2}}));
  EXPECT_EQ(session_->history()->name(0), "run001_owners");
  EXPECT_EQ(session_->history()->outputs(0), session_->outputs());
}

TEST_F(SessionRun, ProgressReachesTheHostAndACancelledRunIsRecorded) {
  std::vector<int> percents;
  int marker = 0;
  session_->setCallback([&](void* data, int, int, int percent, void* reserved) {
    EXPECT_EQ(data, &marker);
    EXPECT_EQ(reserved, nullptr);
    percents.push_back(percent);
    return true;
  });
  session_->executeText("TABLE t FREQUENCY OF PERSON.WORKER", &marker);
  // Five persons: the first crossing is not reported, the first report cancels.
  EXPECT_EQ(percents.size(), 1u);
  EXPECT_EQ(session_->history()->size(), 1);
  EXPECT_EQ(session_->outputs().size(), 1u);
}

// A program and the cells of its output that are not 0.
struct CellCase {
  const char* what;
  const char* program;
  std::map<std::string, double> expected;
};

// The persons: Ana 30 and Bruno (age not applicable) and Jose 200 (outside the valid ages, so
// missing) in province 11; Luz 45 and Eva (age missing) in province 12. Workers: Ana and Eva.
// Households: 2, 0 and 1 persons in province 11, 2 in province 12. Cells of value 0 are left out.
TEST_F(SessionRun, ProgramsTallyTheRecordsTheyReach) {
  const CellCase cases[] = {
      {"one-way with not-applicable and missing ages", "TABLE a FREQUENCY OF PERSON.AGE",
       {{"*$mv$", 2}, {"*$na$", 1}, {"*$tot$", 2}, {"30", 1}, {"45", 1}}},
      {"two-way over two entities", "TABLE b FREQUENCY OF PROVINCE.PROV BY PERSON.WORKER",
       {{"*$tot$|$tot$", 5}, {"*$tot$|0", 3}, {"*$tot$|1", 2}, {"*11|$tot$", 3}, {"*12|$tot$", 2},
        {"11|0", 2}, {"11|1", 1}, {"12|0", 1}, {"12|1", 1}}},
      {"run filter skips records it cannot decide", "RUNDEF FILTER PERSON.AGE > 40\nTABLE c FREQUENCY OF PERSON.WORKER",
       {{"*$tot$", 1}, {"0", 1}}},
      {"count of a child entity", "DEFINE HOUSEHOLD.N AS COUNT PERSON\nTABLE d FREQUENCY OF HOUSEHOLD.N",
       {{"*$tot$", 4}, {"0", 1}, {"1", 1}, {"2", 2}}},
      {"recode of age", "DEFINE PERSON.G AS RECODE OF PERSON.AGE (0:17 -> 1) (18:120 -> 2)\nTABLE e FREQUENCY OF PERSON.G",
       {{"*$mv$", 3}, {"*$tot$", 2}, {"2", 2}}},
      {"table filter testing the states",
       "TABLE f FREQUENCY OF PERSON.WORKER FILTER MISSING(PERSON.AGE) OR NOTAPP(PERSON.AGE)",
       {{"*$tot$", 3}, {"0", 2}, {"1", 1}}},
  };
  int runs = 0;
  for (const auto& c : cases) {
    session_->executeText(c.program, nullptr);
    ++runs;
    ASSERT_EQ(session_->outputs().size(), 1u) << c.what;
    EXPECT_EQ(filledCells(), c.expected) << c.what;
  }
  // Every run's outputs stay readable through the history.
  auto history = session_->history();
  ASSERT_EQ(history->size(), runs);
  EXPECT_EQ(history->name(runs - 1), "run006");
  EXPECT_EQ(history->outputs(0).front()->name(), "a");
}

// Values with no finite answer (a division or modulo by zero, a domain error, an overflow) are
// missing: counted in the MV row, never a category. Ages: Ana 30 and Luz 45 valid, the other
// three missing or not applicable, so their defines are missing already.
TEST_F(SessionRun, ValuesWithoutAFiniteAnswerAreMissing) {
  const CellCase cases[] = {
      {"modulo by zero", "DEFINE PERSON.X AS PERSON.AGE % 0\nTABLE g FREQUENCY OF PERSON.X", {{"*$mv$", 5}}},
      {"division by zero", "DEFINE PERSON.X AS 60 / (PERSON.AGE - 30) TYPE INTEGER\nTABLE g FREQUENCY OF PERSON.X",
       {{"*$mv$", 4}, {"*$tot$", 1}, {"4", 1}}},
      {"zero by zero", "DEFINE PERSON.X AS (PERSON.AGE - 30) / (PERSON.AGE - 30) TYPE INTEGER\nTABLE g FREQUENCY OF PERSON.X",
       {{"*$mv$", 4}, {"*$tot$", 1}, {"1", 1}}},
      {"square root of a negative", "DEFINE PERSON.X AS SQRT(PERSON.AGE - 40) TYPE INTEGER\nTABLE g FREQUENCY OF PERSON.X",
       {{"*$mv$", 4}, {"*$tot$", 1}, {"2", 1}}},
      {"logarithm of zero", "DEFINE PERSON.X AS LN(PERSON.AGE - 30) TYPE INTEGER\nTABLE g FREQUENCY OF PERSON.X",
       {{"*$mv$", 4}, {"*$tot$", 1}, {"2", 1}}},
      {"integer overflow", "DEFINE PERSON.X AS 9223372036854775807 + PERSON.AGE\nTABLE g FREQUENCY OF PERSON.X",
       {{"*$mv$", 5}}},
      {"a power beyond a real", "DEFINE PERSON.X AS 10 ^ 400\nTABLE g FREQUENCY OF PERSON.X", {{"*$mv$", 5}}},
      {"a real define", "DEFINE PERSON.R AS 1 / (PERSON.AGE - 30)\nTABLE g FREQUENCY OF PERSON.WORKER FILTER MISSING(PERSON.R)",
       {{"*$tot$", 4}, {"0", 2}, {"1", 2}}},
  };
  for (const auto& c : cases) {
    session_->executeText(c.program, nullptr);
    ASSERT_FALSE(listener_.hasErrors()) << c.what << ": " << listener_.briefs().front();
    EXPECT_EQ(filledCells(), c.expected) << c.what;
  }
}

// Averages, sums and medians leave the values with no finite answer out, as DuckDB does with them
// as NULL. Valid incomes: Ana 1500.25 and Eva 10 (workers), Bruno 20: 100 / (INCOME - 20) has no
// answer for Bruno, so the non-workers have no value at all.
TEST_F(SessionRun, AggregatesLeaveValuesWithoutAFiniteAnswerOut) {
  session_->executeText("DEFINE PERSON.R AS 100 / (PERSON.INCOME - 20)\n"
                        "TABLE a AVERAGE OF PERSON.R BY PERSON.WORKER\n"
                        "TABLE s SUM OF PERSON.R BY PERSON.WORKER\n"
                        "TABLE m MEDIAN OF PERSON.R BY PERSON.WORKER\n",
                        nullptr);
  ASSERT_FALSE(listener_.hasErrors()) << listener_.briefs().front();
  const auto oracle = vor::pq::testing::QueryRows(
      "SELECT worker, avg(r), sum(r), median(r) FROM (SELECT worker, 100 / NULLIF(income - 20, 0) AS r "
      "FROM (VALUES (1, 1500.25), (0, 20.0), (1, 10.0)) p(worker, income)) GROUP BY worker ORDER BY worker");
  ASSERT_EQ(oracle.size(), 2u);
  // Each output's cells of workers 0 and 1 in the oracle's form, nothing for an empty cell.
  std::map<std::string, std::vector<std::string>> got;
  for (TVorOutput* output : session_->outputs()) {
    for (const std::int64_t worker : {0, 1}) {
      const std::optional<double> value = output->cellValue({vor::vor_variant(worker)});
      got[output->name()].push_back(!value || std::isnan(*value) ? "null" : fmt::format("{}", *value));
    }
  }
  for (std::size_t worker = 0; worker < 2; ++worker) {
    EXPECT_EQ(oracle[worker], fmt::format("{}|{}|{}|{}", worker, got["a"][worker], worker == 0 ? "null" : got["s"][worker],
                                          got["m"][worker]));
  }
}

// Text keys that return to an earlier value reach their earlier cell, whether the text comes from
// the record files (person numbers 01 02 01 01 02) or from a define computed per record (workers
// w o o o w); a level below the first keeps its own last key.
TEST_F(SessionRun, TextKeysThatChangeBackReachTheirCells) {
  const CellCase cases[] = {
      {"person numbers under provinces", "TABLE g FREQUENCY OF PROVINCE.PROV BY PERSON.PNUM",
       {{"*$tot$|$tot$", 5}, {"*$tot$|01", 3}, {"*$tot$|02", 2}, {"*11|$tot$", 3}, {"*12|$tot$", 2},
        {"11|01", 2}, {"11|02", 1}, {"12|01", 1}, {"12|02", 1}}},
      {"provinces under person numbers", "TABLE g FREQUENCY OF PERSON.PNUM BY PROVINCE.PROV",
       {{"*$tot$|$tot$", 5}, {"*$tot$|11", 3}, {"*$tot$|12", 2}, {"*01|$tot$", 3}, {"*02|$tot$", 2},
        {"01|11", 2}, {"01|12", 1}, {"02|11", 1}, {"02|12", 1}}},
      {"a text define",
       "DEFINE PERSON.K AS SWITCH CASE PERSON.WORKER = 1 ASSIGN \"w\" ELSE \"o\"\n"
       "TABLE h FREQUENCY OF PROVINCE.PROV BY PERSON.K",
       {{"*$tot$|$tot$", 5}, {"*$tot$|o", 3}, {"*$tot$|w", 2}, {"*11|$tot$", 3}, {"*12|$tot$", 2},
        {"11|o", 2}, {"11|w", 1}, {"12|o", 1}, {"12|w", 1}}},
  };
  for (const auto& c : cases) {
    session_->executeText(c.program, nullptr);
    ASSERT_FALSE(listener_.hasErrors()) << c.what << ": " << listener_.briefs().front();
    ASSERT_EQ(session_->outputs().size(), 1u) << c.what;
    EXPECT_EQ(filledCells(), c.expected) << c.what;
  }
}

// The saved define joins PERSON and belongs to it from then: a second program tabulates it, and
// clearing the history and ending the session must leave it to the dictionary.
TEST_F(SessionRun, ASavedDefineJoinsItsEntityAndASecondProgramTabulatesIt) {
  session_->executeText("DEFINE PERSON.A AS PERSON.AGE + 1 SAVE \"a.col\"\n", nullptr);
  auto* person = dictionary_->findEntity("PERSON");
  ASSERT_NE(person->findVariable("A", false), nullptr);
  session_->executeText("TABLE t FREQUENCY OF PERSON.A", nullptr);
  // The three invalid ages were saved as missing and read back as missing.
  EXPECT_EQ(filledCells(), (std::map<std::string, double>{{"*$mv$", 3}, {"*$tot$", 2}, {"31", 1}, {"46", 1}}));
  session_->history()->clear();
  EXPECT_EQ(person->findVariable("A", false)->name(), "A");
  session_.reset();
}

// Under a selection fewer persons reach the writer than PERSON holds: the run fails naming both
// counts, the define never joins, and the failed run's define is the session's to free.
TEST_F(SessionRun, ASaveUnderASelectionFailsAndTheDefineNeverJoins) {
  session_->executeText("DEFINE PERSON.A AS PERSON.AGE + 1 SAVE \"a.col\"\n", nullptr);
  const std::string saved = scratch_.path() + "/a.col";
  ASSERT_TRUE(std::filesystem::exists(saved));
  const std::string earlier = vortest::readFile(saved);

  const std::string selection = scratch_.path() + "/south.json";
  std::ofstream(selection) << R"({"selections": [{"entity": "PROVINCE", "codes": ["12"]}]})";
  std::string text;
  try {
    session_->executeText("RUNDEF SELECTION \"" + selection + "\"\nDEFINE PERSON.B AS PERSON.AGE + 2 SAVE \"a.col\" OVERWRITE\n",
                          nullptr);
  } catch (const vor::exception& e) {
    text = e.what();
  }
  EXPECT_NE(text.find("wrote 2 values for 5 records"), std::string::npos) << text;
  EXPECT_NE(text.find("PERSON"), std::string::npos) << text;
  EXPECT_EQ(dictionary_->findEntity("PERSON")->findVariable("B", false), nullptr);
  EXPECT_EQ(vortest::readFile(saved), earlier);  // the earlier file of that name is untouched
  EXPECT_EQ(session_->history()->size(), 1);
  session_.reset();
}

// The persons' rows as PSPP reads them: a not-applicable age becomes 998, a missing one 999, and
// PSPP itself makes ages outside 0 to 120 missing; w is the household weight HHWT (1 if none).
// Each block's AGGREGATE counts come back as "key|key" -> count, with 998 and 999 standing for the "$na$" and "$mv$" cells.
std::vector<std::map<std::string, double>> psppCounts(const vortest::FixtureRecord& root, const std::string& folder,
                                                      const std::vector<std::string>& blocks) {
  std::ofstream csv(folder + "/persons.csv");
  for (const auto& [pname, provinces] : root.children)
    for (const auto& province : provinces)
      for (const auto& [hname, households] : province.children)
        for (const auto& household : households)
          for (const auto& [xname, persons] : household.children)
            for (const auto& person : persons) {
              const auto weight = household.values.find("HHWT");
              const auto state = person.states.find("AGE");
              std::int64_t age = std::get<std::int64_t>(person.values.at("AGE"));
              if (state != person.states.end()) age = state->second == VAR_STATE_NOTAPPL ? 998 : 999;
              csv << std::get<std::string>(province.values.at("PROV")) << ',' << age << ','
                  << std::get<std::int64_t>(person.values.at("WORKER")) << ','
                  << (weight != household.values.end() ? std::get<double>(weight->second) : 1.0) << '\n';
            }
  csv.close();
  std::ofstream syntax(folder + "/run.sps");
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    syntax << "GET DATA /TYPE=TXT /FILE='" << folder << "/persons.csv' /ARRANGEMENT=DELIMITED /FIRSTCASE=1"
           << " /DELIMITERS=\",\" /VARIABLES=prov F2.0 age F12.0 worker F1.0 w F8.3.\n"
           << "RECODE age (121 THRU 997 = 999) (1000 THRU HI = 999).\nMISSING VALUES age (998, 999).\n"
           << blocks[i] << "\nSAVE TRANSLATE /OUTFILE='" << folder << "/out" << i
           << ".csv' /TYPE=CSV /REPLACE.\n";
  }
  syntax.close();
  const std::string command = "cd '" + folder + "' && pspp run.sps > pspp.log 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<std::map<std::string, double>> out;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::ifstream in(folder + "/out" + std::to_string(i) + ".csv");
    std::map<std::string, double> counts;
    std::string line;
    while (std::getline(in, line)) {
      const auto last = line.rfind(',');
      std::string key = line.substr(0, last);
      for (auto& ch : key)
        if (ch == ',') ch = '|';
      counts[key] = std::stod(line.substr(last + 1));
    }
    out.push_back(counts);
  }
  return out;
}

// Our non-total cells, with the "$na$" and "$mv$" rows of a one-way table as 998 and 999.
std::map<std::string, double> asPspp(const std::map<std::string, double>& cells) {
  std::map<std::string, double> out;
  for (const auto& [key, value] : cells) {
    if (value == 0) continue;
    if (key == "*$na$") out["998"] = value;
    else if (key == "*$mv$") out["999"] = value;
    else if (key[0] != '*') out[key] = value;
  }
  return out;
}

TEST_F(SessionRun, CountsEqualPsppOverTheSameRows) {
  ASSERT_EQ(std::system("command -v pspp >/dev/null 2>&1"), 0) << "pspp is not installed (scripts/install-deps installs it)";
  const std::string selection = scratch_.path() + "/south.json";
  std::ofstream(selection) << R"({"label": "south", "selections": [{"entity": "PROVINCE", "codes": ["12"]}]})";
  struct Case {
    std::string program;
    const char* pspp;
  } cases[] = {
      {"RUNDEF SELECTION \"" + selection + "\"\nTABLE s FREQUENCY OF PERSON.WORKER",
       "SELECT IF prov = 12.\nAGGREGATE /OUTFILE=* /BREAK=worker /n=N."},
      {"TABLE a FREQUENCY OF PERSON.AGE", "AGGREGATE /OUTFILE=* /BREAK=age /n=N."},
      {"TABLE b FREQUENCY OF PROVINCE.PROV BY PERSON.WORKER", "AGGREGATE /OUTFILE=* /BREAK=prov worker /n=N."},
      {"RUNDEF FILTER PERSON.AGE > 40\nTABLE c FREQUENCY OF PERSON.WORKER",
       "SELECT IF NOT MISSING(age) AND age > 40.\nAGGREGATE /OUTFILE=* /BREAK=worker /n=N."},
      {"TABLE f FREQUENCY OF PERSON.WORKER FILTER MISSING(PERSON.AGE) OR NOTAPP(PERSON.AGE)",
       "SELECT IF MISSING(age).\nAGGREGATE /OUTFILE=* /BREAK=worker /n=N."},
  };
  std::vector<std::string> blocks;
  for (const auto& c : cases) blocks.push_back(c.pspp);
  const auto expected = psppCounts(root_, scratch_.path(), blocks);
  ASSERT_EQ(expected.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    session_->executeText(cases[i].program, nullptr);
    EXPECT_EQ(asPspp(cells(session_->outputs().front())), expected[i]) << cases[i].program;
  }
}

// Household weights reach person tables by AUTOWEIGHT (searching up from PERSON), are dropped by
// NOWEIGHT and are named by a table's WEIGHT clause; all three equal PSPP's WEIGHT BY counts.
TEST_F(SessionRun, WeightedCountsEqualPsppWeightBy) {
  ASSERT_EQ(std::system("command -v pspp >/dev/null 2>&1"), 0) << "pspp is not installed (scripts/install-deps installs it)";
  open("Weighted", {1.5, 2.0, 0.25, 3.75});
  struct Case {
    const char* program;
    const char* pspp;
  } cases[] = {
      {"RUNDEF AUTOWEIGHT\nTABLE a FREQUENCY OF PERSON.AGE", "WEIGHT BY w.\nAGGREGATE /OUTFILE=* /BREAK=age /n=N."},
      {"RUNDEF AUTOWEIGHT\nTABLE b FREQUENCY OF PROVINCE.PROV BY PERSON.WORKER",
       "WEIGHT BY w.\nAGGREGATE /OUTFILE=* /BREAK=prov worker /n=N."},
      {"RUNDEF NOWEIGHT\nTABLE c FREQUENCY OF PERSON.WORKER", "AGGREGATE /OUTFILE=* /BREAK=worker /n=N."},
      {"TABLE d FREQUENCY OF PERSON.WORKER WEIGHT HOUSEHOLD.HHWT FILTER MISSING(PERSON.AGE) OR NOTAPP(PERSON.AGE)",
       "WEIGHT BY w.\nSELECT IF MISSING(age).\nAGGREGATE /OUTFILE=* /BREAK=worker /n=N."},
      {"RUNDEF NOWEIGHT\nTABLE e FREQUENCY OF PERSON.AGE WEIGHT HOUSEHOLD.HHWT",
       "WEIGHT BY w.\nAGGREGATE /OUTFILE=* /BREAK=age /n=N."},
  };
  std::vector<std::string> blocks;
  for (const auto& c : cases) blocks.push_back(c.pspp);
  const auto expected = psppCounts(root_, scratch_.path(), blocks);
  ASSERT_EQ(expected.size(), std::size(cases));
  // The oracle did weigh: Luz (45) lives in the fourth household; NOWEIGHT counts her once.
  EXPECT_EQ(expected[0].at("45"), 3.75);
  EXPECT_EQ(expected[2].at("0"), 3);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    session_->executeText(cases[i].program, nullptr);
    ASSERT_EQ(session_->outputs().size(), 1u) << cases[i].program;
    EXPECT_EQ(asPspp(cells(session_->outputs().front())), expected[i]) << cases[i].program;
  }
}

}  // namespace
