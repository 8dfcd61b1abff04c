/*
 * Runs one small census through a full write and reopen, once plain and once encrypted, and checks
 * what the entity readers give back. The fixture's own dictionary writes the files and keeps the
 * counters of that load, while a second dictionary, read from the container, serves the reads.
 * Readers are opened from the root down, each entity is positioned on its parent's current record,
 * and its variables then advance one value per record. The tests compare that walk, the record
 * counts, the lookups by code and whole text columns with the same twelve records.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "vbfx_fixture.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"

namespace {

using vortest::CensusFixture;

// Gives the message of what f throws, or "no error", so a test that expects a message also fails
// readably when nothing is thrown. Only std::exception and its descendants are caught.
std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

// The value and state of a variable's current record: "NA(v)" and "MV(v)" mark the states.
std::string cell(TVorVariable* v) {
  auto* variable = dynamic_cast<TVorVariableInternal*>(v);
  // Reals go through fmt, which prints the shortest exact form: 100.5 stays "100.5" and 50.0
  // becomes "50". Other types give their code text, which keeps leading zeros such as "01".
  std::string text = variable->type() == VAR_TYPE_REAL ? fmt::format("{}", variable->asReal()) : variable->codeText();
  if (variable->state() == VAR_STATE_NOTAPPL) return "NA(" + text + ")";
  if (variable->state() == VAR_STATE_MISSING) return "MV(" + text + ")";
  return text;
}

class EntityFiles : public ::testing::TestWithParam<bool> {
 protected:
  // The database is written as creation writes it and reopened from its container.
  void SetUp() override {
    // A fatal failure inside SetUp keeps the test body from running, so the tests may use
    // dictionary_ without a null check.
    dictionary_ = vor::readDictionary(fixture_.writeDatabase(), nullptr, true);
    ASSERT_TRUE(dictionary_);
  }

  // Looks in the reopened dictionary, the one to read records from.
  TVorEntityInternalVbfx* entity(const std::string& name) {
    return vortest::FixtureWriter::vbfx(dictionary_->findEntity(name));
  }
  // Looks in the dictionary that wrote the files; its entities still hold the load states of
  // creation.
  TVorEntityInternalVbfx* written(const std::string& name) {
    return vortest::FixtureWriter::vbfx(fixture_.dictionary->findEntity(name));
  }
  // Opens the chain from the root down, as callers of the code lookups must.
  void openAll() {
    // The order matters: a child takes its record pointers from a column in its parent's file, so
    // the parent must be open first.
    for (const char* name : {"CENSUS", "PROVINCE", "HOUSEHOLD", "PERSON"}) entity(name)->open();
  }
  // Every variable that a record of the entity reads, in file order.
  std::vector<TVorVariableInternal*> readVariables(TVorEntityInternalVbfx* e) {
    std::vector<TVorVariableInternal*> out;
    // An entity without these optional columns returns null here, as PROVINCE does. When present
    // they come before the ordinary variables, and the expected lines of the walk rely on that
    // order.
    if (e->sdcVariable()) out.push_back(dynamic_cast<TVorVariableInternal*>(e->sdcVariable().get()));
    if (e->cmpcodeVariable()) out.push_back(dynamic_cast<TVorVariableInternal*>(e->cmpcodeVariable().get()));
    for (auto* v : e->allVariables()) out.push_back(dynamic_cast<TVorVariableInternal*>(v));
    return out;
  }

  // Walks every record as the analysis interpreter does (entities opened from the root down, each
  // variable opened once and read in order) and logs one line per record.
  std::vector<std::string> walk() {
    openAll();
    std::map<TVorEntity*, std::vector<TVorVariableInternal*>> variables;
    for (const char* name : {"PROVINCE", "HOUSEHOLD", "PERSON"}) {
      variables[entity(name)] = readVariables(entity(name));
      // Opened once for the whole walk, not once per parent: child records lie in the file in the
      // order of their parents, so each column is read straight through.
      for (auto* v : variables[entity(name)]) v->open();
    }
    std::vector<std::string> lines;
    // Held in a std::function captured by reference so that the lambda can call itself for the
    // next level.
    std::function<void(TVorEntityInternalVbfx*, int)> visit = [&](TVorEntityInternalVbfx* parent, int depth) {
      for (auto* c : parent->children()) {
        if (c->isVirtual()) continue;
        auto* child = vortest::FixtureWriter::vbfx(c);
        // Limits the child to the records under the parent's current one, so it must come before
        // the first next() and be repeated for each parent record.
        child->positionOnParent(parent);
        while (child->next()) {
          std::string values;
          for (auto* v : variables[child]) {
            // Variables do not follow the entity by themselves. Each must advance exactly once per
            // record; one skipped or extra step would shift all later values of that column.
            v->next();
            values += fmt::format(" {}={}", v->name(), cell(v));
          }
          const std::string line =
              fmt::format("{}{} {}:{}", std::string(depth, ' '), child->name(), child->currentCode(), values);
          lines.push_back(line);
          // Descends while the child still stands on this record, so the lines come out parent
          // first, with one more leading space per level.
          visit(child, depth + 1);
        }
      }
    };
    visit(entity("CENSUS"), 0);
    // Every value was read: one more is past the end of its column.
    EXPECT_THROW(variables[entity("PERSON")].front()->next(), vor::exception);
    return lines;
  }

  ScratchDir dir_;
  CensusFixture fixture_{dir_.path(), "Census", GetParam()};
  std::shared_ptr<TVorDictionary> dictionary_;
};

// The code after the entity name joins the codes of the levels above: province 11, household 1 and
// person 01 give 11101. A parent without children, such as household 112 or province 13, is
// followed directly by the next record of its own or a higher level.
TEST_P(EntityFiles, WalkReturnsEveryValueStateAndCode) {
  const std::vector<std::string> expected = {
      "PROVINCE 11: PROV=11 PNAME=Norte PAREA=100.5",
      " HOUSEHOLD 111: household@sdc=0.5 household@cmpcode=111 HHNO=1 ROOMS=3 OWNER=1 WALLS=adobe FLOORS=1",
      "  PERSON 11101: person@sdc=0.1 PNUM=01 AGE=30 INCOME=1500.25 NAME=Ana WORKER=1",
      "  PERSON 11102: person@sdc=0.2 PNUM=02 AGE=NA(998) INCOME=20 NAME=Bruno WORKER=0",
      " HOUSEHOLD 112: household@sdc=1.5 household@cmpcode=112 HHNO=2 ROOMS=NA(98) OWNER=0 WALLS=brick FLOORS=2",
      // 99 is missing: the integer compares with the code 99.9 truncated.
      " HOUSEHOLD 113: household@sdc=2.5 household@cmpcode=113 HHNO=3 ROOMS=MV(99) OWNER=1 WALLS=wood FLOORS=1",
      // Values outside the valid ranges were written as missing.
      "  PERSON 11301: person@sdc=0.3 PNUM=01 AGE=MV(999) INCOME=MV(-1) NAME=Jos\xc3\xa9 WORKER=0",
      "PROVINCE 12: PROV=12 PNAME=Sur PAREA=50",
      " HOUSEHOLD 121: household@sdc=3.5 household@cmpcode=121 HHNO=1 ROOMS=4 OWNER=0 WALLS=stone FLOORS=3",
      "  PERSON 12101: person@sdc=0.25 PNUM=01 AGE=45 INCOME=NA(-2) NAME=Luz WORKER=0",
      "  PERSON 12102: person@sdc=0.75 PNUM=02 AGE=MV(999) INCOME=10 NAME=Eva WORKER=1",
      "PROVINCE 13: PROV=13 PNAME=Este PAREA=0"};
  EXPECT_EQ(walk(), expected);
}

TEST_P(EntityFiles, CountsComeFromWhatWasWritten) {
  auto* census = entity("CENSUS");
  EXPECT_EQ(census->recordCount(false), 1);
  // With true the count takes in all levels below: 1 census, 3 provinces, 4 households and 5
  // persons make 13.
  EXPECT_EQ(census->recordCount(true), 1 + 3 + 4 + 5);
  for (const char* name : {"PROVINCE", "HOUSEHOLD", "PERSON"}) entity(name)->setActive(true);
  // The root's one record is never counted by creation.
  EXPECT_EQ(census->activeRecordCount(true), 3 + 4 + 5);
  EXPECT_EQ(entity("HOUSEHOLD")->recordCount(true), 4 + 5);
  // Switching PERSON off takes its 5 records out of the sum, from 12 to 7, though they are still
  // in the file.
  entity("PERSON")->setActive(false);
  EXPECT_EQ(census->activeRecordCount(true), 3 + 4);

  // Load states: records per entity, columns per entity, values per state.
  struct Expected {
    const char* entity;
    std::int64_t count;
    bool sdc, cmpcode;
  } entities[] = {{"CENSUS", 0, false, false}, {"PROVINCE", 3, false, false}, {"HOUSEHOLD", 4, true, true},
                  {"PERSON", 5, true, false}};
  for (const auto& e : entities) {
    auto* state = static_cast<TVorCreateEntityState*>(written(e.entity)->loadState());
    ASSERT_NE(state, nullptr) << e.entity;
    EXPECT_EQ(state->count, e.count) << e.entity;
    EXPECT_EQ(state->hasSdc, e.sdc) << e.entity;
    EXPECT_EQ(state->hasCmpcode, e.cmpcode) << e.entity;
  }
  // The load states are chained like the entities, by pointer to the parent's own state object
  // rather than to a copy.
  EXPECT_EQ(static_cast<TVorCreateEntityState*>(written("PERSON")->loadState())->parent,
            written("HOUSEHOLD")->loadState());
  struct Counters {
    const char* variable;
    std::int64_t valid, notApplicable, missing;
  } counters[] = {{"PERSON.AGE", 2, 1, 2},
                  {"PERSON.INCOME", 3, 1, 1},
                  // Written as valid, the rooms 98 and 99 are stored as the codes they equal.
                  {"HOUSEHOLD.ROOMS", 2, 1, 1}};
  for (const auto& c : counters) {
    auto state = dynamic_cast<TVorVariableInternal*>(fixture_.dictionary->findVariable(c.variable))->loadState();
    ASSERT_TRUE(state) << c.variable;
    // Despite its name, total holds the valid values only. The five ages are 30, 45, one 998 and
    // two 999, which gives 2 valid, 1 not applicable and 2 missing.
    EXPECT_EQ(state->total, c.valid) << c.variable;
    EXPECT_EQ(state->notApplicable, c.notApplicable) << c.variable;
    EXPECT_EQ(state->missing, c.missing) << c.variable;
  }
  // The map is keyed by the entity name in lower case.
  EXPECT_EQ(fixture_.dictionary->entityFiles().at("household"), "census003.vbfx");
}

TEST_P(EntityFiles, CodeLookupsTellNotFoundApart) {
  using Found = std::optional<std::pair<int, int>>;
  const Found none;
  // Below the root, a found record gives its file row less one in both halves: person 12102 is in
  // row 4, so the pair is (3, 3). The first row therefore gives (-1, -1), which means found; only
  // an empty optional means not found.
  struct FindCase {
    const char* entity;
    const char* code;
    Found expected;
  } finds[] = {
      {"CENSUS", "", std::make_pair(0, -1)},
      {"PROVINCE", "11", std::make_pair(-1, -1)},  // row 0: one less than the row
      {"PROVINCE", "13", std::make_pair(1, 1)},
      {"PROVINCE", "99", none},
      {"HOUSEHOLD", "111", std::make_pair(-1, -1)},
      {"HOUSEHOLD", "113", std::make_pair(1, 1)},
      {"HOUSEHOLD", "121", std::make_pair(2, 2)},
      {"HOUSEHOLD", "114", none},
      {"HOUSEHOLD", "131", none},  // a province without households
      {"HOUSEHOLD", "991", none},  // unknown parent
      {"PERSON", "11101", std::make_pair(-1, -1)},
      {"PERSON", "11301", std::make_pair(1, 1)},
      {"PERSON", "12102", std::make_pair(3, 3)},
      {"PERSON", "11201", none},  // a household without persons
  };
  for (const auto& c : finds) {
    openAll();
    EXPECT_EQ(entity(c.entity)->findRecord(c.code), c.expected) << c.entity << " " << c.code;
  }

  // The end is exclusive, so end minus begin is the number of children: province 12 gives (4, 3),
  // one household in row 3. A known parent without children gives an empty range at its place in
  // the file, (4, 4) for province 13, while an unknown code gives (0, 0).
  struct RangeCase {
    const char* entity;
    const char* parentCode;
    std::pair<int, int> expected;  // (end, begin)
  } ranges[] = {
      {"PROVINCE", "", {3, 0}},    {"HOUSEHOLD", "11", {3, 0}}, {"HOUSEHOLD", "12", {4, 3}},
      {"HOUSEHOLD", "13", {4, 4}}, {"HOUSEHOLD", "99", {0, 0}}, {"PERSON", "111", {2, 0}},
      {"PERSON", "112", {2, 2}},   {"PERSON", "113", {3, 2}},   {"PERSON", "121", {5, 3}},
      {"PERSON", "999", {0, 0}},
  };
  for (const auto& c : ranges) {
    openAll();
    EXPECT_EQ(entity(c.entity)->childRange(c.parentCode), c.expected) << c.entity << " " << c.parentCode;
  }

  using Counts = std::vector<std::pair<std::string, int>>;
  // One entry for each entity below the given one, summed over all levels: province 11 has 3
  // households, and 2 + 0 + 1 persons in them. An unknown code gives zeros, not an error, and the
  // lowest entity gives an empty list.
  struct CountCase {
    const char* entity;
    const char* code;
    Counts expected;
  } counts[] = {
      {"PROVINCE", "11", {{"HOUSEHOLD", 3}, {"PERSON", 3}}}, {"PROVINCE", "12", {{"HOUSEHOLD", 1}, {"PERSON", 2}}},
      {"PROVINCE", "13", {{"HOUSEHOLD", 0}, {"PERSON", 0}}}, {"PROVINCE", "99", {{"HOUSEHOLD", 0}, {"PERSON", 0}}},
      {"HOUSEHOLD", "111", {{"PERSON", 2}}},                  {"HOUSEHOLD", "112", {{"PERSON", 0}}},
      {"PERSON", "12102", {}},
  };
  for (const auto& c : counts) {
    // No openAll() here: each call leaves the chain closed, so the next one has to open what it
    // needs by itself.
    EXPECT_EQ(entity(c.entity)->childRecordCounts(c.code), c.expected) << c.entity << " " << c.code;
    // Every entity is closed afterwards.
    EXPECT_FALSE(entity("PROVINCE")->isReading());
  }

  using Codes = std::vector<std::pair<std::string, std::string>>;
  // Each pair is the child's own code, without the parent's part, and its label. Provinces are
  // labelled by name; households and persons have an empty label.
  EXPECT_EQ(entity("CENSUS")->childRecords("", "PROVINCE"), (Codes{{"11", "Norte"}, {"12", "Sur"}, {"13", "Este"}}));
  EXPECT_EQ(entity("PROVINCE")->childRecords("11", "HOUSEHOLD"), (Codes{{"1", ""}, {"2", ""}, {"3", ""}}));
  EXPECT_EQ(entity("HOUSEHOLD")->childRecords("121", "PERSON"), (Codes{{"01", ""}, {"02", ""}}));
  // A parent without children and an unknown parent both give an empty list, so this call does not
  // tell them apart.
  EXPECT_EQ(entity("HOUSEHOLD")->childRecords("112", "PERSON"), Codes{});
  EXPECT_EQ(entity("HOUSEHOLD")->childRecords("999", "PERSON"), Codes{});
  // Left to the end because it changes the dictionary for the calls after it; the next test gets a
  // fresh one.
  entity("PERSON")->setSelectable(false);
  EXPECT_EQ(errorOf([&] { entity("PERSON")->childRecordCounts("11101"); }), "Entity 'PERSON' not selectable");
}

TEST_P(EntityFiles, WholeColumnsAndOptionalColumns) {
  openAll();
  // Column names match in any letter case, and the values come for the whole file, across all
  // parents, in file order.
  EXPECT_EQ(entity("HOUSEHOLD")->columnAsString("HOUSEHOLD@CMPCODE"),
            (std::vector<std::string>{"111", "112", "113", "121"}));
  EXPECT_EQ(entity("PERSON")->columnAsString("name"),
            (std::vector<std::string>{"Ana", "Bruno", "Jos\xc3\xa9", "Luz", "Eva"}));
  EXPECT_EQ(errorOf([&] { entity("PERSON")->columnAsString("age"); }),
            "Column [age] of entity [PERSON] is not a text column");
  EXPECT_THROW(entity("PERSON")->columnAsString("nothing"), vor::exception);
  EXPECT_TRUE(entity("HOUSEHOLD")->hasSdc());
  EXPECT_TRUE(entity("PERSON")->hasSdc());
  EXPECT_FALSE(entity("PROVINCE")->hasSdc());
  EXPECT_FALSE(entity("CENSUS")->hasSdc());
}

// Bool() runs each test with false and then true, and the lambda turns the flag into the last part
// of the test's name.
INSTANTIATE_TEST_SUITE_P(PlainAndEncrypted, EntityFiles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });

}  // namespace
