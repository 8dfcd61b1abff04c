// The one rule by which every printer and exporter shows the numbers of a table: counts of an
// integer table (weighted ones included, their totals and their NA and MV rows too) rounded to the
// nearest, percentages from the values before rounding, and no number at all (an empty cell,
// null) where a cell or a percentage is NaN or infinite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/messages.h"
#include "output/cell_number.h"
#include "output/exporters.h"
#include "output_fixtures.h"
#include "vorengine/dataset.h"
#include "vorengine/exporter.h"

namespace {

using vortest::SetVariable;
using vortest::Weighing;

std::string text(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(CellNumber, CountsRoundToTheNearestAndNonFiniteValuesHaveNoNumber) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    bool integer;
    std::optional<vor::vor_variant> expected;
  } cases[] = {
      {4.5, true, std::int64_t{5}},         {2.5, true, std::int64_t{3}},
      {37.5, true, std::int64_t{38}},       {13.49, true, std::int64_t{13}},
      {2.9, true, std::int64_t{3}},         {-2.5, true, std::int64_t{-3}},
      {2.9, false, 2.9},                    {0, true, std::int64_t{0}},
      {1e19, true, std::nullopt},           {1e19, false, 1e19},
      {std::nan(""), true, std::nullopt},   {std::nan(""), false, std::nullopt},
      {kInf, false, std::nullopt},          {-kInf, true, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(vor::cellNumber(c.value, c.integer), c.expected) << c.value << " " << c.integer;
}

class CellNumbers : public vortest::ExporterTest {
 protected:

  std::string form(TVorOutput* output, const std::string& type, bool raw) {
    testing::internal::CaptureStdout();
    std::string bytes = text(vor::createExporter(type)->exportToBuffer(output, raw));
    testing::internal::GetCapturedStdout();
    return bytes;
  }
  nlohmann::json jsonData(TVorOutput* output) { return nlohmann::json::parse(form(output, "JSON", false))["data"]; }

  vortest::PrinterWorld world_;
};

// Cells 4.5, 2.5 and 30.5 (total 37.5) and 13.5 missing, all from fractional weights.
TEST_F(CellNumbers, AWeightedFrequencyShowsEveryCountRoundedInEveryForm) {
  SetVariable* education = world_.variable("EDU", VAR_TYPE_INTEGER);
  SetVariable* weight = world_.variable("W", VAR_TYPE_REAL);
  auto table = vortest::tallied("w", TABLE_METHOD_FREQUENCY, {education},
                                {{"1", "4.5"}, {"2", "2.5"}, {"3", "30"}, {"3", "0.5"}, {"mv", "13.5"}}, weight,
                                Weighing::Weight);
  ASSERT_EQ(table->valueType(), VAR_TYPE_INTEGER);
  struct Case {
    const char* type;
    bool raw;
    std::string expected;
  } cases[] = {
      {"TXT", false,
       "+------------+--------+---------+----------+\n"
       "| PERSON.EDU | Counts |       % |  Cumul % |\n"
       "+------------+--------+---------+----------+\n"
       "|          1 |      5 | 12.0000 |  12.0000 |\n"
       "|          2 |      3 |  6.6667 |  18.6667 |\n"
       "|          3 |     31 | 81.3333 | 100.0000 |\n"
       "|      Total |     38 |     100 |      100 |\n"
       "|         MV |     14 | 26.4706 |          |\n"
       "+------------+--------+---------+----------+\n"},
      {"CSV", false,
       "\xEF\xBB\xBF\"PERSON.EDU\";\"Counts\";\"%\";\"Cumul %\";\n"
       "\"1\";5;12;12;\n"
       "\"2\";3;6.666666666666667;18.666666666666668;\n"
       "\"3\";31;81.33333333333333;100;\n"
       "\"Total\";38;100;100;\n"
       "\"MV\";14;26.47058823529412;\"\";\n"},
      {"CSV", true,
       "\xEF\xBB\xBF\"EDU1_value\";\"EDU1_label\";\"EDU1_mask\";\"value\";\n"
       "\"\";\"__mv__\";3;14;\n"
       "\"\";\"__tot__\";1;38;\n"
       "1;\"1\";0;5;\n"
       "2;\"2\";0;3;\n"
       "3;\"3\";0;31;\n"},
      {"SIDRA", false, "\xEF\xBB\xBF" "1;1;5;\n1;2;3;\n1;3;31;\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(form(table.get(), c.type, c.raw), c.expected) << c.type << " " << c.raw;
  EXPECT_EQ(jsonData(table.get()), nlohmann::json::parse("[5, 3, 31]"));
}

// Percentages and cells without a finite value: a cell of +inf makes the total infinite and the
// percentages NaN; weights of 1 and -1 make a total of 0 and infinite percentages; an average of
// nothing is NaN. None of them prints: the cell stays empty, or null in JSON; the total row keeps
// its 100.
TEST_F(CellNumbers, NanAndInfiniteCellsAndPercentagesHaveNoNumber) {
  SetVariable* kind = world_.variable("KIND", VAR_TYPE_INTEGER);
  SetVariable* weight = world_.variable("W", VAR_TYPE_REAL);
  auto infinite = vortest::tallied("inf", TABLE_METHOD_FREQUENCY, {kind}, {{"1", "inf"}, {"2", "1"}}, weight,
                                   Weighing::Tally);
  auto balanced = vortest::tallied("zero", TABLE_METHOD_FREQUENCY, {kind}, {{"1", "1"}, {"2", "-1"}}, weight,
                                   Weighing::Weight);
  SetVariable* income = world_.variable("INCOME", VAR_TYPE_REAL);
  SetVariable* group = world_.variable("GROUP", VAR_TYPE_INTEGER);
  auto average = vortest::tallied("avg", TABLE_METHOD_AVERAGE, {income, kind, group},
                                  {{"mv", "1", "1"}, {"2", "1", "2"}, {"4", "2", "1"}});
  struct Case {
    TVorOutput* output;
    const char* type;
    std::string expected;
  } cases[] = {
      {infinite.get(), "TXT",
       "+-------------+--------+--------+---------+\n"
       "| PERSON.KIND | Counts |      % | Cumul % |\n"
       "+-------------+--------+--------+---------+\n"
       "|           1 |        |        |         |\n"
       "|           2 | 1.0000 | 0.0000 |         |\n"
       "|       Total |        |    100 |     100 |\n"
       "+-------------+--------+--------+---------+\n"},
      {infinite.get(), "CSV",
       "\xEF\xBB\xBF\"PERSON.KIND\";\"Counts\";\"%\";\"Cumul %\";\n"
       "\"1\";\"\";\"\";\"\";\n"
       "\"2\";1;0;\"\";\n"
       "\"Total\";\"\";100;100;\n"},
      {infinite.get(), "SIDRA", "\xEF\xBB\xBF" "1;1;\"\";\n1;2;1;\n"},
      {balanced.get(), "TXT",
       "+-------------+--------+-----+---------+\n"
       "| PERSON.KIND | Counts |   % | Cumul % |\n"
       "+-------------+--------+-----+---------+\n"
       "|           1 |      1 |     |         |\n"
       "|           2 |     -1 |     |         |\n"
       "|       Total |      0 | 100 |     100 |\n"
       "+-------------+--------+-----+---------+\n"},
      // The cell (1, 1) averages nothing; the combination (2, 2) never occurs and keeps its "-".
      {average.get(), "CSV",
       "\xEF\xBB\xBF\"PERSON.KIND ()\";\"PERSON.GROUP ()\";\"\";\"\";\n"
       "\"\";\"1. \";\"2. \";\"Total\";\n"
       "\"1\";\"\";2;2;\n"
       "\"2\";4;\"-\";4;\n"
       "\"Total\";4;2;3;\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(form(c.output, c.type, false), c.expected) << c.output->name() << " " << c.type;
  EXPECT_EQ(jsonData(infinite.get()), nlohmann::json::parse("[null, 1.0]"));
  EXPECT_EQ(jsonData(average.get()), nlohmann::json::parse("[null, 2.0, 4.0, null]"));
}

}  // namespace
