// DuckDB reads every entity file of a database made by the fixture writer, plain and encrypted
// (with the test container key): column names, types and values, and for plain files the file
// metadata (one row group, Zstandard, created by "yo@").
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "duckdb_oracle.h"
#include "scratch_dir.h"
#include "vbfx_fixture.h"

namespace {

using json = nlohmann::json;
using vor::pq::testing::OracleResult;
using vor::pq::testing::RunDuckDB;

using vor::pq::testing::JoinedRows;

// Writes the census fixture as Parquet files and has DuckDB, a separate reader, return their
// contents for comparison with a literal table. Each table entry gives a file with its column
// names, DuckDB types and rows joined by bars. The test runs once plain and once encrypted against
// the same table, so encryption must not change what is read.
struct EntityFile {
  const char* file;
  std::vector<std::string> columns;
  std::vector<std::string> types;
  std::vector<std::string> rows;
};

// The @ptr columns hold running totals of child records. For household@ptr, 3, 4, 4 means that the
// first province has households 1 to 3, the second has household 4 and the third has none. The
// last total equals the row count of the next file. Being static, the table is built once and the
// returned reference stays valid.
const std::vector<EntityFile>& expectedFiles() {
  static const std::vector<EntityFile> files = {
      {"census001.vbfx", {"province@ptr"}, {"INTEGER"}, {"3"}},
      {"census002.vbfx",
       {"household@ptr", "prov", "pname", "parea"},
       {"INTEGER", "VARCHAR", "VARCHAR", "DOUBLE"},
       {"3|11|Norte|100.5", "4|12|Sur|50", "4|13|Este|0"}},
      {"census003.vbfx",
       {"person@ptr", "household@sdc", "household@cmpcode", "hhno", "rooms", "owner", "walls", "floors"},
       {"INTEGER", "DOUBLE", "VARCHAR", "VARCHAR", "BIGINT", "BOOLEAN", "VARCHAR", "BIGINT"},
       {"2|0.5|111|1|3|true|adobe|1", "2|1.5|112|2|98|false|brick|2", "3|2.5|113|3|99|true|wood|1",
        "5|3.5|121|1|4|false|stone|3"}},
      {"census004.vbfx",
       {"person@sdc", "pnum", "age", "income", "name", "worker"},
       {"DOUBLE", "VARCHAR", "BIGINT", "DOUBLE", "VARCHAR", "BOOLEAN"},
       {"0.1|01|30|1500.25|Ana|true", "0.2|02|998|20|Bruno|false", "0.3|01|999|-1|Jos\xc3\xa9|false",
        "0.25|01|45|-2|Luz|false", "0.75|02|999|10|Eva|true"}},
  };
  return files;
}

class EntityFilesInterop : public ::testing::TestWithParam<bool> {};

TEST_P(EntityFilesInterop, DuckDBReadsEveryEntityFile) {
  const bool encrypted = GetParam();
  ScratchDir dir;
  vortest::CensusFixture fixture(dir.path(), "Census", encrypted);
  fixture.writeDatabase();
  // Catches a file that the database has but the table does not list.
  ASSERT_EQ(fixture.dictionary->entityFiles().size(), expectedFiles().size());
  const char* key = std::getenv("VORTAB_CONTAINER_KEY");
  // Checked in the plain run too; building a string from a null pointer would be undefined.
  ASSERT_NE(key, nullptr);
  for (const auto& expected : expectedFiles()) {
    SCOPED_TRACE(expected.file);
    const std::string path = dir.path() + "/" + expected.file;
    std::vector<std::string> statements;
    std::string source = "read_parquet('" + path + "')";
    if (encrypted) {
      // The key must be registered under the name k before the SELECT that refers to it.
      statements.push_back(std::string("PRAGMA add_parquet_key('k', '") + key + "')");
      source = "read_parquet('" + path + "', encryption_config={footer_key: 'k'})";
    }
    statements.push_back("SELECT * FROM " + source);
    const OracleResult read = RunDuckDB(statements);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.json["columns"].get<std::vector<std::string>>(), expected.columns);
    EXPECT_EQ(read.json["types"].get<std::vector<std::string>>(), expected.types);
    EXPECT_EQ(JoinedRows(read.json["rows"]), expected.rows);
    // The metadata queries below pass no key, so they are run on plain files only.
    if (encrypted) continue;
    const OracleResult file = RunDuckDB(
        {"SELECT created_by, num_row_groups FROM parquet_file_metadata('" + path + "')",});
    ASSERT_TRUE(file.ok) << file.error;
    EXPECT_EQ(JoinedRows(file.json["rows"]), std::vector<std::string>{"yo@|1"});
    // DISTINCT folds equal rows, so a single ZSTD|REQUIRED row means that all joined columns
    // agree. Joining on the plain name works because the columns are not nested.
    const OracleResult chunks = RunDuckDB(
        {"SELECT DISTINCT compression, repetition_type FROM parquet_metadata('" + path +
         "') JOIN parquet_schema('" + path + "') ON path_in_schema = name"});
    ASSERT_TRUE(chunks.ok) << chunks.error;
    EXPECT_EQ(JoinedRows(chunks.json["rows"]), std::vector<std::string>{"ZSTD|REQUIRED"});
  }
}

// Bool() supplies false and true, and the lambda turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(PlainAndEncrypted, EntityFilesInterop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });

}  // namespace
