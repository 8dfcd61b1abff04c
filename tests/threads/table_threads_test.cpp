// A program's tables tallied in ranges of records on the engine's workers give, with 1, 2, 3 and 16
// threads and ranges of any size, the cells the machine gives record by record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "census_run.h"
#include "collecting_listener.h"
#include "cspro_census.h"
#include "foundation/pass_threads.h"
#include "scratch_dir.h"
#include "vm/batch_keys.h"
#include "vm/batch_tally.h"
#include "threads_config.h"
#include "vbfx_fixture.h"
#include "vorengine/config.h"
#include "vorengine/creation_info.h"
#include "vorengine/database_creation.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/variant.h"

namespace {

using vortest::ThreadsConfig;

// Three provinces, the second of one household; households of 0 to 9 persons (3,001 persons in
// all, a prime, so that every range size leaves a short last range), every other one without any;
// rooms blank (not applicable) in a few; ages with blanks, negative values, values past the keys'
// dense range and a few far beyond.
constexpr int kPersons = 3001;

std::vector<vortest::CensusHousehold> households() {
  std::vector<vortest::CensusHousehold> result;
  int persons = 0;
  for (int h = 0; persons < kPersons; ++h) {
    const std::string province = h == 301 ? "02" : h <= 300 ? "01" : "03";
    // Every thirteenth household's rooms blank (not applicable).
    const std::string rooms = h % 13 == 5 ? "  " : fmt::format("{:2}", h % 8);
    vortest::CensusHousehold household{province, fmt::format("{:03}", h % 1000), rooms, "   1.0", {}};
    const int size = std::min((h * 5) % 10, kPersons - persons);
    for (int p = 0; p < size; ++p, ++persons) {
      std::string age = fmt::format("{:3}", (h * 3 + p * 11) % 100);
      if ((h + p) % 23 == 0) age = "   ";
      if ((h + p) % 37 == 0) age = " -4";
      if ((h + p) % 41 == 0) age = fmt::format("{:3}", 100 + h % 3);
      if ((h + p) % 43 == 0) age = fmt::format("{:3}", 900 + h % 90);
      household.persons.push_back({fmt::format("{:02}", p + 1), (h + p) % 3 ? "1" : "2", age, "N"});
    }
    result.push_back(household);
  }
  return result;
}

using vortest::Cells;

class TableThreads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new ScratchDir;
    database_ = vortest::writeCensusDatabase(*scratch_, households());
  }
  static void TearDownTestSuite() {
    delete scratch_;
    scratch_ = nullptr;
  }
  void TearDown() override {
    vor::setBatchRange(0);
    vor::setBatchTally(true);
    vor::destroy();
  }

  static Cells run(const std::string& program, int threads) { return vortest::runCells(database_, program, threads); }

  static ScratchDir* scratch_;
  static std::string database_;
};

ScratchDir* TableThreads::scratch_ = nullptr;
std::string TableThreads::database_;

