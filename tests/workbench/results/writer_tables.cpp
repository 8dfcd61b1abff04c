/*
 * Fills three results by hand and turns each into a display table through the same grid and table
 * builders, so the writer tests need no engine run. Each result is filled completely before
 * tableOf reads it, because the table is built from what the setters have stored. The texts are
 * chosen to be awkward for writers: markup characters, commas, quotes, leading zeros, blanks and
 * the engine's "__tot__" style markers. The goldens and the cell addresses in the writer tests
 * depend on these values, so a change here has to be carried over there.
 */
#include "writer_tables.h"

#include "result_grid.h"
#include "result_table_builder.h"

namespace vortest::results {

namespace {

ResultTable tableOf(const OutputResult& result) {
  // The grid is built just to learn how many header rows the result needs; the unique_ptr frees it
  // on return.
  std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(&result));
  return buildResultTable(2, 0, &result, grid->getHeaderRows(), false, false);
}

}  // namespace

WriterTables::WriterTables()
    : countResult(std::make_unique<OutputResult>()),
      crossResult(std::make_unique<OutputResult>()),
      areaResult(std::make_unique<OutputResult>()) {
  OutputResult& c = *countResult;
  c.setName("marital");
  c.setTitle("Marital status & <age>");
  c.setDatabase("Census 2026");
  c.setUniverse("All Database");
  c.setType(0);
  c.setTally("PERSON.W");
  c.setFilter("AGE > 15");
  c.setUniverseFilter("PROV = 1");
  // The "Sorted(Descending) by" text that the PDF test looks for comes from this setting.
  c.setSortBy(false, -1, "MARITAL");
  c.setRowKeys({"PERSON.MARITAL"});
  c.setVariableLabels({"Marital status"});
  // Counts the two real categories; the "__tot__" and "__na__" rows below are extra.
  c.setDimensionSizes({2});
  c.setDimensionNames({"PERSON.MARITAL", "count", "%", "Cumul%"});
  // The percentages are shares of the total 40, so 10 gives 25 and 30 gives 75. The "__na__" row
  // stops after its count, which makes the writers meet a row shorter than the header.
  c.setCells({{"1. Single", "10", "25.000000", "25.000000"},
              {"2. Married, living together", "30", "75.000000", "100.000000"},
              {"__tot__", "40", "100.000000", "100.000000"},
              {"__na__", "3"}});
  count = tableOf(c);

  OutputResult& x = *crossResult;
  x.setName("sex_age");
  x.setTitle("sex_age");
  x.setDatabase("Census 2026");
  x.setUniverse("All Database");
  x.setType(0);
  x.setWeight("HOUSEHOLD.FACTOR");
  x.setRowKeys({"PERSON.SEX", "PERSON.AGEGRP"});
  x.setVariableLabels({"Sex", "Age group"});
  x.setDimensionSizes({2, 2});
  // The first name belongs to the row key and the other five to the value columns, matching the
  // six cells of each row.
  x.setDimensionNames({"PERSON.SEX", "__tot__", "1 Young", "2 Old", "__na__", "__mv__"});
  x.setCells({{"__tot__", "40", "25", "15", "", "2"},
              {"1 Male", "18", "10", "8", "", ""},
              {"2 Female", "22", "15", "7.5", "", "2"}});
  cross = tableOf(x);

  OutputResult& a = *areaResult;
  a.setName("provinces");
  a.setTitle("Provinces");
  a.setDatabase("Census 2026");
  a.setUniverse("All Database");
  a.setType(5);
  a.setEntity("Province");
  a.setEntityName("PROVINCE");
  a.setKey("VORCODE");
  a.setRowKeys({"PROVINCE.PROVNAME", "HOUSEHOLD.ROOMS", "PERSON.SEX"});
  a.setVariableLabels({"Province name", "Rooms", "Sex"});
  // One name column, three for Rooms and three for Sex; with the code in front that makes the
  // eight columns of the names, the area variables and the cells, all in the same order.
  a.setDimensionSizes({1, 3, 3});
  a.setDimensionNames({"VOROCODE", "Province name", "1", "2", "Total", "Male", "Female", "Total"});
  a.setAreaVariables({"vorcode.VOROCODE", "provname_0.Province name", "rooms_1_1.1", "rooms_2_2.2",
                      "rooms_3_$tot$.$tot$", "sex_4_1.Male", "sex_5_2.Female", "sex_6_$tot$.$tot$"});
  // The second name holds a semicolon and double quotes, which a CSV writer has to quote.
  a.setCells({{"01", "Aurora", "3", "", "3", "4", "5", "9"}, {"02", "Lagos; Ribera \"Este\"", "1", "2", "3", "2", "2", "4"}});
  area = tableOf(a);
}

// Builds one row whose values count up from 0 under titles "0 c", "1 c" and so on. The caller owns
// the result that is filled here.
ResultTable wideTable(OutputResult& result, int columns) {
  std::vector<std::string> titles{"PERSON.AGE"};
  std::vector<std::string> row{"1"};
  for (int i = 0; i < columns; ++i) {
    titles.push_back(std::to_string(i) + " c");
    row.push_back(std::to_string(i));
  }
  result.setName("wide");
  result.setType(0);
  result.setRowKeys({"PERSON.AGE", "PERSON.YEAR"});
  result.setVariableLabels({"Age", "Year"});
  result.setDimensionNames(titles);
  result.setCells({row});
  return tableOf(result);
}

}  // namespace vortest::results
