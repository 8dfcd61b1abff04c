// Append and merge over generated censuses, checked against the census created whole, by DuckDB
// reading the combined files, and by protoc decoding a combined container.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "collecting_listener.h"
#include "combine_support.h"
#include "duckdb_oracle.h"
#include "storage/vxdb_cipher.h"
#include "vorengine/creation_info.h"
#include "vorengine/database_creation.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
using vor::pq::testing::RunDuckDB;

// Builds censuses with an external generator, combines them with the append or merge tool and
// checks the result through independent readers. The tests create a whole census and two slices of
// it, combine the slices, and compare columns, program tables and DuckDB query results with the
// whole or with the slice the rows came from. The last test works without the generator: it merges
// a plain and an encrypted database and has protoc decode the container's metadata. Each database
// is passed between the helpers as the path of its container.
std::string censusgen() { return std::string(VOR_BUILD_DIR) + "/bin/censusgen"; }

// The database the generator's CSPro creation configuration makes in `folder`.
std::string createCensus(const std::string& folder, const std::string& arguments) {
  // The same seed and person count go into each call, so a slice made with --provinces can be
  // compared with the census made whole.
  vortest::runChecked(fmt::format("'{}' --persons 3000 --seed 11 {} --out '{}'", censusgen(), arguments, folder));
  const auto dictionary = vor::readDictionary(folder + "/dictionary-cspro.json", nullptr, true);
  const auto info = vor::readCreationInfo(folder + "/create-cspro.json", nullptr);
  vor::createDictionary(dictionary, info, nullptr, nullptr);
  // The container's path is put together from the creation settings that were read, not from the
  // folder argument.
  return info->database.folder + "/" + info->database.name + ".vxdb";
}

// The opened dictionary lives only until the end of this expression; the caller gets a string of
// its own.
std::string entityFile(const std::string& container, const std::string& entity) {
  return vor::openVxdb(container, nullptr, true)->findEntity(entity)->fullFileName();
}

// Turns each result row into one text, so that whole results can be compared as lists. Their order
// is that of the query, which is why queries with several rows need an ORDER BY.
Texts duck(const std::string& sql) {
  const auto result = RunDuckDB({sql});
  EXPECT_TRUE(result.ok) << result.error;
  Texts out;
  for (const auto& row : result.json["rows"]) {
    std::string line;
    for (const auto& cell : row) {
      // Strings go in without quotes and other cells as their JSON text: the cells "01", 1 and 1
      // become "01|1|1".
      line += (line.empty() ? "" : "|") + (cell.is_string() ? cell.get<std::string>() : cell.dump());
    }
    out.push_back(line);
  }
  return out;
}

// Every pointer column of a plain database read by DuckDB: rising, ending at the child's rows.
void expectDuckDbPointers(const std::string& container) {
  // A pointer holds the running end of a row's children. With pointers 2, 2, 5 the three rows own
  // 2, 0 and 3 children, so a falling value would mean a negative number of children.
  const auto dictionary = vor::openVxdb(container, nullptr, true);
  dictionary->forEachEntity([&](TVorEntity* entity) {
    for (TVorEntity* child : entity->children()) {
      // A virtual child has no file to count rows in.
      if (child->isVirtual()) continue;
      const std::string column = fmt::format("\"{}@ptr\"", vor::toLowerCopy(child->name()));
      SCOPED_TRACE(entity->name() + " " + column);
      // The default of 0 for lag makes the first row's difference its own pointer, so the first
      // row is checked as well.
      EXPECT_EQ(duck(fmt::format("SELECT count(*) FROM (SELECT {0} - lag({0}, 1, 0) OVER () AS d FROM "
                                 "read_parquet('{1}')) WHERE d < 0",
                                 column, entity->fullFileName())),
                Texts{"0"});
      // Since the column rises, its maximum is the last pointer, and that has to equal the number
      // of child rows or some children would have no parent.
      EXPECT_EQ(duck(fmt::format("SELECT max({}) FROM read_parquet('{}')", column, entity->fullFileName())),
                duck(fmt::format("SELECT count(*) FROM read_parquet('{}')", child->fullFileName())));
    }
  });
}