TEST_F(TableThreads, RangesOnAnyNumberOfThreadsGiveTheCellsOfTheRecordByRecordRun) {
  // Each program, and the largest of the ranges below that it runs in: a loop over all persons
  // (3,001) holds two ranges of 1,000; one run from its enclosing loops (the persons of a
  // province's households, or of an area list's area) goes into ranges once it has run two, which
  // none of its runs reaches with 1,000, unless it folds tables or its workers read every column
  // (then from the first record of a run when the run before held a sixteenth of a range). Plain
  // counts go in ranges on workers only (one thread counts them on the batch path, to the same
  // cells), and only for a loop of two ranges a thread at least: the persons' loops hold four
  // ranges of 750 (two threads), three of 751 and of 1,000 (the program's thread alone, as on one
  // thread); folded tables go in ranges on one thread too.
  struct Program {
    const char* text;
    std::int64_t largest;
    bool folded = false;
  };
  const Program programs[] = {
      {"TABLE a FREQUENCY OF PERSON.AGE\n", 1000},
      {"TABLE b FREQUENCY OF PERSON.SEX BY PERSON.AGE\nTABLE c FREQUENCY OF PERSON.AGE BY PERSON.SEX\n", 1000},
      {"TABLE d FREQUENCY OF PERSON.SEX BY PROVINCE.PROV\nTABLE e FREQUENCY OF HOUSEHOLD.ROOMS BY PERSON.SEX\n", 1000},
      // Counts by the parent's column alone, their ranges' workers finding each person's household
      // by the record pointers (a range's first person in the middle of a household, households
      // without persons between two of a range): plain, weighed by a whole constant, a median's.
      {"TABLE pa FREQUENCY OF PERSON.AGE BY HOUSEHOLD.ROOMS\nTABLE pw FREQUENCY OF PERSON.SEX BY HOUSEHOLD.ROOMS WEIGHT 3\n"
       "TABLE pm MEDIAN OF PERSON.AGE BY HOUSEHOLD.ROOMS\n",
       1000},
      // Counts weighed by the parent's integer column (0 and blank rooms among them), times a whole
      // tally, read the same way; beside a plain count. Folded, they go in ranges on one thread too.
      {"TABLE ga FREQUENCY OF PERSON.SEX BY PERSON.AGE WEIGHT HOUSEHOLD.ROOMS\n"
       "TABLE gb FREQUENCY OF PERSON.AGE WEIGHT HOUSEHOLD.ROOMS TALLY 3\n"
       "TABLE gc FREQUENCY OF PERSON.SEX BY HOUSEHOLD.ROOMS\n",
       1 << 30, true},
      // Counts filtered over the loop's columns (blank and far ages among them), their filters
      // evaluated by the workers over their ranges (on one thread the batch path takes them); and a
      // filtered count beside a weighted one, which the program's thread then folds.
      {"TABLE fa FREQUENCY OF PERSON.SEX BY HOUSEHOLD.ROOMS FILTER PERSON.AGE >= 18\n"
       "TABLE fb FREQUENCY OF PERSON.AGE BY HOUSEHOLD.ROOMS FILTER PERSON.AGE > 40 AND PERSON.SEX = 1\n"
       "TABLE fc FREQUENCY OF PERSON.AGE FILTER PERSON.AGE < 30 OR PERSON.AGE > 60\n",
       1 << 30},
      {"TABLE fd FREQUENCY OF PERSON.SEX FILTER PERSON.AGE >= 18\nTABLE fe FREQUENCY OF PERSON.AGE WEIGHT HOUSEHOLD.ROOMS\n",
       1 << 30, true},
      // The same in a flat loop, whose workers read the filters' columns as well as the keys', past
      // the records the machine reads itself between two steps: a filter comparing a column's codes
      // (blank ages take the guard's answer) and one over two columns.
      {"TABLE ff FREQUENCY OF PERSON.SEX FILTER PERSON.AGE >= 18\n"
       "TABLE fg FREQUENCY OF PERSON.AGE BY PERSON.SEX FILTER PERSON.AGE < 30 OR PERSON.SEX = 2\n",
       1000},
      {"TABLE f FREQUENCY OF PERSON.AGE\nTABLE g FREQUENCY OF PERSON.SEX\n"
       "TABLE h AREALIST OF PROVINCE, PROVINCE.PROVNAME, g\n",
       1000},
      // The households' loop of each province, its persons counted from their record pointers by
      // each range's own reader.
      {"DEFINE HOUSEHOLD.N AS COUNT PERSON\nTABLE n FREQUENCY OF HOUSEHOLD.N BY HOUSEHOLD.ROOMS\n", 7},
      // A SUM of each household's persons (households without any, ages not applicable) is a
      // column of the households' loop, its parts of households summed on the workers, its
      // averages folded in record order.
      {"DEFINE HOUSEHOLD.I AS SUM OF PERSON.AGE\nTABLE t AVERAGE OF HOUSEHOLD.I BY HOUSEHOLD.ROOMS\n"
       "TABLE u MAXIMUM OF HOUSEHOLD.I BY PROVINCE.PROV\n",
       0},
      // Reals (each age a tenth): a household's sum comes out the same only as the same additions in
      // the same order. The progress steps (about 36 records) end inside households and on
      // households without persons, whose pages are read ahead for the machine on the workers.
      {"DEFINE HOUSEHOLD.W AS SUM OF PERSON.AGE WEIGHT 0.1\nTABLE w AVERAGE OF HOUSEHOLD.W BY HOUSEHOLD.ROOMS\n"
       "TABLE x SUM OF HOUSEHOLD.W BY PROVINCE.PROV\n",
       0},
      // Expression defines computed by the workers of plain counts from the columns they read,
      // records whose age is blank (not applicable) skipped: each record on its own.
      {"DEFINE PERSON.K AS PERSON.SEX * 10 - 3\nTABLE k FREQUENCY OF PERSON.K BY PERSON.AGE\n", 1000},
      // Recodes computed by the workers of plain counts from the ages they read, blank, negative and
      // far ages without a group: alone, and by a province's text code and the household's rooms.
      {"DEFINE PERSON.G AS RECODE OF PERSON.AGE (0:14 -> 1) (15:64 -> 2) (65:99 -> 3)\nTABLE g FREQUENCY OF PERSON.G\n",
       1000},
      {"DEFINE PERSON.G AS RECODE OF PERSON.AGE (0:14 -> 1) (15:64 -> 2) (65:99 -> 3)\n"
       "TABLE gp FREQUENCY OF PERSON.G BY PROVINCE.PROV\nTABLE gr FREQUENCY OF PERSON.G BY HOUSEHOLD.ROOMS\n",
       1000},
      {"DEFINE PERSON.L AS PERSON.AGE * 2 + PERSON.SEX\nTABLE l FREQUENCY OF PERSON.L\n", 1000},
      // An operand that a table keys on as well, and one that only the expression reads.
      {"DEFINE PERSON.M AS PERSON.AGE * 3 - PERSON.SEX\nTABLE m FREQUENCY OF PERSON.M BY PERSON.SEX\n", 1000},
      // Folded tables (ages are whole numbers: their sums are exact in any grouping) go in ranges
      // from the first record of a run from the enclosing loops, a weight and a filter read for
      // each record, an area list's area starting its tables afresh.
      {"TABLE i AVERAGE OF PERSON.AGE BY PROVINCE.PROV\n"
       "TABLE j SUM OF PERSON.AGE BY PERSON.SEX FILTER PERSON.AGE >= 18\n"
       "TABLE k MINIMUM OF PERSON.AGE BY HOUSEHOLD.ROOMS WEIGHT HOUSEHOLD.ROOMS\n"
       "TABLE l MAXIMUM OF PERSON.AGE BY PROVINCE.PROV BY PERSON.SEX\n"
       "TABLE m FREQUENCY OF PERSON.SEX BY PROVINCE.PROV WEIGHT HOUSEHOLD.ROOMS\n"
       "TABLE n FREQUENCY OF PERSON.AGE BY PROVINCE.PROV\n",
       1 << 30, true},
      // Tables folding the same records the same way (an average and a sum of one variable by the
      // same keys, fixed or per record) share their ranges' counters; a filter, another operation,
      // other keys or a weight keep theirs.
      {"TABLE ta AVERAGE OF PERSON.AGE BY PROVINCE.PROV\nTABLE tb SUM OF PERSON.AGE BY PROVINCE.PROV\n"
       "TABLE tc SUM OF PERSON.AGE BY PROVINCE.PROV FILTER PERSON.AGE >= 18\n"
       "TABLE td MINIMUM OF PERSON.AGE BY PROVINCE.PROV\nTABLE te SUM OF PERSON.AGE BY PERSON.SEX\n"
       "TABLE tf AVERAGE OF PERSON.AGE BY PERSON.SEX\nTABLE tg SUM OF PERSON.AGE BY PERSON.SEX WEIGHT HOUSEHOLD.ROOMS\n",
       1 << 30, true},
      // Minima and maxima come out the same in any grouping: on one thread the batch path takes them.
      {"TABLE r MINIMUM OF PERSON.AGE BY PERSON.SEX\nTABLE s MAXIMUM OF PERSON.SEX BY PERSON.AGE\n", 1000},
      {"TABLE o AVERAGE OF PERSON.AGE BY PERSON.SEX\nTABLE p SUM OF PERSON.AGE BY PERSON.SEX WEIGHT HOUSEHOLD.ROOMS\n"
       "TABLE q AREALIST OF PROVINCE, PROVINCE.PROVNAME, o, p\n",
       1 << 30, true},
      // Unweighted medians of an integer column count each combination of keys and value as plain
      // counts do (blank, negative and far ages among them, a range ending inside a cell's run), in
      // a flat loop, from the enclosing loops and beside a folded average.
      {"TABLE t MEDIAN OF PERSON.AGE BY PERSON.SEX\nTABLE u MEDIAN OF PERSON.SEX BY PERSON.AGE\n", 1000},
      {"TABLE v MEDIAN OF PERSON.AGE BY PROVINCE.PROV\n"
       "TABLE w MEDIAN OF PERSON.AGE BY HOUSEHOLD.ROOMS BY PERSON.SEX\n",
       1000},
      {"TABLE x MEDIAN OF PERSON.AGE BY PERSON.SEX\nTABLE y AVERAGE OF PERSON.AGE BY PERSON.SEX\n", 1000, true},
      // Counts weighed by a whole constant (a QUANTILE's own, a WEIGHT of 3) count each combination
      // of keys as plain counts do, their counters taking the count and the weight at once.
      {"TABLE qa QUANTILE OF PERSON.AGE 5\nTABLE qw FREQUENCY OF PERSON.SEX BY PERSON.AGE WEIGHT 3\n", 1000},
      {"TABLE z MEDIAN OF PERSON.AGE BY PERSON.SEX\nTABLE za AREALIST OF PROVINCE, PROVINCE.PROVNAME, z\n", 1000},
      // Weighted medians of integer columns whose weights are whole (the household's rooms, 0 among
      // them) go in ranges on workers, from the first record of a run from the enclosing loops, one
      // filtered; the far ages lie too far from a range's first for its sums, and the range keeps
      // its records from the first of them on. A real weight keeps the batch path.
      {"TABLE mw MEDIAN OF PERSON.AGE BY PROVINCE.PROV WEIGHT HOUSEHOLD.ROOMS\n"
       "TABLE mf MEDIAN OF PERSON.AGE BY PERSON.SEX WEIGHT HOUSEHOLD.ROOMS FILTER PERSON.AGE >= 18\n",
       1 << 30},
      // A whole constant weight, and a weight times a tally.
      {"TABLE mc MEDIAN OF PERSON.AGE BY PROVINCE.PROV WEIGHT 2\n"
       "TABLE md MEDIAN OF PERSON.AGE BY PERSON.SEX WEIGHT HOUSEHOLD.ROOMS TALLY PERSON.SEX\n",
       1 << 30},
      {"TABLE ms MEDIAN OF PERSON.AGE BY PERSON.SEX WEIGHT HOUSEHOLD.ROOMS\n"
       "TABLE mt AREALIST OF PROVINCE, PROVINCE.PROVNAME, ms\n",
       1 << 30},
      {"TABLE mr MEDIAN OF PERSON.AGE BY PERSON.SEX WEIGHT HOUSEHOLD.FACTOR\n", 0},
  };
  for (const auto& [program, largest, folded] : programs) {
    vor::setBatchTally(false);
    const Cells expected = run(program, 1);
    vor::setBatchTally(true);
    ASSERT_FALSE(expected.empty()) << program;
    // One record per range and three (many ranges a step, shared among workers), seven (the last
    // range of each step short), ranges spanning several steps (375: eight of the persons' loop,
    // four threads of 16; 750: four, two threads; 751 and 1000: three, the last one short, the
    // program's thread), the default (65,536, more records than any loop of this census runs in
    // ranges) and none (-1).
    for (const std::int64_t range : {1, 3, 7, 375, 750, 751, 1000, 0, -1}) {
      vor::setBatchRange(range);
      for (const int threads : {1, 2, 3, 16}) {
        const std::int64_t before = vor::rangedRecords();
        EXPECT_EQ(run(program, threads), expected) << program << "range " << range << ", " << threads << " threads";
        const bool workers = threads > 1 && kPersons >= 2 * vor::kSharesPerThread * range;
        const bool ranged = range > 0 && range <= largest && (workers || folded);
        EXPECT_EQ(vor::rangedRecords() > before, ranged) << program << "range " << range << ", " << threads << " threads";
      }
    }
  }
}

