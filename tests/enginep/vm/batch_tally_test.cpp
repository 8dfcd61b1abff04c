// Record loops run a batch at a time give what the machine gives record by record: the same
// programs run both ways over one container database, every cell compared.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collecting_listener.h"
#include "compile_support.h"
#include "duckdb_oracle.h"
#include "foundation/config_internal.h"
#include "foundation/messages.h"
#include "foundation/pass_threads.h"
#include "foundation/worker_pool.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vorengine/exception.h"
#include "vbfx_fixture.h"
#include "vm/batch_tally.h"
#include "vm/define.h"
#include "vm/rundef_internal.h"
#include "vm/spc_assembler.h"
#include "vm/spc_compiler.h"
#include "vm/stat_process.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/output.h"
#include "vorengine/variable_internal.h"

namespace {

// Per output, each cell's keys joined by "|" to its value's shortest text (so NaN equals NaN).
using Cells = std::map<std::string, std::map<std::string, std::string>>;

constexpr int kHouseholds = 70000;

// CENSUS -> HOUSEHOLD (HHNO, S the household's size) -> PERSON (PNUM; A 0-97 with missing 98 and
// not applicable 99; B 1-6 with 7 both missing and not applicable; C mostly 0-1023 but also
// negative, 1024 and above, and huge, with missing -5 and not applicable 4096; F boolean; W 1-3;
// R real, sevenths from -50 to about 2800 whose sums depend on the order of addition, with
// missing -1 and not applicable -2; Q real, whole in runs of records and tenths in others). About 280,000 persons: more than two of a column's decode
// buffers and many data pages; some households have no persons.
struct BatchCensus {
  std::shared_ptr<TVorDictionaryVbfx> dictionary = std::make_shared<TVorDictionaryVbfx>();
  TVorDatabaseCreationInfo info;
  vortest::FixtureRecord root;

  explicit BatchCensus(const std::string& folder) {
    info.database.name = "Batch";
    info.database.folder = folder;
    info.database.label = "Batch census";
    info.database.author = "tests";
    TVorDictionaryVbfx& d = *dictionary;
    TVorEntity* census = d.createEntity(nullptr);
    census->setName("CENSUS");
    census->setActive(true);
    d.setRoot(std::shared_ptr<TVorEntity>(census));
    TVorEntity* household = vortest::CensusFixture::entity(census, "HOUSEHOLD");
    household->setCodeVar(vortest::fixtureVariable(d, household, "HHNO", "string", 6));
    vortest::fixtureVariable(d, household, "S", "integer");
    vortest::fixtureVariable(d, household, "T", "string", 2);
    auto* k = vortest::fixtureVariable(d, household, "K", "integer");
    k->setMissing(8);
    k->setNotapp(9);
    TVorEntity* person = vortest::CensusFixture::entity(household, "PERSON");
    person->setCodeVar(vortest::fixtureVariable(d, person, "PNUM", "string", 1));
    auto* a = vortest::fixtureVariable(d, person, "A", "integer");
    a->setMissing(98);
    a->setNotapp(99);
    auto* b = vortest::fixtureVariable(d, person, "B", "integer");
    b->setMissing(7);
    b->setNotapp(7);
    auto* c = vortest::fixtureVariable(d, person, "C", "integer");
    c->setMissing(-5);
    c->setNotapp(4096);
    vortest::fixtureVariable(d, person, "F", "boolean");
    vortest::fixtureVariable(d, person, "W", "integer");
    auto* real = vortest::fixtureVariable(d, person, "R", "real");
    real->setMissing(-1.0);
    real->setNotapp(-2.0);
    vortest::fixtureVariable(d, person, "Q", "real");

    using V = vor::vor_variant;
    std::vector<vortest::FixtureRecord> households;
    std::uint64_t seed = 12345;
    const auto next = [&seed](std::uint64_t range) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      return static_cast<std::int64_t>((seed >> 33) % range);
    };
    std::int64_t serial = 0;
    for (int h = 0; h < kHouseholds; ++h) {
      const int size = (h * 7) % 9;  // 0 to 8 persons
      vortest::FixtureRecord household;
      // T: a few area-like text codes in runs, one of them blank; K: codes, specials and one far out.
      const char* areas[] = {"N", "S", "", "EW"};
      const std::int64_t kValues[] = {0, 3, 8, 9, 5000, -2};
      household.values = {{"HHNO", V(fmt::format("{:06d}", h))},
                          {"S", V(std::int64_t{size})},
                          {"T", V(std::string(areas[(h / 500) % 4]))},
                          {"K", V(kValues[(h / 7) % 6])}};
      if ((h / 7) % 6 == 2) household.states["K"] = VAR_STATE_MISSING;
      if ((h / 7) % 6 == 3) household.states["K"] = VAR_STATE_NOTAPPL;
      std::vector<vortest::FixtureRecord> persons;
      for (int p = 0; p < size; ++p, ++serial) {
        vortest::FixtureRecord r;
        const std::int64_t wide[] = {-3, -1, 1024, 1500, 3'000'000'000'000LL};
        const std::int64_t cValue = next(50) == 0 ? wide[next(5)] : next(1024);
        r.values = {{"PNUM", V(std::to_string(p + 1))}, {"A", V(next(98))},
                    {"B", V(1 + next(6))},               {"C", V(cValue)},
                    {"F", V(std::int64_t{next(3) == 0})}, {"W", V(1 + next(3))}};
        // Runs of specials and regular stretches, so that some batches hold no special value.
        const bool quiet = (serial / 20000) % 3 == 2;
        if (!quiet && next(20) == 0) r.states["A"] = VAR_STATE_MISSING;
        if (!quiet && next(20) == 0) r.states["A"] = VAR_STATE_NOTAPPL;
        if (!quiet && next(15) == 0) r.states["B"] = next(2) == 0 ? VAR_STATE_MISSING : VAR_STATE_NOTAPPL;
        if (next(30) == 0) r.states["C"] = next(2) == 0 ? VAR_STATE_MISSING : VAR_STATE_NOTAPPL;
        // The last person's A missing and C not applicable: defines of them keep the value of the
        // last valid one before.
        if (h == kHouseholds - 1 && p == size - 1) {
          r.states["A"] = VAR_STATE_MISSING;
          r.states["C"] = VAR_STATE_NOTAPPL;
        }
        // R from the serial alone, so that the other columns keep their values.
        r.values["R"] = V(static_cast<double>((serial * 7919) % 20011) / 7.0 - 50.0);
        if (serial % 41 == 0) r.states["R"] = VAR_STATE_MISSING;
        if (serial % 53 == 0) r.states["R"] = VAR_STATE_NOTAPPL;
        // Q: whole numbers in some runs of records, tenths in others.
        r.values["Q"] = V((serial / 20000) % 2 == 1 ? static_cast<double>(serial % 7) * 1e6 : static_cast<double>(serial % 7) + 0.1);
        persons.push_back(std::move(r));
      }
      household.children = {{"PERSON", std::move(persons)}};
      households.push_back(std::move(household));
    }
    root.children = {{"HOUSEHOLD", std::move(households)}};
  }

  std::string writeDatabase() {
    vortest::FixtureWriter writer(*dictionary, info);
    writer.writeEntityFiles(root);
    vor::createVxdbFile(dictionary);
    return info.database.folder + "/batch.vxdb";
  }
};