// The non-empty cells of each table a program makes of the database.
std::vector<std::map<std::string, std::int64_t>> programTables(const std::string& container, const std::string& program) {
  auto database = vor::readDictionary(container, nullptr, true);
  // Declared before the session, so it is destroyed after it and the session never outlives its
  // listener.
  vortest::CollectingListener listener;
  auto session = vor::makeDefaultSession(database);
  session->setErrorsListener(&listener);
  session->executeText(program, nullptr);
  std::vector<std::map<std::string, std::int64_t>> tables;
  for (TVorOutput* output : session->outputs()) {
    std::map<std::string, std::int64_t> cells;
    output->forEachCell([&cells](const TVorCellKey& key, double value, bool) {
      // Zero cells are dropped so that a table storing a zero equals one that has no such cell.
      if (value == 0) return;
      std::string text;
      // The key's parts are joined with a bar between them and none in front, giving one map key
      // per cell.
      for (std::size_t i = 0; i < key.size(); ++i) text += (i ? "|" : "") + vor::variant_to_string(key[i]);
      // The tables here are frequencies, so whole numbers lose nothing and can be compared
      // exactly.
      cells[text] = static_cast<std::int64_t>(value);
    });
    tables.push_back(cells);
  }
  return tables;
}

class CensusCombine : public vortest::ToolsTest {
 protected:
  // The base class runs first. A failed assertion here is fatal, so GoogleTest skips the test body
  // and reports the absent generator instead of a failed command.
  void SetUp() override {
    ToolsTest::SetUp();
    ASSERT_TRUE(fs::exists(censusgen())) << "the census generator is not built: " << censusgen();
  }
};

TEST_F(CensusCombine, TwoSlicesAppendedEqualTheWholeCensus) {
  const std::string whole = createCensus(scratch_.path("whole"), "");
  // The slices 01-15 and 16-30 share no province and together cover all 30, so the append should
  // rebuild the whole census.
  const std::string first = createCensus(scratch_.path("first"), "--provinces 01-15");
  const std::string second = createCensus(scratch_.path("second"), "--provinces 16-30");
  const std::string out = scratch_.path("out");
  std::shared_ptr<TVorDataset> report;
  // The tool's report leaves the lambda through a captured reference, because captureStdout
  // returns the printed text.
  vortest::captureStdout([&] { report = vor::tools::databaseAppend(first, second, "PROVINCE", out); });
  EXPECT_EQ(vortest::finalMessage(report), "no inconsistencies found");
  const std::string appended = out + "/census_cspro.vxdb";
  vortest::expectSoundDatabase(appended);
  expectDuckDbPointers(appended);

  for (const char* entity : {"COUNTRY", "PROVINCE", "MUNICIPALITY", "HOUSEHOLD", "PERSON"}) {
    SCOPED_TRACE(entity);
    const std::string expected = entityFile(whole, entity);
    const std::string actual = entityFile(appended, entity);
    const Texts columns = vortest::columnNames(expected);
    // Fatal on purpose: the loop below asks both files for the same column names.
    ASSERT_EQ(vortest::columnNames(actual), columns);
    for (const auto& column : columns) {
      // Columns with this ending are outside the equality claimed here; the other columns must
      // match value for value.
      if (column.ends_with("@sdc")) continue;
      EXPECT_EQ(vortest::columnText(actual, column), vortest::columnText(expected, column)) << column;
    }
  }
  // A program's tables: persons by province and sex, households by rooms.
  const std::string program =
      "TABLE sexprov FREQUENCY OF PROVINCE.PROV BY PERSON.SEX\nTABLE rooms FREQUENCY OF HOUSEHOLD.ROOMS";
  const auto tables = programTables(appended, program);
  ASSERT_EQ(tables.size(), 2u);
  // Without this check, two empty tables would also pass as equal.
  EXPECT_FALSE(tables[0].empty());
  // Tables are compared in the order of the session's outputs, so the same program has to run on
  // both databases.
  EXPECT_EQ(tables, programTables(whole, program));
  // Tables of the appended files as DuckDB reads them: persons by province, households by size.
  const std::string personsByProvince =
      "SELECT substr(\"person@cmpcode\", 1, 2) AS p, count(*) FROM read_parquet('{}') GROUP BY p ORDER BY p";
  // The first two characters of the compare code are the province. fmt::runtime is needed because
  // the pattern is a variable and cannot be checked at compile time.
  EXPECT_EQ(duck(fmt::format(fmt::runtime(personsByProvince), entityFile(appended, "PERSON"))),
            duck(fmt::format(fmt::runtime(personsByProvince), entityFile(whole, "PERSON"))));
  // Each pointer less the one before it is a household's size, and grouping by it counts the
  // households of each size. Pointers 2, 2, 5 give one household each of sizes 2, 0 and 3.
  const std::string householdSizes =
      "SELECT s, count(*) FROM (SELECT \"person@ptr\" - lag(\"person@ptr\", 1, 0) OVER () AS s FROM "
      "read_parquet('{}')) GROUP BY s ORDER BY s";
  EXPECT_EQ(duck(fmt::format(fmt::runtime(householdSizes), entityFile(appended, "HOUSEHOLD"))),
            duck(fmt::format(fmt::runtime(householdSizes), entityFile(whole, "HOUSEHOLD"))));
}

