// DuckDB reads the entity files of a plain conversion with the legacy values.
#include <gtest/gtest.h>

#include "converter_support.h"
#include "duckdb_oracle.h"
#include "vorengine/dicx.h"

namespace {

// Only integers and strings get a text here. Any other alternative comes back empty and would not
// match its cell, which is enough for the PERSON columns compared below.
std::string text(const vortest::DicxValue& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  return "";
}

// DuckDB hands out some integer types as JSON numbers and others as texts.
std::string cell(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

TEST(ConvertDicxInterop, DuckDbReadsThePlainEntityFiles) {
  // The constructor starts the engine and writes the legacy files, so it has to run before the
  // conversion.
  vortest::LegacyCensus census;
  vor::tools::convertDicxToVxdb(nullptr, census.source(), census.target(), true, {}, false);

  // PERSON: its integer columns and compound codes; HOUSEHOLD: its virtual child's columns follow its own.
  const auto person = vor::pq::testing::RunDuckDB(
      {"SELECT CAST(pnum AS VARCHAR), CAST(age AS VARCHAR), CAST(sex AS VARCHAR), CAST(id AS VARCHAR), "
       "CAST(code AS VARCHAR), \"person@cmpcode\", CAST(\"person@sdc\" >= 0 AND \"person@sdc\" < 1 AS VARCHAR) "
       "FROM read_parquet('" +
       census.target() + "/census-003.vbfx')"});
  ASSERT_TRUE(person.ok) << person.error;
  const auto& db = census.database();
  // The path goes by position through PROVINCE and HOUSEHOLD to PERSON, and the name check after
  // it guards the indices.
  const auto& people = db.root.children[0].children[0].children[1];
  ASSERT_EQ(people.name, "PERSON");
  const std::vector<std::string> codes = {"1111", "1112", "1131", "1211", "1212"};
  const auto& rows = person.json["rows"];
  ASSERT_EQ(rows.size(), codes.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The query selects its first five columns in the order of `people.variables`, so `c` indexes
    // both sides; positions 5 and 6 are the code and the range test.
    for (std::size_t c = 0; c < people.variables.size(); ++c) {
      EXPECT_EQ(cell(rows[r][c]), text(people.variables[c].expected[r])) << people.variables[c].name << r;
    }
    EXPECT_EQ(rows[r][5].get<std::string>(), codes[r]);
    EXPECT_EQ(rows[r][6].get<std::string>(), "true");
  }

  const auto household = vor::pq::testing::RunDuckDB(
      {"SELECT * FROM read_parquet('" + census.target() + "/census-002.vbfx')"});
  ASSERT_TRUE(household.ok) << household.error;
  EXPECT_EQ(household.json["columns"],
            nlohmann::json::parse(R"(["person@ptr","household@sdc","household@cmpcode","hhno","rooms","income",)"
                                  R"("weight","walls","floors"])"));
  const auto& h = household.json["rows"];
  ASSERT_EQ(h.size(), 4u);
  // Pointers are running totals of persons, here 2, 2, 3, 5: the first household has two persons,
  // the second none, the third one (1131) and the fourth two (1211, 1212).
  EXPECT_EQ(cell(h[0][0]) + cell(h[1][0]) + cell(h[2][0]) + cell(h[3][0]), "2235");
  // Positions follow the column list above: 4 is rooms, 6 weight, 7 walls and 8 floors.
  EXPECT_EQ(cell(h[1][4]), "-1");
  EXPECT_EQ(h[0][6].get<double>(), 1.5);
  EXPECT_EQ(cell(h[2][7]), "wood");
  EXPECT_EQ(cell(h[1][8]), "65535");
}

}  // namespace
