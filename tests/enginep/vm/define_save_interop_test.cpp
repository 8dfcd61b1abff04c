// DuckDB reads a saved define's file with the container key: one column named after the define in
// lower case, the values in record order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "define_save_support.h"

namespace {

TEST(DefineSaveInterop, DuckDBReadsTheSavedColumn) {
  vortest::SavedDefineFixture f;
  f.run(5);
  f.release();
  const char* key = std::getenv("VORTAB_CONTAINER_KEY");
  ASSERT_NE(key, nullptr);
  const auto read = vor::pq::testing::RunDuckDB(
      {std::string("PRAGMA add_parquet_key('k', '") + key + "')",
       "SELECT * FROM read_parquet('" + f.savedPath() + "', encryption_config={footer_key: 'k'})"});
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.json["columns"].get<std::vector<std::string>>(), std::vector<std::string>{"twice"});
  EXPECT_EQ(read.json["types"].get<std::vector<std::string>>(), std::vector<std::string>{"BIGINT"});
  // DuckDB hands 64-bit integers over as texts.
  std::vector<std::string> values;
  for (const auto& row : read.json["rows"]) {
    values.push_back(row[0].is_string() ? row[0].get<std::string>() : std::to_string(row[0].get<std::int64_t>()));
  }
  EXPECT_EQ(values, (std::vector<std::string>{"10", "20", "30", "40", "50"}));
}

}  // namespace