// Runs one after another on one dictionary keep its entities' readers and record pointers (the
// workers' cursors sharing the kept readers): at 3 and 16 threads every run gives the cells of a
// run on a dictionary of its own.
TEST_F(TableThreads, RunsAfterOneAnotherOnOneDictionaryGiveTheCellsOfAFreshOne) {
  const char* programs[] = {
      "DEFINE HOUSEHOLD.I AS SUM OF PERSON.AGE\nTABLE t AVERAGE OF HOUSEHOLD.I BY HOUSEHOLD.ROOMS\n",
      "DEFINE HOUSEHOLD.N AS COUNT PERSON\nTABLE n FREQUENCY OF HOUSEHOLD.N BY HOUSEHOLD.ROOMS\n",
      "DEFINE PERSON.L AS PERSON.AGE * 2 + PERSON.SEX\nTABLE l FREQUENCY OF PERSON.L\n",
      "TABLE i AVERAGE OF PERSON.AGE BY PROVINCE.PROV\nTABLE m MEDIAN OF PERSON.AGE BY PERSON.SEX\n",
  };
  for (const std::int64_t range : {7, 0}) {
    vor::setBatchRange(range);
    for (const int threads : {3, 16}) {
      std::vector<Cells> expected;
      for (const char* program : programs) expected.push_back(run(program, threads));
      auto dictionary = vor::readDictionary(database_, nullptr, true);
      for (int round = 0; round < 3; ++round) {
        for (std::size_t p = 0; p < std::size(programs); ++p) {
          EXPECT_EQ(vortest::runCellsOn(dictionary, programs[p]), expected[p])
              << programs[p] << "range " << range << ", " << threads << " threads, round " << round;
        }
      }
    }
  }
}

