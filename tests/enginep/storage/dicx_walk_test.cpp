// A generated legacy database read back through the record walk: every value, state and full code.
#include <gtest/gtest.h>

#include "dicx_fixture.h"
#include "dicx_walk.h"
#include "scratch_dir.h"
#include "vorengine/dicx.h"

namespace {

// Generates a census database, loads it, walks its records and compares them with columns computed
// from the same census description. The walk yields records by entity name, each with its values,
// states and composed code. Literal expectations for codes, states, variable roles and a value
// label follow, so these do not rest on the computed columns.
TEST(DicxWalk, TheWalkReproducesTheGeneratedValues) {
  ScratchDir dir;
  const auto census = vortest::censusDicx();
  const auto dictionary = vor::readDictionaryXml(vortest::writeDicxDatabase(dir.path(), "Census", census), nullptr, true);
  const auto walked = vortest::walkDictionary(*dictionary);
  const auto expected = vortest::expectedColumns(census.root);
  for (const auto& [entity, columns] : expected) {
    SCOPED_TRACE(entity);
    ASSERT_EQ(walked.count(entity), 1u);
    const auto& records = walked.at(entity);
    for (const auto& [name, values] : columns) {
      // Asserted before the loop, because records is indexed by the positions of the expected
      // values.
      ASSERT_EQ(records.size(), values.size()) << name;
      for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(records[i].values.at(name), values[i]) << name << " " << i;
    }
  }
  const auto codes = [&](const std::string& entity) {
    std::vector<std::string> out;
    for (const auto& r : walked.at(entity)) out.push_back(r.code);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(codes("PROVINCE"), (V{"11", "12", "13"}));
  // A code extends its parent's: household 111 is province 11 followed by 1. No code starts with
  // 13, as that province has no households.
  EXPECT_EQ(codes("HOUSEHOLD"), (V{"111", "112", "113", "121"}));
  EXPECT_EQ(codes("PERSON"), (V{"1111", "1112", "1131", "1211", "1212"}));
  // A level without a code variable adds its record number.
  EXPECT_EQ(codes("FLAT"), (V{"1111", "1112", "1231"}));
  const auto& people = walked.at("PERSON");
  // Positions follow the PERSON codes above: people[2] is 1131 and people[3] is 1211.
  EXPECT_EQ(people[2].states.at("AGE"), VAR_STATE_MISSING);
  EXPECT_EQ(people[3].states.at("AGE"), VAR_STATE_NOTAPPL);
  EXPECT_EQ(people[0].states.at("AGE"), VAR_STATE_REGULAR);
  EXPECT_EQ(dictionary->findEntity("HOUSEHOLD")->weightVar()->name(), "WEIGHT");
  EXPECT_EQ(dictionary->findEntity("PROVINCE")->labelVar()->name(), "PNAME");
  EXPECT_EQ(dictionary->findVariable("SEX")->valueLabel(std::string("1")), "Male");
}

}  // namespace