TEST_F(CensusCombine, PersonsAndDeathsMergeAtTheHousehold) {
  const std::string whole = createCensus(scratch_.path("whole"), "");
  // Provinces 01-10 come only from this side, 11-20 from both and 21-30 only from the deaths, so
  // the merge meets all three cases of a household's origin.
  const std::string persons = createCensus(scratch_.path("persons"), "--provinces 01-20");
  const std::string deaths = createCensus(scratch_.path("deaths"), "--provinces 11-30 --members deaths");
  const std::string out = scratch_.path("out");
  // The folder exists before the merge is called, as in the other merge tests; the append is given
  // a path that has not been created.
  fs::create_directories(out);
  std::shared_ptr<TVorDataset> report;
  vortest::captureStdout([&] { report = vor::tools::databaseMerge(persons, deaths, "HOUSEHOLD", out); });
  EXPECT_EQ(vortest::finalMessage(report), "no inconsistencies found");
  const std::string merged = out + "/census_cspro.vxdb";
  vortest::expectSoundDatabase(merged);
  expectDuckDbPointers(merged);

  const std::string households = entityFile(merged, "HOUSEHOLD");
  const std::string wholeHouseholds = entityFile(whole, "HOUSEHOLD");
  for (const auto& column : vortest::columnNames(wholeHouseholds)) {
    // Pointers cannot equal the whole census's, since the merged households of provinces 21-30
    // have no persons from the first database.
    if (column.ends_with("@sdc") || column.ends_with("@ptr")) continue;
    EXPECT_EQ(vortest::columnText(households, column), vortest::columnText(wholeHouseholds, column)) << column;
  }
  // The row type tells where a household came from: 0 for both databases, 1 for the first alone, 2
  // for the second alone. Equal minimum and maximum show that a whole province has one type. The
  // chosen provinces are the edges of the three ranges, so a boundary off by one would show.
  EXPECT_EQ(duck(fmt::format("SELECT substr(\"household@cmpcode\", 1, 2) AS p, min(\"@row_type\"), "
                             "max(\"@row_type\") FROM read_parquet('{}') GROUP BY p HAVING p IN ('01', '10', '11', "
                             "'20', '21', '30') ORDER BY p",
                             households)),
            (Texts{"01|1|1", "10|1|1", "11|0|0", "20|0|0", "21|2|2", "30|2|2"}));
  // Members per province as in the database each side came from.
  const std::string perProvince =
      "SELECT substr(\"{0}@cmpcode\", 1, 2) AS p, count(*) FROM read_parquet('{1}') GROUP BY p ORDER BY p";
  // Persons come from the first database alone and deaths from the second alone, so each count
  // must equal its own source, also in the shared provinces 11-20.
  EXPECT_EQ(duck(fmt::format(fmt::runtime(perProvince), "person", entityFile(merged, "PERSON"))),
            duck(fmt::format(fmt::runtime(perProvince), "person", entityFile(persons, "PERSON"))));
  EXPECT_EQ(duck(fmt::format(fmt::runtime(perProvince), "death", entityFile(merged, "DEATH"))),
            duck(fmt::format(fmt::runtime(perProvince), "death", entityFile(deaths, "DEATH"))));
  // A single root row pointing to 30 means the shared provinces were joined: 20 and 20 with 10 in
  // common make 30, not 40.
  EXPECT_EQ(vortest::columnText(entityFile(merged, "COUNTRY"), "province@ptr"), Texts{"30"});
}