// The columns a program opens at its start open on the workers too: columns that their entity's
// file lacks fail the run as on one thread, naming the first of them whatever opened beside it,
// and every column opened is closed again, so that the next run on the dictionary gives its cells.
TEST_F(TableThreads, AColumnMissingFromItsFileFailsTheRunAsOnOneThread) {
  ScratchDir scratch;
  vortest::CensusFixture fixture(scratch.path(), "Gone", false);
  using V = vor::vor_variant;
  vortest::FixtureRecord province;
  province.values = {{"PROV", V(std::string("11"))}, {"PNAME", V(std::string("P"))}, {"PAREA", V(1.5)}};
  std::vector<vortest::FixtureRecord> households;
  for (int h = 0; h < 40; ++h) {
    vortest::FixtureRecord household;
    household.values = {{"HHNO", V(std::to_string(h % 10))}, {"ROOMS", V(std::int64_t{1 + h % 9})},
                        {"OWNER", V(std::int64_t{h % 3 == 0})}, {"WALLS", V(std::string("adobe"))},
                        {"FLOORS", V(std::int64_t{1})}, {"household@sdc", V(1.0)},
                        {"household@cmpcode", V(fmt::format("11{:05}", h))}};
    std::vector<vortest::FixtureRecord> persons;
    for (int k = 0; k < h % 4; ++k) {
      vortest::FixtureRecord person;
      person.values = {{"PNUM", V(fmt::format("{:02}", k + 1))}, {"AGE", V(std::int64_t{(h * 13 + k) % 100})},
                       {"INCOME", V(2.5)}, {"NAME", V(std::string("N"))},
                       {"WORKER", V(std::int64_t{k % 2 == 0})}, {"person@sdc", V(1.0)}};
      persons.push_back(std::move(person));
    }
    household.children = {{"PERSON", std::move(persons)}};
    households.push_back(std::move(household));
  }
  province.children = {{"HOUSEHOLD", std::move(households)}};
  fixture.root.children = {{"PROVINCE", {province}}};
  vor::init(std::make_shared<ThreadsConfig>(1));
  const std::string database = fixture.writeDatabase();
  // Variables the dictionary has and the persons' file does not.
  for (const char* name : {"GONE", "LOST"}) {
    vortest::fixtureVariable(*fixture.dictionary, fixture.dictionary->findEntity("PERSON"), name, "integer");
  }
  vor::createVxdbFile(fixture.dictionary);
  vor::destroy();
  const std::string failing =
      "TABLE t FREQUENCY OF PERSON.AGE BY PERSON.GONE BY PERSON.WORKER\nTABLE u FREQUENCY OF PERSON.LOST\n";
  const std::string good = "TABLE f FREQUENCY OF PERSON.WORKER BY PERSON.AGE\n";
  const Cells expected = vortest::runCells(database, good, 1);
  ASSERT_FALSE(expected.empty());
  std::string single;
  for (const int threads : {1, 16}) {
    vor::destroy();
    vor::init(std::make_shared<ThreadsConfig>(threads));
    auto dictionary = vor::readDictionary(database, nullptr, true);
    std::string error;
    try {
      vortest::runCellsOn(dictionary, failing);
    } catch (const std::exception& e) {
      error = e.what();
    }
    EXPECT_THAT(error, ::testing::HasSubstr("invalid column name [")) << threads << " threads";
    if (threads == 1) single = error;
    else EXPECT_EQ(error, single);
    EXPECT_EQ(vortest::runCellsOn(dictionary, good), expected) << threads << " threads";
  }
}

