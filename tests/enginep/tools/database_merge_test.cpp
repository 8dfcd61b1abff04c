// Merging two small databases at a pivot, and the list forms of both tools.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "combine_support.h"
#include "vorengine/exception.h"

namespace {

namespace fs = std::filesystem;
using vortest::SmallCensus;
using vortest::SmallNames;
using Texts = std::vector<std::string>;

// With these names the second database shares the levels down to HOUSEHOLD with the first but has
// DEATH below it instead of PERSON. A merge at HOUSEHOLD then has two different subtrees to keep;
// the same child name on both sides is refused.
const SmallNames kDeaths{"HOUSEHOLD", "DEATH", "DWELLING2"};

class DatabaseMerge : public vortest::ToolsTest {
 protected:
  // The edit runs after the census has been filled in, so it can change or damage finished records
  // before they are written. The result is the path of the container.
  std::string database(const std::string& name, const SmallCensus& census, const SmallNames& names = {},
                       bool encrypted = false, const std::function<void(vortest::CensusFixture&)>& edit = {}) {
    return writeCensus(scratch_.path(name), encrypted, [&](vortest::CensusFixture& f) {
      vortest::fillSmallCensus(f, census, names);
      if (edit) edit(f);
    });
  }
  // The form that takes two databases expects its output folder to exist and throws a
  // filesystem_error otherwise, so the tests create it here. The list form is given a path that
  // does not exist yet.
  std::string folder(const std::string& name) {
    fs::create_directories(scratch_.path(name));
    return scratch_.path(name);
  }
};

// Persons in provinces 11 and 12, deaths in 12 and 14; household 121 is in both, 122 only has a death.
const SmallCensus kPersons = {{"11", {{"1", {"01", "02"}}, {"2", {}}}}, {"12", {{"1", {"01"}}}}};
// The nesting is province, household, then the codes of the records below. Province 12 with
// household 1 and codes 01 and 02 gives the deaths 12101 and 12102.
const SmallCensus kDeathRecords = {{"12", {{"1", {"01", "02"}}, {"2", {"01"}}}}, {"14", {{"1", {"01"}}}}};

// The pivot is passed in lower case on purpose: it still has to find HOUSEHOLD.
TEST_F(DatabaseMerge, UnitesTheLevelsByCodeAndKeepsBothSubtrees) {
  const std::string db1 = database("db1", kPersons);
  const std::string db2 = database("db2", kDeathRecords, kDeaths);
  const std::string out = folder("out");
  std::shared_ptr<TVorDataset> report;
  vortest::captureStdout([&] { report = vor::tools::databaseMerge(db1, db2, "household", out); });
  EXPECT_EQ(vortest::finalMessage(report), "no inconsistencies found");
  vortest::expectSoundDatabase(out + "/census.vxdb");

  const std::string households = out + "/census003.vbfx";
  // The pivot's file has one pointer column for each child entity, the first database's child
  // before the second's, and then @row_type, which records where a row came from.
  EXPECT_EQ(vortest::columnNames(households),
            (Texts{"person@ptr", "death@ptr", "@row_type", "household@sdc", "household@cmpcode", "hhno", "rooms",
                   "owner", "walls", "floors"}));
  EXPECT_EQ(vortest::columnText(households, "household@cmpcode"), (Texts{"111", "112", "121", "122", "141"}));
  // Type 1 is a row found only in the first database, 2 only in the second, and 0 in both.
  // Households 111 and 112 are therefore 1, 121 is 0, and 122 and 141 are 2.
  EXPECT_EQ(vortest::columnText(households, "@row_type"), (Texts{"1", "1", "0", "2", "2"}));
  // A pointer is the running count of child rows up to and including this row. Households 111, 112
  // and 121 have 2, 0 and 1 persons, which gives 2, 2, 3; the households without persons repeat
  // the 3.
  EXPECT_EQ(vortest::columnText(households, "person@ptr"), (Texts{"2", "2", "3", "3", "3"}));
  // The first two households have no deaths, so their pointers stay 0. Then 2, 1 and 1 deaths give
  // 2, 3 and 4.
  EXPECT_EQ(vortest::columnText(households, "death@ptr"), (Texts{"0", "0", "2", "3", "4"}));
  // A household in both keeps the first database's values.
  EXPECT_EQ(vortest::columnText(households, "rooms"), (Texts{"3", "1", "2", "2", "2"}));
  EXPECT_EQ(vortest::columnText(out + "/census002.vbfx", "province@cmpcode"), (Texts{"11", "12", "14"}));
  // The pointers above the pivot must be counted anew for the united rows: province 11 has 2
  // households, 12 has 2 (121 and 122) and 14 has 1, which gives 2, 4, 5.
  EXPECT_EQ(vortest::columnText(out + "/census002.vbfx", "household@ptr"), (Texts{"2", "4", "5"}));
  EXPECT_EQ(vortest::columnText(out + "/census001.vbfx", "province@ptr"), (Texts{"3"}));
  // Both children have the file name census004.vbfx in their own databases, so the merged files
  // carry the entity name in front to stay apart.
  EXPECT_EQ(vortest::columnText(out + "/person_census004.vbfx", "person@cmpcode"), (Texts{"11101", "11102", "12101"}));
  EXPECT_EQ(vortest::columnText(out + "/death_census004.vbfx", "death@cmpcode"),
            (Texts{"12101", "12102", "12201", "14101"}));

  const auto merged = vor::openVxdb(out + "/census.vxdb", nullptr, true);
  EXPECT_EQ(merged->findEntity("DEATH")->parent()->name(), "HOUSEHOLD");
  EXPECT_EQ(merged->findEntity("HOUSEHOLD")->recordCount(false), 5);
  // Both inputs are untouched and open as before.
  EXPECT_EQ(vor::openVxdb(db2, nullptr, true)->findEntity("DEATH")->recordCount(false), 4);
}

TEST_F(DatabaseMerge, APivotBelowTheRootAndAnEmptySide) {
  const std::string db1 = database("db1", kPersons);
  const std::string empty = database("empty", {}, kDeaths);
  // No entity below PROVINCE has the same name in both databases here, which a merge at that level
  // requires.
  const SmallNames homes{"HOME", "DEATH", "ROOM"};
  const std::string db2 = database("db2", kDeathRecords, homes);
  const std::string out = folder("out");
  vortest::captureStdout([&] { vor::tools::databaseMerge(db1, db2, "PROVINCE", out); });
  vortest::expectSoundDatabase(out + "/census.vxdb");
  // Province 11 is only in the first database, 12 is in both, and 14 is only in the second.
  EXPECT_EQ(vortest::columnText(out + "/census002.vbfx", "@row_type"), (Texts{"1", "0", "2"}));
  EXPECT_EQ(vortest::columnText(out + "/census002.vbfx", "household@ptr"), (Texts{"2", "3", "3"}));
  // Province 11 has no homes, 12 has two and 14 has one, so the running count is 0, 2, 3.
  EXPECT_EQ(vortest::columnText(out + "/census002.vbfx", "home@ptr"), (Texts{"0", "2", "3"}));
  EXPECT_EQ(vortest::columnText(out + "/census001.vbfx", "province@ptr"), (Texts{"3"}));

  const std::string out2 = folder("out2");
  vortest::captureStdout([&] { vor::tools::databaseMerge(db1, empty, "HOUSEHOLD", out2); });
  vortest::expectSoundDatabase(out2 + "/census.vxdb");
  // The second database adds no rows, so all three households are of type 1. The death@ptr column
  // must still be there, with 0 in every row.
  EXPECT_EQ(vortest::columnText(out2 + "/census003.vbfx", "@row_type"), (Texts{"1", "1", "1"}));
  EXPECT_EQ(vortest::columnText(out2 + "/census003.vbfx", "death@ptr"), (Texts{"0", "0", "0"}));
}

TEST_F(DatabaseMerge, RefusalsComeBeforeAnyFileIsWritten) {
  const std::string db1 = database("db1", kPersons);
  const std::string persons2 = database("persons2", kDeathRecords, SmallNames{"HOUSEHOLD", "PERSON", "DWELLING9"});
  const std::string db2 = database("db2", kDeathRecords, kDeaths);
  // Removes the compound code variable from the pivot. Rows are matched by that code, so the merge
  // has nothing to compare and must stop.
  const std::string noCode = database("nocode", kDeathRecords, kDeaths, false, [](vortest::CensusFixture& f) {
    dynamic_cast<TVorEntityInternal*>(f.dictionary->findEntity("HOUSEHOLD"))->setCmpcodeVariable(nullptr);
  });
  // PERSON sits below HOME here, not directly below the pivot PROVINCE. This leads to a different
  // message from the case where both pivots have the same child.
  const std::string deeper = database("deeper", kDeathRecords, SmallNames{"HOME", "PERSON", "ROOM"});
  struct Case {
    std::string db2, entity, message;
  };
  const std::vector<Case> cases = {
      {db2, "census", "ERROR: pivot entity 'CENSUS' is the root of the database; merge at an entity below it"},
      {db2, "DEATH", "ERROR: entity 'DEATH' not found in first database."},
      {persons2, "HOUSEHOLD",
       "ERROR: the same entity 'PERSON' is found on both databases as child of pivot entity HOUSEHOLD, maybe you can "
       "use APPEND"},
      {deeper, "PROVINCE", "ERROR: the entity 'PERSON' is found below pivot entity PROVINCE in both databases"},
      {noCode, "HOUSEHOLD", "Can't locate household@cmpcode in database"},
  };
  // All cases share one folder, which must be empty after each of them, so a file left by one
  // refusal shows up at once.
  const std::string out = folder("out");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The starting text differs from an empty string, so the check below also proves that
    // captureStdout filled this in although the call threw.
    std::string printed = "(nothing)";
    try {
      vortest::captureStdout([&] { vor::tools::databaseMerge(db1, c.db2, c.entity, out); }, &printed);
      ADD_FAILURE() << "accepted";
    } catch (const vor::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(fs::is_empty(out));
  }
  EXPECT_THROW(vor::tools::databaseMerge(db1, db2, "HOUSEHOLD", scratch_.path("missing")), fs::filesystem_error);
}

TEST_F(DatabaseMerge, ChildRowsWithoutAParentRowLeaveNoDatabase) {
  const std::string db1 = database("db1", kPersons);
  // The second database's last household claims province 99, which neither database has.
  const std::string db2 = database("db2", kDeathRecords, kDeaths, false, [](vortest::CensusFixture& f) {
    // Follows the last province to its last household, 141, and changes its code to 991. The codes
    // still rise, so the order stays valid and only the search for parent 99 fails. In the merged
    // order 111, 112, 121, 122, 991 it is row 5, counted from one.
    f.root.children[0].second.back().children[0].second.back().values["household@cmpcode"] =
        vor::vor_variant(std::string("991"));
  });
  const std::string out = folder("out");
  try {
    vortest::captureStdout([&] { vor::tools::databaseMerge(db1, db2, "HOUSEHOLD", out); });
    ADD_FAILURE() << "accepted";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "ERROR: entity PROVINCE has no row for the parent code \"99\" of child row 5 (code \"991\")");
  }
  EXPECT_FALSE(fs::exists(out + "/census.vxdb"));
}

