/*
 * Builds recodes by hand, without a parser, and checks how TVorDefineRecodeImpl sorts its items
 * into lookups and evaluates them. Small functions make the items; a test sets source and items on
 * a recode and calls compileRecode, after finishType where that is called. A record is then played
 * by setting the source variable, calling resetDefine and computeDefine, and reading the result.
 * The recode lives on between records, so a result can depend on the record before it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "memory_dictionary.h"
#include "vm/recode_kind.h"

namespace {

// These are -2^63 and 2^62, bounds that leave a range open below or above.
constexpr double kLowest = -9223372036854775808.0;
constexpr double kHighest = 4611686018427387904.0;

TSpcRecodeItem range(double low, double high, std::int64_t output, int kind = VAR_TYPE_INTEGER) {
  TSpcRecodeItem item;
  item.ranges.emplace_back(low, high);
  item.output = output;
  item.outputKind = kind;
  return item;
}
// An exact value has no form of its own in an item: it is a range whose two bounds are equal.
TSpcRecodeItem single(double value, std::int64_t output, int kind = VAR_TYPE_INTEGER) {
  return range(value, value, output, kind);
}
TSpcRecodeItem text(const std::string& value, std::int64_t output) {
  TSpcRecodeItem item;
  item.texts.push_back(value);
  item.output = output;
  item.outputKind = VAR_TYPE_INTEGER;
  return item;
}
// The ELSE item carries neither ranges nor texts, only the flag and its output.
TSpcRecodeItem otherwise(std::int64_t output, int kind = VAR_TYPE_INTEGER) {
  TSpcRecodeItem item;
  item.isElse = true;
  item.output = output;
  item.outputKind = kind;
  return item;
}

// The value is given as text because it goes through setString whatever the source type is. The
// default state lets rows spell out only the missing and not-applicable records.
struct Input {
  std::string value;
  eVarState state = VAR_STATE_REGULAR;
};
// Expected after the record: the value read as an integer and the state.
struct Read {
  std::int64_t value;
  eVarState state;
};

// Records of a row run in order on one recode, which matters where nothing matches: a real or
// string source then keeps the previous output and turns missing, as 90001 reads 2 after 50000
// did. An integer source passes its own value through instead, so 70 stays 70.
TEST(RecodeKind, CompiledItemsEvaluateRecordByRecord) {
  const eVarState ok = VAR_STATE_REGULAR;
  const eVarState mv = VAR_STATE_MISSING;
  const eVarState na = VAR_STATE_NOTAPPL;
  struct Case {
    std::string what;
    std::string sourceType;
    std::vector<TSpcRecodeItem> items;
    std::optional<double> defaultValue;
    bool listsMissing;
    bool listsNotapp;
    std::vector<Input> records;
    std::vector<Read> expected;
  };
  // Where items overlap the later one wins: 7 lies in 5..20000 and 0..10000 and gives 2, while
  // 15000 lies in the first only and gives 1. A missing numeric source that is not listed bypasses
  // even the ELSE. With only MISSING listed, a not-applicable record keeps the previous 7 and
  // reads as missing, not as not-applicable. String sources ignore the state, so "A" marked
  // missing still gives 1.
  const std::vector<Case> cases{
      {"ranges with ELSE", "integer", {range(0, 14, 1), range(15, 64, 2), otherwise(3)}, {}, false, false,
       {{"30"}, {"70"}, {"14"}}, {{2, ok}, {3, ok}, {1, ok}}},
      {"integer pass-through without ELSE", "integer", {range(0, 14, 1), range(15, 64, 2)}, {}, false, false,
       {{"70"}, {"-3"}}, {{70, ok}, {-3, ok}}},
      {"several wide ranges all kept", "real", {range(0, 20000, 1), range(20001, 90000, 2)}, {}, false, false,
       {{"0"}, {"20000"}, {"50000"}, {"90001"}}, {{1, ok}, {1, ok}, {2, ok}, {2, mv}}},
      {"open ranges after exact values", "real", {range(kLowest, 0, 1), single(-7, 9), range(65, kHighest, 3)}, {},
       false, false, {{"-7"}, {"-5"}, {"70"}, {"4611686018427387904"}, {"30"}},
       {{9, ok}, {1, ok}, {3, ok}, {3, ok}, {3, mv}}},
      {"overlapping wide ranges: the later item wins", "real", {range(5, 20000, 1), range(0, 10000, 2)}, {}, false,
       false, {{"7"}, {"15000"}}, {{2, ok}, {1, ok}}},
      {"the later single value wins", "real", {single(4, 1), single(4, 2), range(0, 10, 7)}, {}, false, false,
       {{"4"}, {"5"}}, {{7, ok}, {7, ok}}},
      {"a real 2.7 is looked up as 2", "real", {single(2, 5), otherwise(0)}, {}, false, false, {{"2.7"}, {"3.1"}},
       {{5, ok}, {0, ok}}},
      {"no match, no default, no ELSE: previous value, missing", "real", {single(1, 10)}, {}, false, false,
       {{"1"}, {"8"}}, {{10, ok}, {10, mv}}},
      {"no match with a default keeps the default", "real", {single(1, 10)}, 6, false, false, {{"1"}, {"8"}},
       {{10, ok}, {6, ok}}},
      {"missing source not listed: untouched", "integer", {single(99, 0), otherwise(5)}, {}, false, false,
       {{"99", mv}, {"98", na}}, {{0, mv}, {0, mv}}},
      {"missing and notappl listed", "integer", {single(99, 7), single(98, 8)}, {}, true, true,
       {{"99", mv}, {"98", na}}, {{7, ok}, {8, ok}}},
      {"only missing listed", "integer", {single(99, 7)}, {}, true, false, {{"99", mv}, {"98", na}},
       {{7, ok}, {7, mv}}},
      {"texts trimmed, state ignored", "string", {text("A", 1), otherwise(2), single(3, 9)}, {}, false, false,
       {{" A "}, {"B"}, {"A", mv}, {"3"}}, {{1, ok}, {2, ok}, {1, ok}, {2, ok}}},
      {"text without ELSE keeps the previous value", "string", {text("A", 1)}, {}, false, false, {{"A"}, {"Z"}},
       {{1, ok}, {1, mv}}},
  };
  for (const auto& t : cases) {
    // A new dictionary and recode for each row keep a previous value from leaking into the next
    // row.
    vortest::MemoryDictionary dictionary;
    TVorEntity* person = dictionary.entity(nullptr, "PERSON");
    auto* source = dictionary.variable(person, "S", t.sourceType);
    TVorDefineRecodeImpl recode(person);
    recode.source = source;
    recode.items = t.items;
    recode.defaultValue = t.defaultValue;
    // 99 and 98 are the same codes that the rows use in their single(99, ...) and single(98, ...)
    // items.
    if (t.listsMissing) recode.listsMissing = 99;
    if (t.listsNotapp) recode.listsNotapp = 98;
    recode.finishType();
    recode.compileRecode();
    for (std::size_t i = 0; i < t.records.size(); ++i) {
      source->setString(t.records[i].value.c_str());
      // The state is set after the value, so that the row's state is the one that stands when the
      // recode is computed.
      source->setState(t.records[i].state);
      // The output value survives this reset: the row expecting 10 with a missing state for "8"
      // reads it from the record before.
      recode.resetDefine();
      recode.computeDefine();
      EXPECT_EQ(recode.asInteger(), t.expected[i].value) << t.what << ", record " << i;
      EXPECT_EQ(recode.state(), t.expected[i].state) << t.what << ", record " << i;
    }
  }
}

// The outputs are stored as integers and marked boolean by their kind, from which finishType is
// expected to make the define boolean. The value 4 lies in 0..17 and reads 1; 40 falls to the ELSE
// and reads 0.
TEST(RecodeKind, TruthOutputsMakeABooleanReadingOneAndZero) {
  vortest::MemoryDictionary dictionary;
  TVorEntity* person = dictionary.entity(nullptr, "PERSON");
  auto* age = dictionary.variable(person, "AGE", "integer");
  TVorDefineRecodeImpl recode(person);
  recode.source = age;
  recode.items = {range(0, 17, 1, VAR_TYPE_BOOLEAN), otherwise(0, VAR_TYPE_BOOLEAN)};
  recode.finishType();
  EXPECT_EQ(recode.type(), VAR_TYPE_BOOLEAN);
  recode.compileRecode();
  for (const auto& [value, expected] : std::vector<std::pair<const char*, std::int64_t>>{{"4", 1}, {"40", 0}}) {
    age->setString(value);
    recode.resetDefine();
    recode.computeDefine();
    EXPECT_EQ(recode.asInteger(), expected) << value;
  }
}

// A closed range covering up to 10000 integers is spread into integerMap; a longer or open one
// stays in ranges. So 0..9999 goes to the map and 0..10000, one value more, does not. Bounds are
// cut to integers first, which turns -2.9..-2.1 into the single key -2.
TEST(RecodeKind, CompileSortsItemsIntoLookups) {
  vortest::MemoryDictionary dictionary;
  TVorEntity* person = dictionary.entity(nullptr, "PERSON");
  auto* income = dictionary.variable(person, "INCOME", "real");
  TVorDefineRecodeImpl recode(person);
  recode.source = income;
  // A RANGE list's HIGHEST (2^63) stays open above.
  recode.items = {range(1, 3, 1), range(0, 9999, 2), range(0, 10000, 3), range(kLowest, -1, 4),
                  range(5, 9223372036854775808.0, 5), range(-2.9, -2.1, 6), otherwise(7)};
  recode.compileRecode();
  EXPECT_EQ(recode.evaluate, TVorDefineRecodeImpl::Evaluation::Numeric);
  // 0..9999 gives 10000 keys, 1..3 adds none because it lies inside, and -2 makes 10001.
  EXPECT_EQ(recode.integerMap.size(), 10001u);
  EXPECT_EQ(recode.integerMap.at(9999), 2);
  EXPECT_EQ(recode.integerMap.at(-2), 6);
  // The ranges keep item order: 0..10000, then the one open below, then the one open above.
  ASSERT_EQ(recode.ranges.size(), 3u);
  EXPECT_FALSE(recode.ranges[0].openBelow || recode.ranges[0].openAbove);
  EXPECT_TRUE(recode.ranges[1].openBelow);
  EXPECT_TRUE(recode.ranges[2].openAbove);
  EXPECT_EQ(recode.elseValue, 7);
  // 10^18 is far outside the map and the closed range, so only the range starting at 5 and open
  // above can match.
  income->setString("1000000000000000000");
  recode.resetDefine();
  recode.computeDefine();
  EXPECT_EQ(recode.asInteger(), 5);
  // NaN and 2^63 have no 64-bit signed value and both give INT64_MIN. Other values are cut toward
  // zero, so -2.7 becomes -2 and not -3.
  EXPECT_EQ(recodeInteger(std::nan("")), INT64_MIN);
  EXPECT_EQ(recodeInteger(9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(recodeInteger(-2.7), -2);
}

}  // namespace
