// Comparing the structure of two databases: each difference is the one exception it names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dicx_fixture.h"
#include "tools_support.h"
#include "vorengine/dataset.h"
#include "vorengine/exception.h"
#include "vorengine/tools.h"

namespace {

using Edit = std::function<void(vortest::CensusFixture&)>;

// Writes two copies of a census, changes one or both through an Edit, and checks what the
// structure comparison answers. A match must give an empty dataset and a difference must throw, so
// compare() turns both outcomes into one text that a table of cases can state. The second test
// passes other dictionary formats and missing paths directly, without an Edit. An Edit runs on the
// fixture's dictionary while the census is being written.
class DatabaseCompare : public vortest::ToolsTest {
 protected:
  std::string compare(const Edit& first, const Edit& second) {
    // The counter rises here and is only read on the next line, so both folders of a pair share a
    // number and no case writes into an earlier one's folder.
    const std::string db1 = writeCensus(scratch_.path("db1-" + std::to_string(++count_)), false, first);
    const std::string db2 = writeCensus(scratch_.path("db2-" + std::to_string(count_)), false, second);
    try {
      const auto result = vor::tools::databaseCompare(db1, db2);
      // Equal means a dataset that exists but has no fields, rows or metadata; a null result
      // counts as a failure.
      return result && result->fieldCount() == 0 && result->rowCount() == 0 && result->metadata().empty()
                 ? "equal"
                 : "not an empty dataset";
    } catch (const vor::exception& e) {
      return e.what();
    }
  }
  int count_ = 0;
};

TEST_F(DatabaseCompare, ReportsTheFirstDifference) {
  // Only the name is kept and the lookup waits until the Edit runs, because each database has its
  // own dictionary and none exists yet when the cases are built.
  const auto entity = [](const char* name) {
    return [name](vortest::CensusFixture& f) { return f.dictionary->findEntity(name); };
  };
  const auto rename = [=](const char* name, const char* to, const char* alias = "") {
    return Edit([=](vortest::CensusFixture& f) {
      // The alias is set through the new name, since the old one may no longer be found after the
      // renaming. Passing the same name twice changes the alias alone.
      entity(name)(f)->setName(to);
      entity(to)(f)->setAlias(alias);
    });
  };
  const auto notSelectable = [=](const char* name) {
    return Edit([=](vortest::CensusFixture& f) { entity(name)(f)->setSelectable(false); });
  };
  const auto codeVariable = [=](const char* name, const char* variable) {
    return Edit([=](vortest::CensusFixture& f) { entity(name)(f)->setCodeVar(f.dictionary->findVariable(variable)); });
  };
  // JOB would also be an entity found only in db2, yet the expected message speaks of the counts,
  // 5 against 6, so the counts are compared before the names.
  const Edit extraEntity = [](vortest::CensusFixture& f) {
    TVorEntity* extra = f.dictionary->createVirtualEntity(f.dictionary->findEntity("PERSON"));
    extra->setName("JOB");
    extra->setActive(true);
  };
  const Edit none;
  // Each case edits either side, since the messages depend on which database has the entity or the
  // property.
  struct Case {
    const char* what;
    Edit first;
    Edit second;
    const char* expected;
  } cases[] = {
      {"two copies", none, none, "equal"},
      {"more entities in db2", none, extraEntity, "ERROR: db1 has 5 entities,  db2 has 6 entities"},
      {"an entity only in db1", none, rename("DWELLING", "HOUSE"), "ERROR: Entity DWELLING is in db1, but not in db2"},
      // db2's HOUSE answers to db1's DWELLING by its alias, db1 has no HOUSE.
      {"an entity only in db2", none, rename("DWELLING", "HOUSE", "DWELLING"),
       "ERROR: Entity HOUSE is in db2, but not in db1"},
      {"selectable only in db1", none, notSelectable("PROVINCE"),
       "ERROR: Entity PROVINCE is selectable in db1, but not in db2"},
      {"selectable only in db2", notSelectable("HOUSEHOLD"), none,
       "ERROR: Entity HOUSEHOLD is selectable in db2, but not in db1"},
      {"different code variables", none, codeVariable("PERSON", "PERSON.AGE"),
       "ERROR: Entity code for PERSON is not the same, entity1=PNUM, entity2=AGE"},
      {"letter case alone", none,
       [](vortest::CensusFixture& f) {
         f.dictionary->findEntity("PERSON")->setName("Person");
         // The variable is looked up in capitals after its entity became Person, so this relies on
         // lookups that ignore letter case too.
         f.dictionary->findVariable("PERSON.PNUM")->setName("pnum");
       },
       "equal"},
      {"an alias on each side", rename("PERSON", "PERSON", "INDIVIDUAL"), rename("PERSON", "INDIVIDUAL", "PERSON"),
       "equal"},
  };
  // The case's description is printed on failure, and the remaining cases still run.
  for (const auto& c : cases) EXPECT_EQ(compare(c.first, c.second), c.expected) << c.what;
}

TEST_F(DatabaseCompare, OnlyContainersAreCompared) {
  const std::string db = writeCensus(scratch_.path("db"), false);
  const std::string json = std::string(VOR_TEST_DATA_DIR) + "/language/census.json";
  const std::string dicx = vortest::writeDicxDatabase(scratch_.path("legacy"), "Census", vortest::censusDicx());
  // The name has the container's extension, so the expected error concerns the absent file and not
  // the format.
  const std::string missing = scratch_.path("none.vxdb");
  const auto error = [](const std::string& db1, const std::string& db2) {
    try {
      vor::tools::databaseCompare(db1, db2);
    } catch (const vor::exception& e) {
      return std::string(e.what());
    }
    // Returned when nothing is thrown, so that a comparison that wrongly succeeds fails with a
    // readable text.
    return std::string("no error");
  };
  // The same JSON dictionary is tried on each side, because the message names the side at fault.
  EXPECT_EQ(error(json, db), "ERROR: db1 [" + json + "] is not in VXDB format");
  EXPECT_EQ(error(db, json), "ERROR: db2 [" + json + "] is not in VXDB format");
  EXPECT_EQ(error(db, dicx), "ERROR: db2 [" + dicx + "] is not in VXDB format");
  EXPECT_EQ(error(missing, db), "**file [" + missing + "] not found");
  EXPECT_EQ(error(db, missing), "**file [" + missing + "] not found");
}

}  // namespace
