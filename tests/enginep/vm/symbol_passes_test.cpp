// The three symbol passes through the compiler driver over the test census: what each reports,
// where, and what the order of the passes lets a program name.
#include <gtest/gtest.h>

#include "compile_support.h"

namespace {

// One program and the complete list of messages it must raise. An empty list means that the
// program compiles without a message. A warning counts like an error, so the DEFINE named by a
// reserved word expects its SW_0510 line.
struct Case {
  const char* title;
  // Line breaks inside the text matter, because positions are compared. Some messages point at the
  // end of the text rather than at a token: TABLE t FREQUENCY OF AGE followed by a newline reports
  // 2:0, while the second TAB1 table, with no newline after it, reports 2:34, just past its last
  // character.
  const char* program;
  // Lines count from 1 and columns from 0: in TABLE t FREQUENCY OF PERSON.SEX BY NOSUCH, the name
  // starts after 35 characters and is reported at 1:35. The strings must stand in the order in
  // which the compiler reports them.
  std::vector<std::string> expected;  // "CODE line:col text"
};

// Gives the test its own census dictionary. The fixture keeps the shared pointer, so the raw
// pointer handed to the compiler stays valid through the loop.
class SymbolPasses : public ::testing::Test {
 protected:
  void SetUp() override { dictionary_ = vortest::readLanguageCensus(); }
  std::shared_ptr<TVorDictionary> dictionary_;
};

// Runs the table of programs below. Several cases work only through the order of the passes: a
// RUNDEF filter cannot see a DEFINE even when one follows it, a DEFINE sees itself and earlier
// ones, and a TABLE sees a DEFINE written after it.
TEST_F(SymbolPasses, ReportNamesAtTheirPositions) {
  // WEIGHT and TALLY need care when a column is worked out. A bare name is reported at the
  // keyword, a qualified one at the name: in the second line of that case, WEIGHT Q2 gives column
  // 32, where WEIGHT stands, but WEIGHT PERSON.Q3 gives 49, where PERSON.Q3 stands. In a FILTER
  // the name itself is the place.
  const Case cases[] = {
      {"dictionary names, qualified, bare, by alias and entity alias",
       "TABLE t FREQUENCY OF PERSON.SEX BY SEX BY EDAD BY HH.HOUSENUM BY household.hhnum", {}},
      {"unknown name at its token", "TABLE t FREQUENCY OF PERSON.SEX BY NOSUCH",
       {"SE_0100 1:35 variable [NOSUCH] not found"}},
      {"name of two entities, at the end of the text", "TABLE t FREQUENCY OF AGE\n",
       {"SE_0105 2:0 ambiguity using [AGE] variable: there are [2] possible alternatives"}},
      {"qualified name of two entities", "TABLE t FREQUENCY OF DEATH.AGE, PERSON.AGE", {}},
      {"output names without regard to case, at the end",
       "TABLE tab1 FREQUENCY OF PERSON.SEX\nTABLE TAB1 FREQUENCY OF PERSON.SEX",
       {"SE_0102 2:34 duplicated output name [TAB1]"}},
      {"VIEW names an entity", "TABLE t VIEW OF NOSUCH, PERSON.SEX\nTABLE u VIEW OF HH, PERSON.NOPE",
       {"SE_0101 1:16 entity [NOSUCH] not found", "SE_0100 2:20 variable [PERSON.NOPE] not found"}},
      {"forms whose names only the TABLE pass meets",
       "TABLE b AREALIST OF NOSUCH, NOPE\nTABLE c TABLIST OF x, y\n",
       {"SE_0101 1:20 entity [NOSUCH] not found", "SE_0114 2:19 output [x] not found"}},
      {"tested table forms",
       "TABLE a QUANTILE OF Q1\nTABLE b GINI OF Q2\nTABLE c STATS OF Q3\nTABLE d MEDIAN OF Q4 BY Q5",
       {"SE_0100 1:20 variable [Q1] not found", "SE_0100 2:16 variable [Q2] not found",
        "SE_0100 3:17 variable [Q3] not found", "SE_0100 4:18 variable [Q4] not found",
        "SE_0100 4:24 variable [Q5] not found"}},
      {"WEIGHT and TALLY: an entity is accepted, a bare name is tested at the keyword",
       "TABLE a FREQUENCY OF PERSON.SEX WEIGHT HOUSEHOLD TALLY Q1\nTABLE b FREQUENCY OF PERSON.SEX "
       "WEIGHT Q2 WEIGHT PERSON.Q3",
       {"SE_0100 1:49 variable [Q1] not found", "SE_0100 2:32 variable [Q2] not found",
        "SE_0100 2:49 variable [PERSON.Q3] not found"}},
      {"table FILTER", "TABLE a FREQUENCY OF PERSON.SEX FILTER Q1 > 1", {"SE_0100 1:39 variable [Q1] not found"}},
      {"DEFINE of a known name", "DEFINE PERSON.X AS 1\nDEFINE PERSON.X AS 2\nDEFINE person.sex AS 3",
       {"SE_0333 2:7 variable [PERSON.X] already exists", "SE_0333 3:7 variable [person.sex] already exists"}},
      {"DEFINE of an unknown entity", "DEFINE NOENT.X AS 1", {"SE_0101 1:7 entity [NOENT] not found"}},
      {"DEFINE named by a reserved word warns and compiles", "DEFINE PERSON.TOTAL AS 1",
       {"SW_0510 1:7 define variable name [TOTAL] is a reserved word. It might give you an error if used later "
        "in the program without the entity prefix"}},
      {"DEFINE alias known in the entity", "DEFINE PERSON.X AS 1 ALIAS EDAD\nDEFINE PERSON.Y AS 1 ALIAS XA\n"
       "DEFINE PERSON.Z AS 1 ALIAS XA",
       {"SE_0314 1:27 the ALIAS [PERSON.EDAD] already exists in the dictionary, or in a previous variable "
        "definition",
        "SE_0314 3:27 the ALIAS [PERSON.XA] already exists in the dictionary, or in a previous variable "
        "definition"}},
      {"a DEFINE short name shared with the dictionary makes it ambiguous",
       "DEFINE HOUSEHOLD.SEX AS 1\nTABLE t FREQUENCY OF SEX",
       {"SE_0105 2:24 ambiguity using [SEX] variable: there are [2] possible alternatives"}},
      {"RUNDEF filter cannot name a DEFINE, wherever it stands",
       "RUNDEF r FILTER PERSON.X > 1\nDEFINE PERSON.X AS 1", {"SE_0100 1:16 variable [PERSON.X] not found"}},
      {"a table may name a later DEFINE", "TABLE t FREQUENCY OF PERSON.X\nDEFINE PERSON.X AS 1", {}},
      {"a DEFINE may name itself and earlier DEFINEs, not later ones",
       "DEFINE PERSON.X AS PERSON.X + 1\nDEFINE PERSON.Y AS PERSON.X + PERSON.Z\nDEFINE PERSON.Z AS 1",
       {"SE_0100 2:30 variable [PERSON.Z] not found"}},
      {"CMPCODE names an entity", "DEFINE PERSON.C AS CMPCODE(PROV)\nDEFINE PERSON.D AS CMPCODE(NOPE)",
       {"SE_0101 2:27 entity [NOPE] not found"}},
      {"SWITCH tests only the CASE conditions",
       "DEFINE PERSON.K AS SWITCH CASE Q1 < 15 ASSIGN Q2 CASE PERSON.AGE < 65 ASSIGN 2 ELSE Q3",
       {"SE_0100 1:31 variable [Q1] not found"}},
      {"MINIMUM operand and DEFINE FILTER", "DEFINE HOUSEHOLD.M AS MINIMUM Q1 FILTER Q2 > 0",
       {"SE_0100 1:30 variable [Q1] not found", "SE_0100 1:40 variable [Q2] not found"}},
      {"COUNT is not tested by the symbol passes; the DEFINE pass reports it",
       "DEFINE HOUSEHOLD.N AS COUNT OF NOSUCH", {"SE_0101 1:31 entity [NOSUCH] not found"}},
      {"every error of all three passes", "RUNDEF r FILTER Q1 > 0\nDEFINE PERSON.X AS Q2\nTABLE t FREQUENCY OF Q3",
       {"SE_0100 1:16 variable [Q1] not found", "SE_0100 2:19 variable [Q2] not found",
        "SE_0100 3:21 variable [Q3] not found"}},
  };
  // The cases share one dictionary, so a DEFINE must not outlive its compile. PERSON.X is defined
  // in several programs, yet the RUNDEF case still expects it to be not found, and SE_0333 is
  // expected only for a repeat within the same program.
  for (const auto& c : cases) {
    // Comparing whole lists makes an extra, missing or reordered message fail. The check does not
    // stop the loop, so title and program are printed to tell which case broke.
    EXPECT_EQ(vortest::compileBriefs(dictionary_.get(), c.program), c.expected) << c.title << "\n" << c.program;
  }
}

}  // namespace