class BatchTally : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<vor::pq::testing::TempDir>();
    BatchCensus census(dir_->path(""));
    path_ = census.writeDatabase();
  }
  static void TearDownTestSuite() { dir_.reset(); }
  // The batch path alone, which gives the single pass's cells to the bit: the tests of ranges set
  // their own.
  void SetUp() override { vor::setBatchRange(-1); }
  void TearDown() override {
    vor::setBatchTally(true);
    vor::setBatchRange(0);
  }

  struct Run {
    Cells cells;
    std::vector<int> percents;
    bool cancelled = false;
    std::int64_t batched = 0;
    // Where the person columns and the defines stand after the run: value and state of each.
    std::vector<std::pair<std::int64_t, int>> columns;
  };

  // Compiles and runs the program on a fresh dictionary, the batch path on or off; the callback
  // (which may cancel) sees each report's percent.
  static Run run(const std::string& program, bool batches, std::function<bool(int)> progress = {}) {
    vor::setBatchTally(batches);
    auto dictionary = vor::readDictionary(path_, nullptr, true);
    // As a session runs a program: a run's selection is active before the program is laid out.
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    compiler.compileText(dictionary.get(), program);
    EXPECT_FALSE(listener.hasErrors()) << program;
    const auto runDefinition = compiler.runDef();
    if (runDefinition != nullptr && runDefinition->selection != nullptr) runDefinition->selection->activate();
    TVorSpcAssembler assembler(dictionary.get());
    assembler.assemble(runDefinition.get(), compiler.defines(), compiler.outputs());
    Run result;
    TVorStatProcess machine(dictionary.get(), nullptr);
    machine.mainEntity = assembler.programRunEntity();
    machine.outputs = &compiler.outputs();
    machine.runDefinition = runDefinition;
    if (runDefinition != nullptr) machine.selection = runDefinition->selection;
    if (progress) {
      machine.callback = [&result, &progress](void*, int, int, int percent, void*) {
        result.percents.push_back(percent);
        return progress(percent);
      };
    }
    const std::int64_t before = vor::batchedRecords();
    machine.run(assembler.code, compiler.symbolTable().get());
    result.batched = vor::batchedRecords() - before;
    result.cancelled = machine.cancelled();
    for (const char* name : {"A", "B", "C", "F"}) {
      auto* v = dynamic_cast<TVorVariableInternal*>(dictionary->findEntity("PERSON")->findVariable(name, false));
      result.columns.emplace_back(v->asInteger(), static_cast<int>(v->state()));
    }
    for (const char* name : {"S", "K"}) {
      auto* v = dynamic_cast<TVorVariableInternal*>(dictionary->findEntity("HOUSEHOLD")->findVariable(name, false));
      result.columns.emplace_back(v->asInteger(), static_cast<int>(v->state()));
    }
    // And the record each entity stands on.
    for (const char* name : {"HOUSEHOLD", "PERSON"}) {
      result.columns.emplace_back(dynamic_cast<TVorEntityInternal*>(dictionary->findEntity(name))->currentRecord(), -1);
    }
    for (TVorDefine* define : compiler.defines()) {
      if (define->type() == VAR_TYPE_INTEGER) result.columns.emplace_back(define->asInteger(), static_cast<int>(define->state()));
    }
    for (TVorOutput* output : compiler.outputs()) {
      auto& cells = result.cells[output->name()];
      output->forEachCell([&cells](const TVorCellKey& keys, double value, bool) {
        std::string text;
        for (const auto& k : keys) text += (text.empty() ? "" : "|") + vor::variant_to_string(k);
        cells[text] = fmt::format("{}", value);
      });
      // An area list has no cells of its own, a statistics list keeps its tree's: their rows, each
      // area's code or class number joined to a column's name.
      if ((!cells.empty() && output->type() != OUTPUT_TYPE_TABLIST) || output->dataset() == nullptr) continue;
      TVorDataset& rows = *output->dataset();
      rows.rewind();
      while (rows.next()) {
        for (std::size_t f = 1; f < rows.fieldCount(); ++f) {
          auto field = rows.field(static_cast<int>(f));
          if (field->isNull() || field->type() == VAR_TYPE_STRING) continue;
          cells[rows.field(0)->asString() + "|" + field->name()] = fmt::format("{}", field->asReal());
        }
      }
    }
    return result;
  }

  // Runs the program both ways and compares every cell and where the columns stand; answers the
  // run with batches.
  static Run bothWays(const std::string& program) {
    const Run single = run(program, false);
    Run batched = run(program, true);
    EXPECT_EQ(single.batched, 0);
    EXPECT_FALSE(single.cells.empty()) << program;
    EXPECT_EQ(single.cells, batched.cells) << program;
    EXPECT_EQ(single.columns, batched.columns) << program;
    return batched;
  }

  static std::unique_ptr<vor::pq::testing::TempDir> dir_;
  static std::string path_;
};

std::unique_ptr<vor::pq::testing::TempDir> BatchTally::dir_;
std::string BatchTally::path_;

// Age groups over A (0-97; 98 missing, 99 not applicable): records whose A is not valid leave
// the group missing with the value of the record before.
const std::string kGroups = "DEFINE PERSON.G AS RECODE OF PERSON.A (0:14 -> 1) (15:64 -> 2) (65:97 -> 3)\n";

class ThreadsConfig : public TVorConfigImpl {
 public:
  explicit ThreadsConfig(int threads) : threads_(threads) {}
  int threads() override { return threads_; }

 private:
  int threads_;
};
// The cells of a run in ranges against those of another: the same cells, each the same but for
// the real sums (real(table, key)), which may differ in their last bits only.
void expectNear(const Cells& got, const Cells& expected,
                const std::function<bool(const std::string&, const std::string&)>& real) {
  ASSERT_EQ(got.size(), expected.size());
  for (const auto& [table, cells] : expected) {
    ASSERT_EQ(got.at(table).size(), cells.size()) << table;
    for (const auto& [key, value] : cells) {
      const std::string& other = got.at(table).at(key);
      if (other == value || !real(table, key)) {
        EXPECT_EQ(other, value) << table << " " << key;
        continue;
      }
      const double b = std::stod(value);
      EXPECT_NEAR(std::stod(other), b, 1e-12 * std::max(1.0, std::abs(b))) << table << " " << key;
    }
  }
}

class MnAsValuesConfig : public TVorConfigImpl {
 public:
  bool tab_mn_as_values() override { return true; }
};

TEST_F(BatchTally, TablesOfOneToThreeDimensionsCountAsRecordByRecord) {
  // A: special codes inside the slots; B: one code both missing and not applicable; C: values
  // outside the slots and codes outside them, alone and crossed with narrow and wide columns.
  const std::string program =
      "TABLE a FREQUENCY OF PERSON.A\n"
      "TABLE ab FREQUENCY OF PERSON.A BY PERSON.B\n"
      "TABLE bfa FREQUENCY OF PERSON.B BY PERSON.F BY PERSON.A\n"
      "TABLE c FREQUENCY OF PERSON.C\n"
      "TABLE cb FREQUENCY OF PERSON.C BY PERSON.B\n"
      "TABLE cab FREQUENCY OF PERSON.C BY PERSON.A BY PERSON.B\n";
  const Run batched = bothWays(program);
  EXPECT_GT(batched.batched, 0);
  // The keys themselves, not only agreement: B's shared code counts as not applicable.
  EXPECT_GT(std::stod(batched.cells.at("cb").at("$tot$|$na$")), 0);
  EXPECT_EQ(batched.cells.at("cb").at("$tot$|$mv$"), "0");
  EXPECT_GT(std::stod(batched.cells.at("c").at("3000000000000")), 0);
  EXPECT_GT(std::stod(batched.cells.at("c").at("-3")), 0);
  EXPECT_GT(std::stod(batched.cells.at("c").at("$mv$")), 0);
  EXPECT_GT(std::stod(batched.cells.at("c").at("$na$")), 0);
}

TEST_F(BatchTally, MissingAndNotApplicableAsValuesCountAsRecordByRecord) {
  vor::installConfig(std::make_shared<MnAsValuesConfig>());
  const Run batched = bothWays(
      "TABLE a FREQUENCY OF PERSON.A\n"
      "TABLE ab FREQUENCY OF PERSON.A BY PERSON.B\n"
      "TABLE cb FREQUENCY OF PERSON.C BY PERSON.B\n");
  vor::releaseConfig();
  EXPECT_GT(batched.batched, 0);
  EXPECT_GT(std::stod(batched.cells.at("a").at("98")), 0);
  EXPECT_GT(std::stod(batched.cells.at("a").at("99")), 0);
}

TEST_F(BatchTally, MissingRecodesAndCodesAsValuesCountAsRecordByRecord) {
  // A missing group counts by the value it kept; K's special codes count as values.
  vor::installConfig(std::make_shared<MnAsValuesConfig>());
  const Run batched = bothWays(kGroups + "TABLE gk FREQUENCY OF PERSON.G BY HOUSEHOLD.K\n");
  vor::releaseConfig();
  EXPECT_GT(batched.batched, 0);
  EXPECT_GT(std::stod(batched.cells.at("gk").at("2|8")), 0);
  EXPECT_EQ(batched.cells.at("gk").at("$tot$|$mv$"), "0");
}

TEST_F(BatchTally, WeightedFilteredAndMeasureTablesRunInBatchesAndExpressionDefinesRecordByRecord) {
  struct Case {
    const char* what;
    std::string program;
    bool batches;
  };
  const std::string plain = "TABLE a FREQUENCY OF PERSON.A BY PERSON.B\n";
  for (const Case& c : {Case{"weighted by a constant", plain + "TABLE w FREQUENCY OF PERSON.B WEIGHT 2.5\n", true},
                        Case{"weighted by a column", plain + "TABLE w FREQUENCY OF PERSON.B WEIGHT PERSON.W\n", true},
                        Case{"filtered", plain + "TABLE f FREQUENCY OF PERSON.B FILTER PERSON.A > 40\n", true},
                        Case{"a define", "DEFINE PERSON.X AS PERSON.A / 2\n" + plain +
                                             "TABLE x FREQUENCY OF PERSON.X\n", false},
                        Case{"an average", plain + "TABLE m AVERAGE OF PERSON.C BY PERSON.B\n", true},
                        Case{"a median of integers alone", "TABLE m MEDIAN OF PERSON.C BY PERSON.B\n", true},
                        Case{"a median of reals alone", "TABLE m MEDIAN OF PERSON.R BY PERSON.B\n", true},
                        Case{"a median filtered", "TABLE m MEDIAN OF PERSON.C BY PERSON.B FILTER PERSON.A > 40\n",
                             true}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bothWays(c.program).batched > 0, c.batches);
  }
}