// Loops run from their enclosing loops decode their levels' columns on the program's thread, the
// pages after each column's own read ahead on the workers: a census whose persons' incomes (reals,
// quarters, so that their sums are exact in any grouping) fill three data pages, the households'
// rooms and owners one. Plain counts, folded tables (a filter among them) and an area list's areas,
// whose run's ends fall inside the pages read ahead, give the cells of the record-by-record run
// at 1, 2, 3 and 16 threads, with ranges across the pages and the default ones: among them incomes
// weighed by a household's column and weighing the ages, a column that a filter or a key reads as
// well as a counter, in ranges that start inside a page and hold the records on both sides of a
// progress step (whose records the machine runs itself). So do medians of the incomes, whose ranges
// keep their values (alone, or with a household's weight) and hand them to each counter their keys
// reach, the totals' among them, an area list's areas starting afresh, and a Gini of the incomes,
// which keeps its values out of ranges, the pages read ahead all the same.
TEST_F(TableThreads, LoopsFromEnclosingLoopsReadingPagesAheadGiveTheCellsOfTheRecordByRecordRun) {
  ScratchDir scratch;
  vortest::CensusFixture fixture(scratch.path(), "Pages", false);
  using V = vor::vor_variant;
  std::vector<vortest::FixtureRecord> provinces;
  std::int64_t serial = 0;
  for (int p = 0; p < 3; ++p) {
    vortest::FixtureRecord province;
    province.values = {{"PROV", V(fmt::format("{:02}", 11 + p))}, {"PNAME", V(fmt::format("P{}", p))}, {"PAREA", V(1.5)}};
    std::vector<vortest::FixtureRecord> households;
    for (int h = 0; h < 30000; ++h) {
      vortest::FixtureRecord household;
      household.values = {{"HHNO", V(std::to_string(h % 10))},
                          {"ROOMS", V(std::int64_t{1 + (h * 7 + p) % 9})},
                          {"OWNER", V(std::int64_t{h % 3 == 0})},
                          {"WALLS", V(std::string("adobe"))},
                          {"FLOORS", V(std::int64_t{1})},
                          {"household@sdc", V(1.0)},
                          {"household@cmpcode", V(fmt::format("{}{:05}", 11 + p, h))}};
      std::vector<vortest::FixtureRecord> persons;
      for (int k = 0; k < (h * 5 + p) % 7; ++k, ++serial) {
        vortest::FixtureRecord person;
        person.values = {{"PNUM", V(fmt::format("{:02}", k + 1))},
                         {"AGE", V(std::int64_t{(serial * 13) % 100})},
                         {"INCOME", V(static_cast<double>((serial * 7919) % 400000) * 0.25)},
                         {"NAME", V(std::string("N"))},
                         {"WORKER", V(std::int64_t{serial % 4 == 0})},
                         {"person@sdc", V(1.0)}};
        if (serial % 97 == 0) person.states["INCOME"] = VAR_STATE_MISSING;
        persons.push_back(std::move(person));
      }
      household.children = {{"PERSON", std::move(persons)}};
      households.push_back(std::move(household));
    }
    province.children = {{"HOUSEHOLD", std::move(households)}};
    provinces.push_back(std::move(province));
  }
  fixture.root.children = {{"PROVINCE", std::move(provinces)}};
  ASSERT_GT(serial, 2 * 131072);
  vor::init(std::make_shared<ThreadsConfig>(1));
  const std::string database = fixture.writeDatabase();
  vor::destroy();
  const char* programs[] = {
      "TABLE f FREQUENCY OF PERSON.WORKER BY HOUSEHOLD.ROOMS\n",
      "TABLE s SUM OF PERSON.INCOME BY PROVINCE.PROV\nTABLE a AVERAGE OF PERSON.INCOME BY HOUSEHOLD.ROOMS\n"
      "TABLE m MAXIMUM OF PERSON.INCOME BY HOUSEHOLD.OWNER\nTABLE g FREQUENCY OF PERSON.AGE BY HOUSEHOLD.OWNER\n"
      "TABLE k SUM OF PERSON.INCOME BY PERSON.WORKER FILTER PERSON.AGE >= 18\n",
      "TABLE v AVERAGE OF PERSON.INCOME BY PERSON.WORKER\nTABLE l AREALIST OF PROVINCE, PROVINCE.PNAME, v\n",
      "TABLE w SUM OF PERSON.INCOME BY PROVINCE.PROV WEIGHT HOUSEHOLD.ROOMS\n"
      "TABLE x AVERAGE OF PERSON.AGE BY HOUSEHOLD.OWNER WEIGHT PERSON.INCOME\n"
      "TABLE y MINIMUM OF PERSON.AGE BY PROVINCE.PROV FILTER PERSON.WORKER = 1\n",
      "TABLE b AVERAGE OF PERSON.INCOME BY PROVINCE.PROV FILTER PERSON.INCOME > 50000\n"
      "TABLE c SUM OF PERSON.AGE BY PERSON.AGE\nTABLE d SUM OF PERSON.INCOME BY HOUSEHOLD.OWNER\n",
      "TABLE q MEDIAN OF PERSON.INCOME BY PROVINCE.PROV\n",
      "TABLE n MEDIAN OF PERSON.INCOME BY PROVINCE.PROV BY PERSON.WORKER\n"
      "TABLE o AVERAGE OF PERSON.INCOME BY PERSON.WORKER\n"
      "TABLE p MEDIAN OF PERSON.INCOME BY HOUSEHOLD.OWNER WEIGHT HOUSEHOLD.ROOMS FILTER PERSON.AGE >= 18\n",
      "TABLE u MEDIAN OF PERSON.INCOME BY PERSON.WORKER\nTABLE z AREALIST OF PROVINCE, PROVINCE.PNAME, u\n",
      "TABLE r GINI OF PERSON.INCOME\n",
  };
  for (const char* program : programs) {
    vor::setBatchTally(false);
    const Cells expected = vortest::runCells(database, program, 1);
    vor::setBatchTally(true);
    ASSERT_FALSE(expected.empty()) << program;
    for (const std::int64_t range : {4099, 0}) {
      vor::setBatchRange(range);
      for (const int threads : {1, 2, 3, 16}) {
        const std::int64_t before = vor::rangedRecords();
        EXPECT_EQ(vortest::runCells(database, program, threads), expected)
            << program << "range " << range << ", " << threads << " threads";
        // Medians of reals go in ranges on any number of threads.
        if (range > 0 && std::string_view(program).find("MEDIAN") != std::string_view::npos) {
          EXPECT_GT(vor::rangedRecords(), before) << program << "range " << range << ", " << threads << " threads";
        }
      }
    }
  }
}

}  // namespace