// A host that answers the password of a protected database.
class PasswordProvider : public TVorUIProvider {
 public:
  // Answers in plain text, whereas the creation settings below take the Base64 form.
  std::string request_password(const std::string&) override { return "s3cret"; }
  std::string request_data_folder(const std::string&) override { return ""; }
};
class ProtectedConfig : public vortest::QuietConfig {
 public:
  // The engine asks its configuration for the provider, so this override lets a protected database
  // open without a user.
  std::shared_ptr<TVorUIProvider> ui_provider() override { return std::make_shared<PasswordProvider>(); }
};

// Starts the engine itself instead of using the shared fixture, because the configuration with the
// password provider has to be in place before a database is opened.
TEST(CombinedContainer, DecodesWithItsPasswordRecordAndSchemaFlags) {
  vor::init(std::make_shared<ProtectedConfig>());
  ScratchDir scratch;
  const auto write = [&](const std::string& name, const vortest::SmallCensus& census, bool encrypted,
                         const std::string& password, const vortest::SmallNames& names) {
    fs::create_directories(scratch.path(name));
    vortest::CensusFixture fixture(scratch.path(name), "Census", encrypted);
    // Creation takes the password's Base64 text, as hosts hand it over.
    fixture.info.database.password = password;
    vortest::fillSmallCensus(fixture, census, names);
    return fixture.writeDatabase();
  };
  // Only the second database is encrypted and has a password, so what the merged container shows
  // of either must have come from there.
  const std::string db1 = write("db1", {{"11", {{"1", {"01"}}}}}, false, "", {});
  const std::string db2 = write("db2", {{"12", {{"1", {"01"}}}}}, true, "czNjcmV0", {"HOUSEHOLD", "DEATH", "DW2"});
  const std::string out = scratch.path("out");
  fs::create_directories(out);
  vortest::captureStdout([&] { vor::tools::databaseMerge(db1, db2, "HOUSEHOLD", out); });
  vortest::expectSoundDatabase(out + "/census.vxdb");

  const std::string bytes = vor::readWholeBinFile(out + "/census.vxdb");
  // The signature is stored in the clear and only the bytes after it are decrypted. The fatal
  // check comes first so that other content never reaches the decryption.
  ASSERT_EQ(bytes.substr(0, 4), "VXDB");
  ScratchDir::writeTo(scratch.path("metadata.bin"), vor::vxdbDecrypt(bytes.substr(4)));
  // protoc reads the message from standard input and prints it as text by the schema alone, which
  // makes it a reader independent of the engine's own.
  const std::string text = vortest::runChecked(fmt::format(
      "protoc --proto_path='{}' --decode=vor.vxdb.Vxdb dictionary.proto < '{}'", VOR_STORAGE_PROTO_DIR,
      scratch.path("metadata.bin")));
  // A reverse search from position 0 can match only at the start, so a result of 0 means the text
  // begins with the version.
  EXPECT_EQ(text.rfind("version: 100\n", 0), 0u) << text;
  // protoc indents nested fields, so a name straight after a line break matches only at the top
  // level of the message.
  EXPECT_NE(text.find("\nencrypted: true\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\npassword: \"pbkdf2-sha256$"), std::string::npos) << text;
  // Neither the plain password nor its Base64 form may appear in the metadata.
  EXPECT_EQ(text.find("s3cret"), std::string::npos);
  EXPECT_EQ(text.find("czNjcmV0"), std::string::npos);
  // The record is the second database's own, carried as it was.
  EXPECT_EQ(vor::decodeVxdb(bytes).password(), vor::decodeVxdb(vor::readWholeBinFile(db2)).password());
  EXPECT_EQ(text.find("\npath:"), std::string::npos) << text;
  // Flags as the files have them: "@sdc" on the household and the members, "@cmpcode" below the root.
  for (const char* entity : {"household", "person", "death"}) {
    // The container stores entity names in lower case, although the dictionary was given them in
    // capitals.
    EXPECT_NE(text.find(fmt::format("name: \"{}\"\n", entity)), std::string::npos) << entity;
  }
  const auto merged = vor::decodeVxdb(bytes);
  EXPECT_TRUE(merged.entities().at("household").hassdc());
  EXPECT_TRUE(merged.entities().at("death").hassdc());
  EXPECT_TRUE(merged.entities().at("province").hascmpcode());
  EXPECT_FALSE(merged.entities().at("province").hassdc());
  EXPECT_FALSE(merged.entities().at("census").hascmpcode());
  vor::destroy();
}

}  // namespace