TEST_F(BatchTally, AChildLoopRunsInBatchesPerParentRecord) {
  EXPECT_GT(bothWays("TABLE s FREQUENCY OF HOUSEHOLD.S\n"
                     "TABLE ab FREQUENCY OF PERSON.A BY PERSON.B\n"
                     "TABLE c FREQUENCY OF PERSON.C\n")
                .batched,
            0);
}

TEST_F(BatchTally, RecodesAndVariablesOfEnclosingEntitiesCountAsRecordByRecord) {
  struct Case {
    const char* what;
    std::string program;
    bool batches;
  };
  for (const Case& c : {
           Case{"ranges by a text code, an integer code with specials and by both around a column",
                kGroups + "TABLE gt FREQUENCY OF PERSON.G BY HOUSEHOLD.T\n"
                          "TABLE kg FREQUENCY OF HOUSEHOLD.K BY PERSON.G\n"
                          "TABLE gtb FREQUENCY OF PERSON.G BY HOUSEHOLD.T BY PERSON.B\n"
                          "TABLE gkt FREQUENCY OF PERSON.G BY HOUSEHOLD.K BY HOUSEHOLD.T\n",
                true},
           Case{"unlisted values passing through, far values and open ranges",
                "DEFINE PERSON.H AS RECODE OF PERSON.C (LOWEST:-2 -> 7) (1 -> 500) (2:7 -> 3) (2000:HIGHEST -> 8)\n"
                "TABLE h FREQUENCY OF PERSON.H BY HOUSEHOLD.T\n",
                true},
           Case{"ELSE", "DEFINE PERSON.E AS RECODE OF PERSON.B (1:2 -> 1) ELSE 0\nTABLE e FREQUENCY OF PERSON.E BY HOUSEHOLD.S\n",
                true},
           Case{"DEFAULT",
                "DEFINE PERSON.D AS RECODE OF PERSON.A (1:9 -> 1) DEFAULT 4\nTABLE d FREQUENCY OF PERSON.D BY HOUSEHOLD.T\n",
                true},
           Case{"two recodes beside their own columns",
                kGroups + "DEFINE PERSON.E AS RECODE OF PERSON.B (1:2 -> 1) ELSE 0\n"
                          "TABLE gae FREQUENCY OF PERSON.G BY PERSON.A BY PERSON.E\n",
                true},
           Case{"only enclosing variables", "TABLE sk FREQUENCY OF HOUSEHOLD.S BY HOUSEHOLD.K\nTABLE a FREQUENCY OF PERSON.A\n",
                true},
           Case{"a recode of a boolean column",
                "DEFINE PERSON.X AS RECODE OF PERSON.F (1 -> 5)\nTABLE x FREQUENCY OF PERSON.X BY HOUSEHOLD.T\n", false},
           Case{"a text code first", "TABLE ta FREQUENCY OF HOUSEHOLD.T BY PERSON.A\n", true},
           Case{"a parent's count computed in the loop",
                "DEFINE HOUSEHOLD.N AS COUNT PERSON\nTABLE an FREQUENCY OF PERSON.A BY HOUSEHOLD.N\n", false},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bothWays(c.program).batched > 0, c.batches);
  }
}

TEST_F(BatchTally, LoopsOfEnclosingEntitiesRunWithTheirChildren) {
  std::int64_t persons = 0;
  for (int h = 0; h < kHouseholds; ++h) persons += (h * 7) % 9;
  struct Case {
    const char* what;
    std::string program;
  };
  for (const Case& c : {
           Case{"an integer code with specials and values outside the slots, crossed with a column",
                "TABLE ak FREQUENCY OF PERSON.A BY HOUSEHOLD.K\nTABLE kc FREQUENCY OF HOUSEHOLD.K BY PERSON.C\n"},
           Case{"a recode by two enclosing columns",
                kGroups + "TABLE gks FREQUENCY OF PERSON.G BY HOUSEHOLD.K BY HOUSEHOLD.S\n"},
           Case{"an enclosing column read but not tallied",
                "TABLE sb FREQUENCY OF HOUSEHOLD.S BY PERSON.B\nTABLE f FREQUENCY OF PERSON.F\n"},
       }) {
    SCOPED_TRACE(c.what);
    // The households (some without persons) went through the batch path with their persons, all
    // but the few whose records report progress.
    EXPECT_GT(bothWays(c.program).batched, (kHouseholds + persons) * 99 / 100);
  }
}

// Filters and folded tables read the enclosing columns per record when their loop runs from the
// loops above it: weights, measures and comparisons of a household's variables, specials included;
// medians too, weighted by a household's variable or not.
TEST_F(BatchTally, FilteredAndFoldedTablesUnderEnclosingLoopsRunWithTheirChildren) {
  std::int64_t persons = 0;
  for (int h = 0; h < kHouseholds; ++h) persons += (h * 7) % 9;
  const std::string keyed = "TABLE ak FREQUENCY OF PERSON.A BY HOUSEHOLD.K\n";
  for (const std::string& program : std::vector<std::string>{
           keyed + "TABLE f FREQUENCY OF PERSON.B FILTER PERSON.A > 40 AND HOUSEHOLD.S > 2\n",
           keyed + "TABLE w FREQUENCY OF PERSON.B WEIGHT HOUSEHOLD.K\n",
           keyed + "TABLE r AVERAGE OF PERSON.R BY HOUSEHOLD.K\n",
           // A key and a weight of one variable, a sum weighted by another, a filter on the first.
           "TABLE ks FREQUENCY OF HOUSEHOLD.K BY PERSON.B WEIGHT HOUSEHOLD.K\n"
           "TABLE rs SUM OF PERSON.R BY HOUSEHOLD.S WEIGHT HOUSEHOLD.K FILTER HOUSEHOLD.K < 9 OR PERSON.F = 1\n"
           "TABLE mx MAXIMUM OF HOUSEHOLD.S BY PERSON.B WEIGHT PERSON.W\n",
           // Medians alone, keyed by the household's variables or weighted by one.
           "TABLE ma MEDIAN OF PERSON.A BY HOUSEHOLD.K\nTABLE mr MEDIAN OF PERSON.R BY HOUSEHOLD.S BY PERSON.F\n",
           // A median of an integer column counts its values in the batch, one of reals keeps them,
           // weighed by the household.
           keyed + "TABLE m MEDIAN OF PERSON.A BY PERSON.B WEIGHT HOUSEHOLD.S\n",
           keyed + "TABLE m MEDIAN OF PERSON.R BY PERSON.B WEIGHT HOUSEHOLD.S\n",
       }) {
    SCOPED_TRACE(program);
    EXPECT_GT(bothWays(program).batched, (kHouseholds + persons) * 99 / 100);
  }
  // A text key of the household keeps the loop a household at a time.
  const std::int64_t batched = bothWays("TABLE w FREQUENCY OF PERSON.B BY HOUSEHOLD.T WEIGHT HOUSEHOLD.K\n").batched;
  EXPECT_GT(batched, 0);
  EXPECT_LE(batched, persons);
}

TEST_F(BatchTally, RecodeKeysAreTheDefinesOwn) {
  const Run batched = bothWays(kGroups + "TABLE gt FREQUENCY OF PERSON.G BY HOUSEHOLD.T\n"
                                         "DEFINE PERSON.H AS RECODE OF PERSON.C (1 -> 500) (2:7 -> 3)\n"
                                         "TABLE h FREQUENCY OF PERSON.H\n");
  const auto& gt = batched.cells.at("gt");
  EXPECT_GT(std::stod(gt.at("1|N")), 0);
  EXPECT_GT(std::stod(gt.at("3|")), 0);
  EXPECT_GT(std::stod(gt.at("$mv$|EW")), 0);
  EXPECT_EQ(gt.count("98|N"), 0u);
  const auto& h = batched.cells.at("h");
  EXPECT_GT(std::stod(h.at("500")), 0);
  EXPECT_GT(std::stod(h.at("3000000000000")), 0);
  EXPECT_GT(std::stod(h.at("-3")), 0);
  EXPECT_EQ(h.count("1"), 0u);
  EXPECT_EQ(h.count("4"), 0u);
  EXPECT_GT(std::stod(h.at("$mv$")), 0);
}

