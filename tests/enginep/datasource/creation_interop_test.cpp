// DuckDB reads every entity file that creation wrote from the small CSPro census: row counts, the
// pointer columns rising to the child's row count, values with their not-applicable codes, keys.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "creation_fixture.h"
#include "duckdb_oracle.h"
#include "vorengine/database_creation.h"

namespace {


const auto& rows = vor::pq::testing::QueryRows;

using CreationInterop = vortest::CensusFixture;

TEST_F(CreationInterop, DuckDBReadsEveryEntityFile) {
  vor::createDictionary(dictionary(), info(), nullptr, nullptr);
  const auto file = [this](int number) { return fmt::format("read_parquet('{}/census{:03}.vbfx')", output_, number); };
  struct Case {
    std::string sql;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {fmt::format(R"(SELECT "province@ptr" FROM {})", file(0)), {"2"}},
      {fmt::format(R"(SELECT prov, provname, "province@cmpcode", "household@ptr" FROM {})", file(1)),
       {"01|North|01|2", "02|South; coast|02|3"}},
      // The vacant household owns no persons: its pointer repeats the one before.
      {fmt::format(R"(SELECT hh, rooms, factor, "household@cmpcode", "person@ptr" FROM {})", file(2)),
       {"001|3|1.5|01001|2", "002|99|2|01002|2", "001|5|-1|02001|5"}},
      {fmt::format(R"(SELECT count(*), min("household@sdc") >= 0, max("household@sdc") < 1 FROM {})", file(2)),
       {"3|true|true"}},
      {fmt::format(R"(SELECT persno, sex, age, trim(name), "person@cmpcode" FROM {})", file(3)),
       {"01|1|34|Ana|0100101", "02|2|7|Luís|0100102", "01|1|61|Rosa|0200101", "02|2|999|Ñandú|0200102",
        "03|1|18|Tom|0200103"}},
      // Persons and the sum of valid ages per province, as over the source rows.
      {fmt::format(R"(SELECT substr("person@cmpcode", 1, 2) p, count(*), sum(CASE WHEN age <> 999 THEN age END)
                      FROM {} GROUP BY p ORDER BY p)",
                   file(3)),
       {"01|2|41", "02|3|79"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(rows(c.sql), c.expected);
  }
}

// A database created with a password cannot be read as plain Parquet.
TEST_F(CreationInterop, DuckDBCannotReadTheFilesOfADatabaseWithAPassword) {
  auto configuration = info();
  configuration->database.password = "secret";
  vor::createDictionary(dictionary(), configuration, nullptr, nullptr);
  const auto result =
      vor::pq::testing::RunDuckDB({fmt::format("SELECT count(*) FROM read_parquet('{}/census003.vbfx')", output_)});
  EXPECT_FALSE(result.ok) << result.json.dump();
}

}  // namespace
