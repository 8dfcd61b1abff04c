// DuckDB as the independent reader: it finds in our CSV export the values it reads from the entity
// file itself, and reads a consolidated (plain) entity file with the external variables' values.
#include <gtest/gtest.h>

#include <string>

#include "duckdb_oracle.h"
#include "tools_support.h"
#include "vorengine/tools.h"

namespace {

class ToolsInterop : public vortest::ToolsTest {};

TEST_F(ToolsInterop, DuckDbFindsTheParquetValuesInOurCsv) {
  writeCensus(scratch_.path("db"), false);
  for (const char* file : {"census002.vbfx", "census003.vbfx", "census004.vbfx"}) {
    const std::string parquet = scratch_.path("db") + "/" + file;
    const std::string csv = scratch_.path(std::string(file) + ".csv");
    vor::tools::db_entityToCvs("", parquet, csv, "--all--");
    // Every column as text, DuckDB's own rendering on both sides; then the rows found in only one.
    const std::string columns = "SELECT string_agg('CAST(\"' || name || '\" AS VARCHAR)', ', ') FROM "
                                "(SELECT name FROM parquet_schema('" + parquet + "') WHERE num_children IS NULL)";
    const auto names = vor::pq::testing::RunDuckDB({columns});
    ASSERT_TRUE(names.ok) << names.error;
    const std::string list = names.json["rows"][0][0].get<std::string>();
    const std::string p = "SELECT " + list + " FROM read_parquet('" + parquet + "')";
    const std::string c = "SELECT " + list + " FROM read_csv('" + csv + "', header = true, quote = '\"', "
                          "escape = '\"', auto_detect = true)";
    const auto diff = vor::pq::testing::RunDuckDB(
        {"SELECT (SELECT count(*) FROM (" + p + ")) AS n, (SELECT count(*) FROM (" + c + ")) AS m, "
         "(SELECT count(*) FROM ((" + p + ") EXCEPT ALL (" + c + "))) AS only_parquet, "
         "(SELECT count(*) FROM ((" + c + ") EXCEPT ALL (" + p + "))) AS only_csv"});
    ASSERT_TRUE(diff.ok) << diff.error;
    const auto& row = diff.json["rows"][0];
    const auto number = [](const nlohmann::json& v) { return v.is_string() ? std::stoll(v.get<std::string>()) : v.get<long long>(); };
    EXPECT_GT(number(row[0]), 0) << file;
    EXPECT_EQ(number(row[0]), number(row[1])) << file;
    EXPECT_EQ(number(row[2]), 0) << file;
    EXPECT_EQ(number(row[3]), 0) << file;
  }
}

TEST_F(ToolsInterop, DuckDbReadsAConsolidatedPlainFile) {
  const std::string db = writeCensus(scratch_.path("db"), false);
  vortest::addExternalVariables(db);
  vor::tools::databaseConsolidate(db, scratch_.path("out"), {});
  const auto result = vor::pq::testing::RunDuckDB(
      {"SELECT hhno, CAST(rent AS VARCHAR), CAST(garden AS VARCHAR), CAST(area AS VARCHAR) FROM read_parquet('" +
       scratch_.path("out") + "/census003.vbfx')"});
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.json["rows"], nlohmann::json::parse(R"([["1","100","true","50.5"],["2","250","false","80.25"],)"
                                                       R"(["3","0","true","33.0"],["1","75","true","120.125"]])"));
}

}  // namespace