TEST_F(BatchTally, CountsOfChildRecordsRunInBatchesUnlessWeightedByAVariable) {
  struct Case {
    const char* what;
    std::string program;
    bool batches;
  };
  const std::string table = "TABLE n FREQUENCY OF HOUSEHOLD.N\n";
  for (const Case& c :
       {Case{"a plain count", "DEFINE HOUSEHOLD.N AS COUNT PERSON\n" + table, true},
        Case{"a count weighted by a constant", "DEFINE HOUSEHOLD.N AS COUNT PERSON WEIGHT 2.5\n" + table, true},
        Case{"a count beside a table of the children",
             "DEFINE HOUSEHOLD.N AS COUNT PERSON\n" + table + "TABLE ab FREQUENCY OF PERSON.A BY PERSON.B\n", true},
        Case{"a count weighted by a column", "DEFINE HOUSEHOLD.N AS COUNT PERSON WEIGHT PERSON.W\n" + table, false},
        Case{"a filtered count", "DEFINE HOUSEHOLD.N AS COUNT PERSON FILTER PERSON.A > 40\n" + table, false}}) {
    SCOPED_TRACE(c.what);
    const Run batched = bothWays(c.program);
    EXPECT_EQ(batched.batched > 0, c.batches);
    EXPECT_GT(batched.cells.at("n").size(), 2u);
  }
}

// A count of a household's persons with nothing to read of them is the difference of the persons'
// record pointers: the households' loop runs in batches with it as a column, households without
// persons and the last one included, on one thread and in ranges on many. A count that reads the
// persons, or a loop that reads them beside it, runs the persons' loop per household as before.
TEST_F(BatchTally, CountsOfChildRecordsComeFromTheRecordPointers) {
  std::int64_t persons = 0;
  for (int h = 0; h < kHouseholds; ++h) persons += (h * 7) % 9;
  struct Case {
    const char* what;
    std::string program;
    bool pointers;
  };
  const std::string count = "DEFINE HOUSEHOLD.N AS COUNT PERSON\n";
  for (const Case& c : {
           Case{"a frequency", count + "TABLE n FREQUENCY OF HOUSEHOLD.N\n", true},
           Case{"an average and a frequency by household variables, and the households' own size",
                count + "TABLE a AVERAGE OF HOUSEHOLD.N BY HOUSEHOLD.K\nTABLE f FREQUENCY OF HOUSEHOLD.N BY HOUSEHOLD.S\n"
                        "TABLE m MEDIAN OF HOUSEHOLD.N BY HOUSEHOLD.K\n",
                true},
           Case{"a recode",
                count + "DEFINE HOUSEHOLD.G AS RECODE OF HOUSEHOLD.N (0 -> 0) (1:3 -> 1) (4:HIGHEST -> 2)\n"
                        "TABLE g FREQUENCY OF HOUSEHOLD.G BY HOUSEHOLD.K\n",
                true},
           Case{"a filtered table and a whole weight",
                "DEFINE HOUSEHOLD.N AS COUNT PERSON WEIGHT 2\n"
                "TABLE n FREQUENCY OF HOUSEHOLD.N FILTER HOUSEHOLD.K < 9 WEIGHT HOUSEHOLD.S\n",
                true},
           Case{"a weight of a fraction", "DEFINE HOUSEHOLD.N AS COUNT PERSON WEIGHT 2.5\nTABLE n FREQUENCY OF HOUSEHOLD.N\n",
                false},
           Case{"a filter on the persons",
                "DEFINE HOUSEHOLD.N AS COUNT PERSON FILTER PERSON.A > 40\nTABLE n FREQUENCY OF HOUSEHOLD.N\n", false},
           Case{"a table of the persons beside it",
                count + "TABLE n FREQUENCY OF HOUSEHOLD.N\nTABLE a FREQUENCY OF PERSON.A\n", false},
       }) {
    SCOPED_TRACE(c.what);
    const Run batched = bothWays(c.program);
    // Through the pointers the batch runs every household with its persons; else the persons only.
    EXPECT_EQ(batched.batched > persons + kHouseholds / 2, c.pointers) << batched.batched;
  }
  const std::string program = count + "TABLE n FREQUENCY OF HOUSEHOLD.N\nTABLE k FREQUENCY OF HOUSEHOLD.K BY HOUSEHOLD.N\n";
  const Run single = run(program, false);
  for (const std::int64_t range : {4099, 16384}) {
    vor::setBatchRange(range);
    for (const int threads : {1, 16}) {
      SCOPED_TRACE(fmt::format("range {}, {} threads", range, threads));
      vor::installConfig(std::make_shared<ThreadsConfig>(threads));
      vor::stopWorkerPool();
      const std::int64_t before = vor::rangedRecords();
      const Run ranged = run(program, true);
      // Plain counts go in ranges on workers only: one thread counts them on the batch path.
      EXPECT_EQ(vor::rangedRecords() - before > kHouseholds / 2, threads > 1);
      EXPECT_EQ(ranged.cells, single.cells);
      EXPECT_EQ(ranged.columns, single.columns);
    }
  }
  vor::releaseConfig();
  vor::stopWorkerPool();
}

TEST_F(BatchTally, SumsOfChildRecordsRunInBatchesUnlessWeightedByAVariable) {
  struct Case {
    const char* what;
    std::string program;
    bool batches;
  };
  // Each household's sum is a key of its own, so every sum is compared, not only their total.
  const std::string table = "TABLE x FREQUENCY OF HOUSEHOLD.X\n";
  for (const Case& c :
       {Case{"values outside the slots, huge and negative, with special codes",
             "DEFINE HOUSEHOLD.X AS SUM OF PERSON.C\n" + table, true},
        Case{"a sum weighted by a constant", "DEFINE HOUSEHOLD.X AS SUM OF PERSON.B WEIGHT 2.5\n" + table, true},
        Case{"two sums and a count beside a table of the children",
             "DEFINE HOUSEHOLD.X AS SUM OF PERSON.A\nDEFINE HOUSEHOLD.Y AS SUM OF PERSON.B\n"
             "DEFINE HOUSEHOLD.N AS COUNT PERSON\n" + table +
                 "TABLE yn FREQUENCY OF HOUSEHOLD.Y BY HOUSEHOLD.N\nTABLE ab FREQUENCY OF PERSON.A BY PERSON.B\n",
             true},
        Case{"a sum weighted by a column", "DEFINE HOUSEHOLD.X AS SUM OF PERSON.A WEIGHT PERSON.W\n" + table, false},
        Case{"a filtered sum", "DEFINE HOUSEHOLD.X AS SUM OF PERSON.C FILTER PERSON.A > 40\n" + table, false}}) {
    SCOPED_TRACE(c.what);
    const Run batched = bothWays(c.program);
    EXPECT_EQ(batched.batched > 0, c.batches);
    EXPECT_GT(batched.cells.at("x").size(), 20u);
  }
}