TEST_F(DatabaseMerge, AnEncryptedAndAPlainDatabaseGiveAnEncryptedOne) {
  // Only the second database is encrypted, so the result cannot simply follow the first one.
  const std::string db1 = database("db1", kPersons, {}, false);
  const std::string db2 = database("db2", kDeathRecords, kDeaths, true);
  const std::string out = folder("out");
  vortest::captureStdout([&] { vor::tools::databaseMerge(db1, db2, "HOUSEHOLD", out); });
  const auto metadata = vor::decodeVxdb(vor::readWholeBinFile(out + "/census.vxdb"));
  EXPECT_TRUE(metadata.encrypted());
  // The flag in the container says nothing about the files themselves, so each entity file is
  // checked too.
  for (const auto& [name, entity] : metadata.entities()) {
    EXPECT_TRUE(vor::parquetFileEncrypted(out + "/" + entity.path())) << name;
  }
  vortest::expectSoundDatabase(out + "/census.vxdb");
}

// The list forms work in private folders under the user's temporary folder and leave none behind.
class CombineList : public DatabaseMerge {
 protected:
  void SetUp() override {
    DatabaseMerge::SetUp();
    const char* old = getenv("TMPDIR");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    oldTemp_ = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    // With TMPDIR inside the scratch folder, the tests can ask whether the temporary folder is
    // empty without seeing files of other programs.
    setenv("TMPDIR", folder("tmp").c_str(), 1);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so later tests would inherit the change. A
    // variable that was not set is removed again, because an empty value is not the same as none.
    if (oldTemp_) {
      setenv("TMPDIR", oldTemp_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    DatabaseMerge::TearDown();
  }
  std::optional<std::string> oldTemp_;
};

TEST_F(CombineList, ThreeDatabasesMergeIntoOneWithASingleRowType) {
  const std::string db1 = database("db1", kPersons);
  const std::string db2 = database("db2", kDeathRecords, kDeaths);
  const std::string db3 = database("db3", {{"15", {{"1", {"01"}}}}}, SmallNames{"HOUSEHOLD", "BIRTH", "DWELLING3"});
  const std::string out = scratch_.path("out");
  std::string printed;
  std::shared_ptr<TVorDataset> report;
  printed = vortest::captureStdout([&] { report = vor::tools::databaseMerge({db1, db2, db3}, "HOUSEHOLD", out); });
  EXPECT_EQ(vortest::finalMessage(report), "no inconsistencies found");
  vortest::expectSoundDatabase(out + "/census.vxdb");
  const Texts columns = vortest::columnNames(out + "/census003.vbfx");
  EXPECT_EQ(std::count(columns.begin(), columns.end(), "@row_type"), 1);
  // The list is merged step by step, and the last step joins the result of db1 and db2 with db3.
  // Every household from the first two therefore has type 1, and only 151 has type 2; the types of
  // the first step do not survive.
  EXPECT_EQ(vortest::columnText(out + "/census003.vbfx", "@row_type"), (Texts{"1", "1", "1", "1", "1", "2"}));
  EXPECT_EQ(vortest::columnText(out + "/census003.vbfx", "birth@ptr"), (Texts{"0", "0", "0", "0", "0", "1"}));
  EXPECT_NE(printed.find("--Creating final database in " + out + "\n"), std::string::npos);
  EXPECT_NE(printed.find("  New database saved to " + out + "/census.vxdb\n"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(scratch_.path("tmp")));
}

TEST_F(CombineList, ThreeDatabasesAppendAndAFailedStepLeavesNoFolder) {
  const std::string db1 = database("db1", kPersons);
  // Each database continues after the last province of the one before, 11 and 12, then 13, then
  // 14, as appending needs rising codes.
  const std::string db2 = database("db2", {{"13", {{"1", {"01"}}}}});
  const std::string db3 = database("db3", {{"14", {{"1", {"01", "02"}}}}});
  const std::string out = scratch_.path("out");
  // The final copy replaces what an earlier run left.
  fs::create_directories(out);
  // This text is not a Parquet file, so the checks below can pass only if the file was really
  // replaced.
  ScratchDir::writeTo(out + "/census002.vbfx", "stale");
  vortest::captureStdout([&] { vor::tools::databaseAppend({db1, db2, db3}, "PROVINCE", out); });
  vortest::expectSoundDatabase(out + "/census.vxdb");
  EXPECT_EQ(vortest::columnText(out + "/census002.vbfx", "province@cmpcode"), (Texts{"11", "12", "13", "14"}));
  EXPECT_TRUE(fs::is_empty(scratch_.path("tmp")));

  // db1 again after db3: codes go back, the second step fails.
  EXPECT_THROW(vortest::captureStdout([&] { vor::tools::databaseAppend({db1, db3, db1}, "PROVINCE", scratch_.path("o2")); }),
               vor::exception);
  // The first step had already succeeded when the second failed, so its intermediate database has
  // to be removed as well.
  EXPECT_TRUE(fs::is_empty(scratch_.path("tmp")));
  EXPECT_THROW(vor::tools::databaseAppend({db1}, "PROVINCE", scratch_.path("o3")), vor::exception);
  // A list with one database is refused before the output folder is created.
  EXPECT_FALSE(fs::exists(scratch_.path("o3")));
}

}  // namespace
