// Appending one entity of a second small database to a first one.
#include <gtest/gtest.h>

#include "combine_support.h"
#include "vorengine/exception.h"

namespace {

namespace fs = std::filesystem;
using vortest::SmallCensus;
using Texts = std::vector<std::string>;

// Builds each small database in its own scratch folder and names the files of the usual output
// folder. `edit` runs after the census was filled in, so it can change both the dictionary and the
// finished records.
class DatabaseAppend : public vortest::ToolsTest {
 protected:
  std::string database(const std::string& name, const SmallCensus& census, bool encrypted = false,
                       const std::function<void(vortest::CensusFixture&)>& edit = {}) {
    return writeCensus(scratch_.path(name), encrypted, [&](vortest::CensusFixture& f) {
      vortest::fillSmallCensus(f, census);
      if (edit) edit(f);
    });
  }
  std::string out(const std::string& file) const { return scratch_.path("out") + "/" + file; }
};

// db1: provinces 11 and 12; db2 adds households to 12 and a new province 14.
const SmallCensus kFirst = {{"11", {{"1", {"01", "02"}}, {"2", {}}}}, {"12", {{"1", {"01"}}}}};
// Its first household code, 12 + 3 = "123", comes after "121", the last one of the first database;
// the append accepts nothing lower or equal.
const SmallCensus kSecond = {{"12", {{"3", {"01", "02", "03"}}}}, {"14", {{"1", {"01"}}, {"2", {"01"}}}}};

TEST_F(DatabaseAppend, ASharedAncestorGainsChildrenAndNewAncestorsFollowInCodeOrder) {
  const std::string db1 = database("db1", kFirst);
  const std::string db2 = database("db2", kSecond);
  std::shared_ptr<TVorDataset> report;
  // The entity is given in lower case and still finds HOUSEHOLD. The report is assigned inside the
  // lambda because captureStdout returns only the printed text.
  vortest::captureStdout([&] { report = vor::tools::databaseAppend(db1, db2, "household", scratch_.path("out")); });
  EXPECT_EQ(vortest::finalMessage(report), "no inconsistencies found");
  vortest::expectSoundDatabase(out("census.vxdb"));

  EXPECT_EQ(vortest::columnText(out("census002.vbfx"), "province@cmpcode"), (Texts{"11", "12", "14"}));
  // Running totals of households: province 11 keeps 2, province 12 has 121 and the added 123,
  // which makes 4, and the new province 14 brings 2 more, which makes 6.
  EXPECT_EQ(vortest::columnText(out("census002.vbfx"), "household@ptr"), (Texts{"2", "4", "6"}));
  EXPECT_EQ(vortest::columnText(out("census002.vbfx"), "pname"), (Texts{"P11", "P12", "P14"}));
  EXPECT_EQ(vortest::columnText(out("census001.vbfx"), "province@ptr"), (Texts{"3"}));
  EXPECT_EQ(vortest::columnText(out("census003.vbfx"), "household@cmpcode"),
            (Texts{"111", "112", "121", "123", "141", "142"}));
  // The six households have 2, 0, 1, 3, 1 and 1 persons. The second database's own totals 3, 4, 5
  // are thus raised by the 3 persons of the first, to 6, 7, 8.
  EXPECT_EQ(vortest::columnText(out("census003.vbfx"), "person@ptr"), (Texts{"2", "2", "3", "6", "7", "8"}));
  // The fixture derives the owner from the character code of the household number modulo 2, so "1"
  // and "3" give true and "2" gives false.
  EXPECT_EQ(vortest::columnText(out("census003.vbfx"), "owner"),
            (Texts{"true", "false", "true", "true", "true", "false"}));
  EXPECT_EQ(vortest::columnText(out("census004.vbfx"), "person@cmpcode"),
            (Texts{"11101", "11102", "12101", "12301", "12302", "12303", "14101", "14201"}));
  const auto dictionary = vor::openVxdb(out("census.vxdb"), nullptr, true);
  EXPECT_EQ(dictionary->findEntity("PROVINCE")->recordCount(false), 3);
  EXPECT_EQ(dictionary->findEntity("PERSON")->recordCount(false), 8);
}

TEST_F(DatabaseAppend, CodesOutOfOrderOrSharedAreRefusedNamingBothCodes) {
  const std::string db1 = database("db1", kFirst);
  struct Case {
    SmallCensus second;
    std::string message;
  };
  // The first case has a lower code ("113" before "121"), the second an equal one, so the order
  // must be strict. Sharing a province is not the problem, as the test above shares 12.
  const std::vector<Case> cases = {
      {{{"11", {{"3", {"01"}}}}},
       "ERROR: entity HOUSEHOLD: the second database's first code \"113\" does not follow the first database's last "
       "code \"121\""},
      {{{"12", {{"1", {"01"}}}}},
       "ERROR: entity HOUSEHOLD: the second database's first code \"121\" does not follow the first database's last "
       "code \"121\""},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The counter gives every case its own database folder.
    const std::string db2 = database("db2_" + std::to_string(n++), c.second);
    try {
      vortest::captureStdout([&] { vor::tools::databaseAppend(db1, db2, "HOUSEHOLD", scratch_.path("out")); });
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.message;
    } catch (const vor::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_FALSE(fs::exists(out("census.vxdb")));
  }
}

TEST_F(DatabaseAppend, RefusalsComeBeforeAnyFileIsWritten) {
  const std::string db1 = database("db1", kFirst);
  const std::string db2 = database("db2", kSecond);
  const std::string noCode = database("nocode", kSecond, false, [](vortest::CensusFixture& f) {
    // PERSON without its code column.
    auto* person = dynamic_cast<TVorEntityInternal*>(f.dictionary->findEntity("PERSON"));
    person->setCmpcodeVariable(nullptr);
  });
  const std::string renamed = database("renamed", kSecond, false, [](vortest::CensusFixture& f) {
    f.dictionary->findEntity("PERSON")->findVariable("NAME", false)->setName("FULLNAME");
    // The records are keyed by variable name, so the values have to be stored under the new name
    // as well. The three loops go down through provinces, households and persons.
    for (auto& p : f.root.children[0].second)
      for (auto& h : p.children[0].second)
        for (auto& r : h.children[0].second) r.values["FULLNAME"] = r.values["NAME"];
  });
  const std::string retyped = database("retyped", kSecond, false, [](vortest::CensusFixture& f) {
    // AGE becomes the text column and NAME the integer one.
    TVorEntity* person = f.dictionary->findEntity("PERSON");
    TVorVariable* age = person->findVariable("AGE", false);
    // Both variables are looked up before either is renamed; after the first setName the name NAME
    // would fit two of them.
    TVorVariable* name = person->findVariable("NAME", false);
    age->setName("NAME");
    name->setName("AGE");
    // The values change places along with the names, so each variable still gets values of its own
    // type.
    for (auto& p : f.root.children[0].second)
      for (auto& h : p.children[0].second)
        for (auto& r : h.children[0].second) std::swap(r.values["AGE"], r.values["NAME"]);
  });
  // A province level with a second child that an append below HOUSEHOLD would leave without a file.
  const auto school = [](vortest::CensusFixture& f) {
    vortest::CensusFixture::entity(f.dictionary->findEntity("PROVINCE"), "SCHOOL")->setSelectable(false);
  };
  const std::string school1 = database("school1", kFirst, false, school);
  const std::string school2 = database("school2", kSecond, false, school);
  struct Case {
    std::string db1, db2, entity, output, message;
  };
  const std::string output = scratch_.path("out");
  // An unknown entity is quoted as typed ('street'), a known one by its dictionary name
  // ('CENSUS'). SCHOOL appears twice: present only in the second database it is refused as unknown
  // to the first, and present in both it reaches the later check on children left without a file.
  const std::vector<Case> cases = {
      {db1, scratch_.path("none.vxdb"), "HOUSEHOLD", output, "**file [" + scratch_.path("none.vxdb") + "] not found"},
      {db1, db2, "street", output, "ERROR: entity 'street' not found in first database."},
      {db1, db2, "census", output, "ERROR: entity 'CENSUS' is the root of the database; append the entity below it"},
      {db1, db2, "HOUSEHOLD", scratch_.path("db2"),
       "ERROR: output folder [" + scratch_.path("db2") + "] holds the files of database [" + db2 +
           "]: choose another folder"},
      {db1, noCode, "HOUSEHOLD", output,
       "ERROR: entity file [" + scratch_.path("nocode") + "/census004.vbfx] of entity PERSON has no column "
       "[person@cmpcode]"},
      {db1, renamed, "HOUSEHOLD", output,
       "ERROR: column [name] of file [" + scratch_.path("db1") + "/census004.vbfx] is not in file [" +
           scratch_.path("renamed") + "/census004.vbfx]"},
      {db1, retyped, "HOUSEHOLD", output, "Invalid column type at index 3: type1=int64, type2=string"},
      {db1, school2, "HOUSEHOLD", output, "ERROR: the entity 'SCHOOL' is not i db1"},
      {school1, school2, "HOUSEHOLD", output,
       "ERROR: entity PROVINCE has the child entity SCHOOL, which is neither combined nor copied: the new database "
       "could not be opened"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // captureStdout overwrites this text only when the work throws, so finding it empty afterwards
    // proves that the refusal came and that nothing was printed before it.
    std::string printed = "(nothing)";
    try {
      vortest::captureStdout([&] { vor::tools::databaseAppend(c.db1, c.db2, c.entity, c.output); }, &printed);
      ADD_FAILURE() << "accepted";
    } catch (const vor::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(printed, "");
    // Looks at the usual output folder even in the case that passes the folder of db2 as its
    // output.
    EXPECT_FALSE(fs::exists(output));
  }
}

TEST_F(DatabaseAppend, ProtectionAndEncryptionAreCarriedOver) {
  struct Case {
    bool encrypted1, encrypted2;
  };
  // One encrypted input, on either side, is enough to encrypt the result; only two plain inputs
  // give a plain one.
  for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(std::to_string(c.encrypted1) + std::to_string(c.encrypted2));
    // The flags are part of the folder names, so the three combinations do not share files.
    const std::string db1 = database(fmt::format("p1_{}{}", c.encrypted1, c.encrypted2), kFirst, c.encrypted1);
    const std::string db2 = database(fmt::format("p2_{}{}", c.encrypted1, c.encrypted2), kSecond, c.encrypted2);
    const std::string output = scratch_.path(fmt::format("out_{}{}", c.encrypted1, c.encrypted2));
    vortest::captureStdout([&] { vor::tools::databaseAppend(db1, db2, "HOUSEHOLD", output); });
    const bool encrypted = c.encrypted1 || c.encrypted2;
    const auto metadata = vor::decodeVxdb(vor::readWholeBinFile(output + "/census.vxdb"));
    EXPECT_EQ(metadata.encrypted(), encrypted);
    // The container's flag alone is not enough: each entity file it lists must be encrypted, or
    // plain, in the same way.
    for (const auto& [name, entity] : metadata.entities()) {
      EXPECT_EQ(vor::parquetFileEncrypted(output + "/" + entity.path()), encrypted) << name;
    }
    vortest::expectSoundDatabase(output + "/census.vxdb");
  }
}

}  // namespace