// A SUM of a household's persons' values (weighed by nothing or a constant) is a column of the
// households' loop: each household's sum added person by person as the block adds it, special codes
// skipped, households without persons summing to 0, its tables folded in record order, so that
// even sums of reals (R) are the same to the last bit; with workers, parts of households are summed
// on them. A loop that reads the persons beside it runs their loop per household as before.
TEST_F(BatchTally, SumsOfChildRecordsComeFromTheirColumnPerParentRecord) {
  std::int64_t persons = 0;
  for (int h = 0; h < kHouseholds; ++h) persons += (h * 7) % 9;
  struct Case {
    const char* what;
    std::string program;
    bool pointers;
  };
  const std::string reals = "DEFINE HOUSEHOLD.X AS SUM OF PERSON.R\n";
  const std::string averages = "TABLE a AVERAGE OF HOUSEHOLD.X BY HOUSEHOLD.K\nTABLE s SUM OF HOUSEHOLD.X BY HOUSEHOLD.S\n";
  const Case cases[] = {
      {"reals with special codes, averaged and summed", reals + averages, true},
      {"an integer column with specials and huge values, weighted by a constant",
       "DEFINE HOUSEHOLD.X AS SUM OF PERSON.C WEIGHT 2.5\n" + averages +
           "TABLE m MAXIMUM OF HOUSEHOLD.X BY HOUSEHOLD.S\n",
       true},
      {"maxima alone, which go in ranges with workers", reals + "TABLE m MAXIMUM OF HOUSEHOLD.X BY HOUSEHOLD.K\n", true},
      {"a sum that no table reads, beside counts whose workers read their columns",
       reals + "TABLE k FREQUENCY OF HOUSEHOLD.K BY HOUSEHOLD.S\n", true},
      {"a table of the persons beside it", reals + averages + "TABLE b FREQUENCY OF PERSON.A\n", false},
      {"a sum weighted by a column", "DEFINE HOUSEHOLD.X AS SUM OF PERSON.R WEIGHT PERSON.W\n" + averages, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Run batched = bothWays(c.program);
    EXPECT_EQ(batched.batched > persons + kHouseholds / 2, c.pointers) << batched.batched;
    EXPECT_GT(batched.cells.begin()->second.size(), 2u);
  }
  // Parts of 4,099 households, many per worker and each worker's last one short, and of the
  // default size; on 1, 3 and 16 threads.
  for (const Case& c : cases) {
    if (!c.pointers) continue;
    const Run single = run(c.program, false);
    for (const std::int64_t range : {4099, 0}) {
      vor::setBatchRange(range);
      for (const int threads : {1, 3, 16}) {
        SCOPED_TRACE(fmt::format("{}: range {}, {} threads", c.what, range, threads));
        vor::installConfig(std::make_shared<ThreadsConfig>(threads));
        vor::stopWorkerPool();
        const Run parted = run(c.program, true);
        EXPECT_EQ(parted.cells, single.cells);
        EXPECT_EQ(parted.columns, single.columns);
      }
    }
  }
  vor::releaseConfig();
  vor::stopWorkerPool();
}

TEST_F(BatchTally, IntegerArithmeticDefinesRunInBatches) {
  struct Case {
    const char* what;
    std::string program;
    bool batches;
  };
  for (const Case& c : {
           // K: missing and not applicable codes skip the computation, 5000 and -2 leave the slots.
           Case{"columns of the loop, guarded", "DEFINE HOUSEHOLD.X AS HOUSEHOLD.K * 10 + HOUSEHOLD.S\n"
                                                "TABLE x FREQUENCY OF HOUSEHOLD.X\n",
                true},
           Case{"an enclosing variable, subtraction and negation",
                "DEFINE PERSON.Y AS -(PERSON.A - HOUSEHOLD.K * 2)\nTABLE yb FREQUENCY OF PERSON.Y BY PERSON.B\n", true},
           Case{"operands read in place: an enclosing variable, a column, a constant on the left",
                "DEFINE PERSON.Y AS PERSON.A - HOUSEHOLD.K + (100 - PERSON.C) * 2\nTABLE y FREQUENCY OF PERSON.Y\n",
                true},
           Case{"results beyond 64 bits are missing",
                "DEFINE PERSON.Z AS PERSON.C * PERSON.C * PERSON.C * PERSON.C\nTABLE z FREQUENCY OF PERSON.Z\n", true},
           // Computed in whole numbers while every value stays within those a real holds exactly: the
           // odd results past 2^53 (of either sign) are the reals' rounded ones.
           Case{"sums past the whole numbers of a real",
                "DEFINE PERSON.Y AS PERSON.A * 100001 + 9007199254000001\nTABLE y FREQUENCY OF PERSON.Y\n", true},
           Case{"differences past the whole numbers of a real",
                "DEFINE PERSON.Y AS -9007199254000001 - PERSON.A * PERSON.B * 50001\nTABLE y FREQUENCY OF PERSON.Y\n",
                true},
           Case{"a boolean column and two defines in one loop",
                "DEFINE PERSON.U AS PERSON.F + PERSON.B\nDEFINE PERSON.V AS PERSON.U * 3\n"
                "TABLE uv FREQUENCY OF PERSON.U BY PERSON.V\n",
                false},
           Case{"a parent's count computed in the loop",
                "DEFINE HOUSEHOLD.N AS COUNT PERSON\nDEFINE PERSON.Y AS PERSON.A + HOUSEHOLD.N\n"
                "TABLE y FREQUENCY OF PERSON.Y\n",
                false},
           Case{"a division", "DEFINE PERSON.Y AS PERSON.A / 3\nTABLE y FREQUENCY OF PERSON.Y\n", false},
           Case{"a real constant", "DEFINE PERSON.Y AS PERSON.A * 1.5\nTABLE y FREQUENCY OF PERSON.Y\n", false},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bothWays(c.program).batched > 0, c.batches);
  }
  // Missing results count by their code when the configuration says so.
  vor::installConfig(std::make_shared<MnAsValuesConfig>());
  const Run batched =
      bothWays("DEFINE HOUSEHOLD.X AS HOUSEHOLD.K * 10 + HOUSEHOLD.S\nTABLE x FREQUENCY OF HOUSEHOLD.X\n");
  vor::releaseConfig();
  EXPECT_GT(batched.batched, 0);
  EXPECT_GT(std::stod(batched.cells.at("x").at("-1")), 0);
  EXPECT_GT(std::stod(batched.cells.at("x").at("50004")), 0);
}

class CellLimitConfig : public TVorConfigImpl {
 public:
  std::int64_t tab_max_cells() override { return 3000; }
};

// A table passing the configuration's cell limit stops the run with the error naming it, in the
// same way both ways; the table is emptied then, and a smaller table keeps the counts it reached.
// The expression defines of a flat loop of plain counts are computed by the ranges' workers from
// the columns they read, each record on its own (skipped and overflowing records missing with the
// define's code): the same cells, with the missing results as values too, and the same define after
// the loop, on any number of threads and ranges of any size. One reading an enclosing variable
// stays on the batch path.
TEST_F(BatchTally, ExpressionAndRecodeDefinesInRangesMatchRecordByRecord) {
  class Config : public ThreadsConfig {
   public:
    Config(int threads, bool mnAsValues) : ThreadsConfig(threads), mnAsValues_(mnAsValues) {}
    bool tab_mn_as_values() override { return mnAsValues_; }

   private:
    bool mnAsValues_;
  };
  // largest: the largest range the loop goes in on workers, when checked (the households' 70,000
  // hold one range of the default size, the persons' 280,000 four); asValues: also when the missing
  // and not-applicable states count by their values (a recode's workers do not know the value that
  // a record without one of its own keeps at a range's start).
  struct Case {
    const char* what;
    std::string program;
    std::optional<std::int64_t> largest;
    bool asValues = true;
  };
  const std::int64_t households = 4099;
  const std::int64_t persons = 65536;
  const Case cases[] = {
      {"guarded columns with codes and values outside the slots",
       "DEFINE HOUSEHOLD.X AS HOUSEHOLD.K * 10 + HOUSEHOLD.S\nTABLE x FREQUENCY OF HOUSEHOLD.X\n", households},
      {"operands in place, a constant on the left, results beyond 64 bits, two defines",
       "DEFINE PERSON.Y AS PERSON.A - (100 - PERSON.C) * 2\nDEFINE PERSON.Z AS PERSON.C * PERSON.C * PERSON.C * "
       "PERSON.C\nTABLE yz FREQUENCY OF PERSON.Y BY PERSON.Z\nTABLE zb FREQUENCY OF PERSON.Z BY PERSON.B\n",
       std::nullopt},
      {"a boolean column", "DEFINE PERSON.U AS PERSON.F + PERSON.B\nTABLE u FREQUENCY OF PERSON.U BY PERSON.B\n",
       std::nullopt},
      {"an enclosing variable", "DEFINE PERSON.Y AS -(PERSON.A - HOUSEHOLD.K * 2)\nTABLE y FREQUENCY OF PERSON.Y\n",
       std::nullopt},
      // Recodes, their records without a value of their own (A missing, not applicable or in no
      // range) missing: alone, by the household's integer code with specials (its persons run from
      // the households' loop, their workers reading both), and by a text code (a loop per household).
      {"a recode alone", kGroups + "TABLE g FREQUENCY OF PERSON.G\n", persons, false},
      {"a recode by an enclosing integer code", kGroups + "TABLE kg FREQUENCY OF HOUSEHOLD.K BY PERSON.G\n", persons,
       false},
      {"a recode by an enclosing text code", kGroups + "TABLE gt FREQUENCY OF PERSON.G BY HOUSEHOLD.T\n", 0},
      // Values outside the keys' slots passing through, and a recode of one value beside its own
      // column (the last person's values are missing, and each define keeps the last one before).
      {"far values passing through and a rare value",
       "DEFINE PERSON.H AS RECODE OF PERSON.C (LOWEST:-2 -> 7) (1 -> 500) (2:7 -> 3) (2000:HIGHEST -> 8)\n"
       "DEFINE PERSON.Z AS RECODE OF PERSON.A (0 -> 1)\n"
       "TABLE h FREQUENCY OF PERSON.H BY HOUSEHOLD.S\nTABLE za FREQUENCY OF PERSON.Z BY PERSON.A\n",
       persons, false},
  };
  for (const bool mnAsValues : {false, true}) {
    for (const Case& c : cases) {
      vor::installConfig(std::make_shared<Config>(1, mnAsValues));
      vor::stopWorkerPool();
      const Run single = run(c.program, false);
      for (const std::int64_t range : {4099, 0}) {
        vor::setBatchRange(range);
        for (const int threads : {1, 3, 16}) {
          SCOPED_TRACE(fmt::format("{}: range {}, {} threads{}", c.what, range, threads, mnAsValues ? ", as values" : ""));
          vor::installConfig(std::make_shared<Config>(threads, mnAsValues));
          vor::stopWorkerPool();
          const std::int64_t before = vor::rangedRecords();
          const Run ranged = run(c.program, true);
          EXPECT_EQ(ranged.cells, single.cells);
          EXPECT_EQ(ranged.columns, single.columns);
          // Plain counts go in ranges on workers only.
          if (c.largest) {
            EXPECT_EQ(vor::rangedRecords() > before,
                      threads > 1 && (range > 0 ? range : persons) <= *c.largest && (c.asValues || !mnAsValues));
          }
        }
      }
    }
  }
  vor::releaseConfig();
  vor::stopWorkerPool();
}

TEST_F(BatchTally, ATablePastTheCellLimitStopsTheRunBothWays) {
  vor::init_error_table();
  vor::installConfig(std::make_shared<CellLimitConfig>());
  std::map<bool, std::string> errors;
  for (const bool batches : {false, true}) {
    SCOPED_TRACE(batches ? "batches" : "record by record");
    vor::setBatchTally(batches);
    auto dictionary = vor::readDictionary(path_, nullptr, true);
    // A has some 100 values; C by A some 100,000 cells.
    vortest::AssembledProgram assembled(dictionary.get(),
                                        "TABLE a FREQUENCY OF PERSON.A\nTABLE ca FREQUENCY OF PERSON.C BY PERSON.A\n");
    TVorStatProcess machine(dictionary.get(), nullptr);
    machine.mainEntity = assembled.assembler.programRunEntity();
    machine.outputs = &assembled.compiler.outputs();
    try {
      machine.run(assembled.assembler.code, assembled.compiler.symbolTable().get());
    } catch (vor::exception& e) {
      errors[batches] = e.what();
      EXPECT_EQ(e.error_code(), 140);
    }
    for (TVorOutput* output : assembled.compiler.outputs()) {
      auto* tree = dynamic_cast<TVorOutputInternal*>(output)->distribution();
      if (output->name() == "ca") EXPECT_TRUE(tree->categories().empty());
      else EXPECT_FALSE(tree->categories().empty());
    }
  }
  vor::releaseConfig();
  EXPECT_EQ(errors[false], "the table [ca] passes the limit of 3000 cells of the configuration");
  EXPECT_EQ(errors[true], errors[false]);
}

TEST_F(BatchTally, ProgressReportsAndACancelMatchRecordByRecord) {
  const std::string plain = kGroups + "TABLE ab FREQUENCY OF PERSON.A BY PERSON.B\nTABLE c FREQUENCY OF PERSON.C\n" +
                            "TABLE gt FREQUENCY OF PERSON.G BY HOUSEHOLD.T\n";
  // The households' loop run with the persons' reports and stops as well.
  const std::string nested = "TABLE ak FREQUENCY OF PERSON.A BY HOUSEHOLD.K\nTABLE c FREQUENCY OF PERSON.C\n";
  // The households' loop counting their persons from the record pointers reports as reading them.
  const std::string counted = "DEFINE HOUSEHOLD.N AS COUNT PERSON\nTABLE c FREQUENCY OF HOUSEHOLD.N\n";
  // A sum of reals of the persons, on one thread and with workers summing parts of households ahead
  // and reading ahead the pages of the households the machine runs at the reports.
  const std::string summed = "DEFINE HOUSEHOLD.X AS SUM OF PERSON.R\nTABLE a AVERAGE OF HOUSEHOLD.X BY HOUSEHOLD.K\n"
                             "TABLE c FREQUENCY OF HOUSEHOLD.K\n";
  const std::pair<std::string, int> programs[] = {{plain, 1}, {nested, 1}, {counted, 1}, {summed, 1}, {summed, 16}};
  for (const auto& [program, threads] : programs) {
    SCOPED_TRACE(fmt::format("{}{} threads", program, threads));
    vor::installConfig(std::make_shared<ThreadsConfig>(threads));
    vor::stopWorkerPool();
    const auto never = [](int) { return false; };
    const Run single = run(program, false, never);
    const Run batched = run(program, true, never);
    EXPECT_GT(batched.batched, 0);
    EXPECT_EQ(single.percents, batched.percents);
    EXPECT_GE(batched.percents.size(), 90u);

    // Cancelled at the 37th report: the same records are counted.
    int calls = 0;
    const auto cancelLate = [&calls](int) { return ++calls == 37; };
    const Run singleCancel = run(program, false, cancelLate);
    calls = 0;
    const Run batchedCancel = run(program, true, cancelLate);
    EXPECT_TRUE(singleCancel.cancelled);
    EXPECT_TRUE(batchedCancel.cancelled);
    EXPECT_EQ(singleCancel.percents, batchedCancel.percents);
    EXPECT_EQ(singleCancel.cells, batchedCancel.cells);
    EXPECT_EQ(singleCancel.columns, batchedCancel.columns);
    EXPECT_GT(std::stod(batchedCancel.cells.at("c").at("$tot$")), 0);
    EXPECT_LT(std::stod(batchedCancel.cells.at("c").at("$tot$")), std::stod(single.cells.at("c").at("$tot$")));
    EXPECT_EQ(single.cells, batched.cells);
  }
  vor::releaseConfig();
  vor::stopWorkerPool();
}

// Plain-count tables of the persons' loop tallied in ranges whose workers read the columns
// themselves, each with its own cursor: ranges within one decode buffer, across buffers and data
// pages, and one larger than a buffer; on one thread and on many; with the progress reports
// that cut the steps short inside a range, and cancelled at a report. Every cell, every report
// and where each column stands are those of the record-by-record run.
TEST_F(BatchTally, RangesReadByTheirWorkersMatchRecordByRecord) {
  const std::string program = "TABLE ab FREQUENCY OF PERSON.A BY PERSON.B\nTABLE c FREQUENCY OF PERSON.C\n"
                              "TABLE fa FREQUENCY OF PERSON.F BY PERSON.A\n";
  const auto never = [](int) { return false; };
  int calls = 0;
  const auto cancelLate = [&calls](int) { return ++calls == 37; };
  const Run single = run(program, false);
  const Run reported = run(program, false, never);
  const Run cancelled = run(program, false, cancelLate);
  ASSERT_TRUE(cancelled.cancelled);
  std::int64_t persons = 0;
  for (int h = 0; h < kHouseholds; ++h) persons += (h * 7) % 9;
  // Ranges of 4,099 records (all 16 threads), 65,536 (four ranges: two threads of the 16) and
  // 135,000 (two ranges: the program's thread alone, as on one thread).
  for (const std::int64_t range : {4099, 65536, 135000}) {
    vor::setBatchRange(range);
    for (const int threads : {1, 16}) {
      SCOPED_TRACE(fmt::format("range {}, {} threads", range, threads));
      vor::installConfig(std::make_shared<ThreadsConfig>(threads));
      vor::stopWorkerPool();
      // Plain counts go in ranges on workers only, for a loop of two ranges a thread at least:
      // one thread counts them on the batch path.
      const bool workers = threads > 1 && persons >= 2 * vor::kSharesPerThread * range;
      std::int64_t before = vor::rangedRecords();
      const Run whole = run(program, true);
      EXPECT_EQ(vor::rangedRecords() - before > 270000, workers);
      EXPECT_EQ(whole.cells, single.cells);
      EXPECT_EQ(whole.columns, single.columns);
      before = vor::rangedRecords();
      const Run steps = run(program, true, never);
      EXPECT_EQ(vor::rangedRecords() - before > 0, workers);
      EXPECT_EQ(steps.cells, reported.cells);
      EXPECT_EQ(steps.percents, reported.percents);
      EXPECT_EQ(steps.columns, reported.columns);
      calls = 0;
      const Run stopped = run(program, true, cancelLate);
      EXPECT_TRUE(stopped.cancelled);
      EXPECT_EQ(stopped.cells, cancelled.cells);
      EXPECT_EQ(stopped.percents, cancelled.percents);
      EXPECT_EQ(stopped.columns, cancelled.columns);
    }
  }
  vor::releaseConfig();
  vor::stopWorkerPool();
}

// Folded tables in ranges, the persons' loop run from the households' (their variables keys and
// weights per record): each range folds its records into partial counters, which are then added
// to the tables in range order. Ranges of one record and more give the same tables on one
// thread and on many, with the progress reports that cut the steps and a cancel at a report, and
// exactly the record-by-record cells wherever the sums are of whole numbers (counts, whole
// weights, integer values, minima and maxima); the sums of reals may differ from those in their
// last bits only (a partial sum adds the range's values apart, and the record that the machine
// runs itself at a progress report goes to its counters before the last ranges' partial sums).
TEST_F(BatchTally, FoldedTablesInRangesMatchOnAnyNumberOfThreads) {
  const std::string program =
      "TABLE ab FREQUENCY OF PERSON.A BY PERSON.B\n"
      "TABLE ravg AVERAGE OF PERSON.R BY PERSON.B\n"
      "TABLE rsum SUM OF PERSON.R BY HOUSEHOLD.K WEIGHT HOUSEHOLD.S FILTER PERSON.A >= 18\n"
      "TABLE rmin MINIMUM OF PERSON.R BY HOUSEHOLD.S BY PERSON.F\n"
      "TABLE cmax MAXIMUM OF PERSON.C BY PERSON.B BY HOUSEHOLD.K\n"
      "TABLE w FREQUENCY OF PERSON.B WEIGHT PERSON.W\n"
      "TABLE csum SUM OF PERSON.C BY PERSON.C FILTER PERSON.F = 1\n"
      "TABLE aavg AVERAGE OF PERSON.A BY HOUSEHOLD.S WEIGHT PERSON.W\n";
  const auto real = [](const std::string& table, const std::string&) { return table == "ravg" || table == "rsum"; };
  const auto never = [](int) { return false; };
  int calls = 0;
  const auto cancelLate = [&calls](int) { return ++calls == 37; };
  const Run single = run(program, false);
  const Run reported = run(program, false, never);
  const Run cancelled = run(program, false, cancelLate);
  ASSERT_TRUE(cancelled.cancelled);
  for (const std::int64_t range : {1, 4099, 65536}) {
    vor::setBatchRange(range);
    std::optional<Run> first[3];
    for (const int threads : {1, 2, 16}) {
      SCOPED_TRACE(fmt::format("range {}, {} threads", range, threads));
      vor::installConfig(std::make_shared<ThreadsConfig>(threads));
      vor::stopWorkerPool();
      const std::int64_t before = vor::rangedRecords();
      const Run whole = run(program, true);
      // The loop's one run goes into ranges from its third range on.
      EXPECT_GT(vor::rangedRecords() - before, 140000);
      const Run steps = run(program, true, never);
      calls = 0;
      const Run stopped = run(program, true, cancelLate);
      EXPECT_TRUE(stopped.cancelled);
      EXPECT_EQ(steps.percents, reported.percents);
      EXPECT_EQ(stopped.percents, cancelled.percents);
      EXPECT_EQ(whole.columns, single.columns);
      EXPECT_EQ(stopped.columns, cancelled.columns);
      expectNear(whole.cells, single.cells, real);
      expectNear(steps.cells, reported.cells, real);
      expectNear(stopped.cells, cancelled.cells, real);
      // The same cells, to the last bit, at any number of threads.
      const Run* runs[] = {&whole, &steps, &stopped};
      for (int k = 0; k < 3; ++k) {
        if (!first[k]) first[k] = *runs[k];
        EXPECT_EQ(runs[k]->cells, first[k]->cells) << k;
      }
    }
  }
  vor::releaseConfig();
  vor::stopWorkerPool();
}

// Weighted counts and the sum, average, minimum, maximum and median of a variable fold each
// record into its cells as the counters' own add does, to the last bit of each sum.
TEST_F(BatchTally, WeightedAndMeasureTablesMatchRecordByRecord) {
  struct Case {
    const char* what;
    std::string program;
  };
  for (const Case& c : {
           Case{"weights of a column, of an enclosing variable with specials and of a column with specials",
                "TABLE w FREQUENCY OF PERSON.B WEIGHT PERSON.W\n"
                "TABLE k FREQUENCY OF PERSON.A BY PERSON.B WEIGHT HOUSEHOLD.K\n"
                "TABLE a FREQUENCY OF PERSON.F WEIGHT PERSON.A\n"},
           Case{"measures of a real column by a column, by a text code first and by both",
                "TABLE tavg AVERAGE OF PERSON.R BY PERSON.B\n"
                "TABLE tsum SUM OF PERSON.R BY HOUSEHOLD.T\n"
                "TABLE tmin MINIMUM OF PERSON.R BY HOUSEHOLD.T BY PERSON.F\n"
                "TABLE tmax MAXIMUM OF PERSON.R BY PERSON.B BY HOUSEHOLD.K\n"},
           Case{"measures of integer columns with specials, by keys outside the slots and by a recode",
                kGroups + "TABLE tavg AVERAGE OF PERSON.A BY PERSON.C\n"
                          "TABLE tsum SUM OF PERSON.C BY PERSON.G\n"
                          "TABLE tmin MINIMUM OF PERSON.C BY PERSON.G BY HOUSEHOLD.S\n"},
           Case{"weighted measures",
                "TABLE tsum SUM OF PERSON.R BY HOUSEHOLD.T WEIGHT HOUSEHOLD.S\n"
                "TABLE tavg AVERAGE OF PERSON.R BY PERSON.B WEIGHT PERSON.W\n"
                "TABLE tmax MAXIMUM OF PERSON.R BY PERSON.F WEIGHT HOUSEHOLD.K\n"},
           Case{"medians, their values kept a batch at a time, beside an average",
                "TABLE m MEDIAN OF PERSON.A BY PERSON.B\n"
                "TABLE r MEDIAN OF PERSON.R BY HOUSEHOLD.T WEIGHT HOUSEHOLD.S\n"
                "TABLE tavg AVERAGE OF PERSON.R BY HOUSEHOLD.T\n"},
       }) {
    SCOPED_TRACE(c.what);
    const Run batched = bothWays(c.program);
    EXPECT_GT(batched.batched, 0);
  }
}

// Medians of integer-coded columns count each cell's values in the batch, weighted or not, and
// give the medians of the counters' own add to the bit.
TEST_F(BatchTally, MediansOfIntegerColumnsCountTheirValuesAsRecordByRecord) {
  struct Case {
    const char* what;
    std::string program;
  };
  for (const Case& c : {
           Case{"values with missing and not-applicable codes, by a column and by a text code",
                "TABLE ma MEDIAN OF PERSON.A BY PERSON.B\nTABLE mt MEDIAN OF PERSON.A BY HOUSEHOLD.T\n"},
           Case{"values leaving a small range now and then, some far out, and specials",
                "TABLE mc MEDIAN OF PERSON.C BY PERSON.F\nTABLE mcb MEDIAN OF PERSON.C BY PERSON.B BY HOUSEHOLD.S\n"},
           Case{"a recode's groups as keys", kGroups + "TABLE mg MEDIAN OF PERSON.A BY PERSON.G BY PERSON.F\n"},
           Case{"weights of a column, halves of a constant, and of an enclosing variable with specials, "
                "negatives and one far out",
                "TABLE mw MEDIAN OF PERSON.A BY PERSON.B WEIGHT PERSON.W\n"
                "TABLE mh MEDIAN OF PERSON.B BY HOUSEHOLD.S WEIGHT 0.5\n"
                "TABLE mk MEDIAN OF PERSON.C BY PERSON.F WEIGHT HOUSEHOLD.K\n"},
           Case{"a filter leaving some cells empty, and a weight and a tally",
                "TABLE mf MEDIAN OF PERSON.A BY PERSON.B BY HOUSEHOLD.S FILTER PERSON.C > 1000\n"
                "TABLE mt MEDIAN OF PERSON.A BY HOUSEHOLD.S WEIGHT PERSON.W TALLY PERSON.B\n"},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(bothWays(c.program).batched, 0);
  }
}

// A statistics list over a real variable keeps its values in its tree's one level, which takes the
// batch's values itself: missing, not applicable and their counts, weights of a column or of the
// household (ties of different weights), a filter, and the loop run from the households'.
TEST_F(BatchTally, StatisticsListsOfARealVariableTakeTheirBatchesAsRecordByRecord) {
  for (const std::string& program : std::vector<std::string>{
           "TABLE g GINI OF PERSON.R\nTABLE q QUANTILE OF PERSON.R\nTABLE s STATS OF PERSON.R\n",
           "TABLE s STATS OF PERSON.R WEIGHT PERSON.W\nTABLE q QUANTILE OF PERSON.Q WEIGHT HOUSEHOLD.S\n",
           "TABLE g GINI OF PERSON.R FILTER PERSON.A > 40\nTABLE s STATS OF PERSON.Q WEIGHT 2.5 FILTER PERSON.F = 1\n",
           "TABLE rk AVERAGE OF PERSON.R BY HOUSEHOLD.K\nTABLE s STATS OF PERSON.R WEIGHT HOUSEHOLD.K\n",
       }) {
    SCOPED_TRACE(program);
    const Run batched = bothWays(program);
    EXPECT_GT(batched.batched, 0);
  }
  // The counts themselves, not only agreement: R is missing in one record of 41 and not
  // applicable in one of 53, and the rest are counted.
  const Run batched = bothWays("TABLE s STATS OF PERSON.R\n");
  EXPECT_GT(std::stod(batched.cells.at("s").at("Count|value")), 0);
}

// Counters whose records weigh whole numbers (the statistics tables' own, a whole constant or a
// variable's whole values) take each combination of keys of a batch at once; keys outside the
// slots still reach theirs record by record. A fraction sums record by record.
TEST_F(BatchTally, WholeWeightsCountEachCombinationOfKeysAtOnce) {
  struct Case {
    const char* what;
    std::string program;
  };
  for (const Case& c : {
           Case{"the statistics tables of integer columns, with specials and keys outside the slots",
                "TABLE q QUANTILE OF PERSON.A 7\nTABLE g GINI OF PERSON.C\nTABLE s STATS OF PERSON.C\n"},
           Case{"whole and fractional constant weights by two and three keys, one filtered",
                "TABLE w3 FREQUENCY OF PERSON.C BY PERSON.B WEIGHT 3\n"
                "TABLE wf FREQUENCY OF PERSON.A BY PERSON.F BY HOUSEHOLD.K WEIGHT 2 FILTER PERSON.B < 4\n"
                "TABLE wh FREQUENCY OF PERSON.A BY PERSON.B WEIGHT 0.1\n"},
           // C's huge values send their batches record by record, the others' go at once onto
           // the same sums; R's sevenths always go record by record.
           Case{"whole weights of columns, some too large, and fractional ones",
                "TABLE wc FREQUENCY OF PERSON.B BY PERSON.F WEIGHT PERSON.C\n"
                "TABLE wr FREQUENCY OF PERSON.B BY PERSON.F WEIGHT PERSON.R\n"
                "TABLE wk FREQUENCY OF PERSON.A WEIGHT HOUSEHOLD.K\n"},
           // Whole weights coming onto sums that hold tenths add up record by record.
           Case{"whole weights after fractional ones", "TABLE wv FREQUENCY OF PERSON.B BY PERSON.F WEIGHT PERSON.Q\n"},
       }) {
    SCOPED_TRACE(c.what);
    const Run batched = bothWays(c.program);
    EXPECT_GT(batched.batched, 0);
  }
  // The classes themselves: seven rows that share out every valid age.
  const Run batched = bothWays("TABLE q QUANTILE OF PERSON.A 7\n");
  const auto& q = batched.cells.at("q");
  double cases = 0;
  for (int j = 1; j <= 7; ++j) cases += std::stod(q.at(std::to_string(j) + "|cases"));
  EXPECT_EQ(q.count("8|cases"), 0u);
  EXPECT_GT(cases, 200000);
  EXPECT_EQ(cases, std::stod(q.at("$tot$")));
}

// An area list takes each household's row and resets its tables: the counters a batch found
// before are gone, and the next household's batches find them anew.
TEST_F(BatchTally, TablesOfAnAreaListStartAfreshForEachArea) {
  const std::string program =
      "TABLE tb FREQUENCY OF PERSON.B\n"
      "TABLE tr AVERAGE OF PERSON.R BY PERSON.F\n"
      "TABLE ts SUM OF PERSON.R BY HOUSEHOLD.T\n"
      "TABLE al AREALIST OF HOUSEHOLD, HOUSEHOLD.S, tb, tr, ts\n";
  const Run batched = bothWays(program);
  EXPECT_GT(batched.batched, 0);
  // In ranges, which never reach across an area's row (households of six persons or more go in
  // ranges of three): the same on one thread and on many, the counts as record by record.
  const auto real = [](const std::string&, const std::string& key) { return key.find("|r_") != std::string::npos; };
  std::optional<Cells> first[2];
  for (const std::int64_t range : {1, 3}) {
    vor::setBatchRange(range);
    for (const int threads : {1, 16}) {
      SCOPED_TRACE(fmt::format("range {}, {} threads", range, threads));
      vor::installConfig(std::make_shared<ThreadsConfig>(threads));
      vor::stopWorkerPool();
      const std::int64_t before = vor::rangedRecords();
      const Run ranged = run(program, true);
      EXPECT_GT(vor::rangedRecords(), before);
      expectNear(ranged.cells, batched.cells, real);
      std::optional<Cells>& same = first[range == 1 ? 0 : 1];
      if (!same) same = ranged.cells;
      EXPECT_EQ(ranged.cells, *same);
    }
  }
  vor::releaseConfig();
  vor::stopWorkerPool();
}

TEST_F(BatchTally, MeasuresSkipMissingValuesAndWeighInvalidWeightsAsZero) {
  const Run batched = bothWays(
      "TABLE tsum SUM OF PERSON.R BY PERSON.F\n"
      "TABLE k FREQUENCY OF PERSON.F WEIGHT HOUSEHOLD.K\n"
      "TABLE every FREQUENCY OF PERSON.F\n");
  EXPECT_GT(batched.batched, 0);
  // R's specials enter no sum: the total is finite and the missing rows hold no cells of R.
  EXPECT_TRUE(std::isfinite(std::stod(batched.cells.at("tsum").at("$tot$"))));
  // K's codes 8 and 9 weigh nothing, 5000 and 3 count at their value, -2 subtracts.
  const double weighted = std::stod(batched.cells.at("k").at("$tot$"));
  const double persons = std::stod(batched.cells.at("every").at("$tot$"));
  EXPECT_GT(weighted, persons);
}

// A table's filter runs over the batch: comparisons joined by AND, OR and NOT over columns of
// the loop and variables of enclosing entities, an invalid input failing the record; any other
// filter keeps its loop record by record.
TEST_F(BatchTally, FiltersRunOverTheBatchAsRecordByRecord) {
  struct Case {
    const char* what;
    std::string program;
    bool batches;
  };
  for (const Case& c : {
           Case{"comparisons of integer columns with specials",
                "TABLE a FREQUENCY OF PERSON.A FILTER PERSON.A >= 18\n"
                "TABLE b FREQUENCY OF PERSON.B BY PERSON.F FILTER PERSON.A > 40 AND PERSON.B < 3\n"
                "TABLE c FREQUENCY OF PERSON.B FILTER PERSON.A < 10 OR PERSON.C >= 1000\n"
                "TABLE d FREQUENCY OF PERSON.B FILTER NOT (PERSON.A == 5) AND PERSON.F != 0\n",
                true},
           Case{"one integer column compared with a number, on either side, its codes read as they lie",
                "TABLE lt FREQUENCY OF PERSON.B FILTER PERSON.A < 18\n"
                "TABLE le FREQUENCY OF PERSON.B BY PERSON.F FILTER PERSON.A <= 40\n"
                "TABLE gt AVERAGE OF PERSON.R BY PERSON.B FILTER PERSON.A > 17.5\n"
                "TABLE eq FREQUENCY OF PERSON.F FILTER PERSON.A = 5\n"
                "TABLE ne SUM OF PERSON.A BY PERSON.B FILTER PERSON.A != 5\n"
                "TABLE left FREQUENCY OF PERSON.B FILTER 40 > PERSON.A\n"
                "TABLE negative FREQUENCY OF PERSON.B FILTER PERSON.C >= -1\n",
                true},
           Case{"an enclosing variable, a real column and a measure under a filter",
                "TABLE s FREQUENCY OF PERSON.B BY HOUSEHOLD.T FILTER HOUSEHOLD.S > 3 AND HOUSEHOLD.K <= 5\n"
                "TABLE r AVERAGE OF PERSON.R BY PERSON.B FILTER PERSON.R <= 20.5 OR PERSON.A = 7\n",
                true},
           Case{"a run filter joined to a table's own",
                "RUNDEF adults FILTER PERSON.A >= 18\n"
                "TABLE b FREQUENCY OF PERSON.B FILTER PERSON.F = 1\n"
                "TABLE m SUM OF PERSON.R BY PERSON.B\n",
                true},
           Case{"a text comparison", "TABLE t FREQUENCY OF PERSON.B FILTER HOUSEHOLD.T = \"N\"\n", false},
           Case{"a test of missing values", "TABLE m FREQUENCY OF PERSON.B FILTER MISSING(PERSON.A)\n", false},
           Case{"arithmetic", "TABLE x FREQUENCY OF PERSON.B FILTER PERSON.A + 1 > 3\n", false},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bothWays(c.program).batched > 0, c.batches);
  }
  // The keys themselves: no record whose A is missing or not applicable passes A >= 18.
  const Run batched = bothWays("TABLE a FREQUENCY OF PERSON.A FILTER PERSON.A >= 18\n");
  EXPECT_EQ(batched.cells.at("a").at("$mv$"), "0");
  EXPECT_EQ(batched.cells.at("a").at("$na$"), "0");
  EXPECT_EQ(batched.cells.at("a").count("17"), 0u);
  EXPECT_GT(std::stod(batched.cells.at("a").at("18")), 0);
}

TEST_F(BatchTally, ARunOnASelectionPlacesItsColumnsAsRecordByRecord) {
  const std::string file = dir_->path("households.json");
  std::ofstream(file) << R"({"label": "Some households", "selections": [{"entity": "HOUSEHOLD", "codes": )"
                         R"(["000003", "000004", "000009", "000500", "000501", "069998"]}]})";
  const Run batched = bothWays("RUNDEF part SELECTION \"" + file + "\"\n" +
                               "TABLE ab FREQUENCY OF PERSON.A BY PERSON.B\n"
                               "TABLE f FREQUENCY OF PERSON.F\n"
                               "TABLE r AVERAGE OF PERSON.R BY HOUSEHOLD.T\n");
  EXPECT_GT(batched.batched, 0);
  // Households 3, 4, 9, 500, 501 and 69998 have 3, 1, 0, 8, 6 and 8 persons.
  EXPECT_EQ(batched.cells.at("f").at("$tot$"), "26");
}

}  // namespace
