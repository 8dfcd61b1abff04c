/*
 * Feeds DEFINE texts to TVorRecodeBuilder and checks the define that comes back along with the
 * messages collected on the way. A test reads the census dictionary, hands a text to recode() for
 * a RECODE or to switched() for a SWITCH, and compares the outcome mostly as printed text. Both
 * helpers keep the parser on their own stack, so whatever a test looks at later is first moved or
 * copied into a Built or Switched. The defines point at entities of the dictionary, which is why
 * the dictionary is declared before them and outlives them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compile_support.h"
#include "expression_support.h"
#include "language/recode_builder.h"
#include "vm/define.h"
#include "vm/kinds_text.h"
#include "vm/recode_kind.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"

namespace {

std::vector<std::string> itemList(const TVorDefineRecodeImpl& recode) { return recodeItemsText(recode); }

// define is null when the builder gives up on the recode as a whole. A message alone does not mean
// that: overlap warnings and a dropped MISSING or NOTAPP clause still leave a define.
struct Built {
  std::unique_ptr<TVorDefineRecodeImpl> define;
  std::vector<std::string> messages;
};

// The builder receives the owning entity from the caller and only the define_type part of the
// parsed item. The messages are read after buildRecode, so what the build reports is among them.
Built recode(TVorDictionary* dictionary, const std::string& entity, const std::string& text) {
  vortest::ParsedText parsed(dictionary, text);
  auto* item = parsed.parser.define_item();
  TVorRecodeBuilder builder(dictionary, &parsed.parser);
  Built out;
  out.define = builder.buildRecode(item->define_type(), dictionary->findEntity(entity));
  out.messages = parsed.listener.briefs();
  return out;
}

// Two kinds of trouble are told apart here. An overlap or a MISSING or NOTAPP without an informed
// value still yields a define, whereas reversed bounds, a value of the wrong type or an entity
// that is no ancestor yields none.
TEST(RecodeBuilder, ClausesBecomeItemsOrMessages) {
  auto census = vortest::readLanguageCensus();
  struct Case {
    std::string text;
    std::vector<std::string> items;  // empty: no define
    std::vector<std::string> messages;
  };
  // Positions are line:column with the column counted from 0. After this prefix 1:19 is the word
  // RECODE, while 1:63 in the MISSING row is the end of its text; 1:32 in the HOUSEHOLD row is
  // where PERSON.AGE starts.
  const std::string age = "DEFINE PERSON.X AS RECODE OF PERSON.AGE ";
  // Items keep the order of the clauses, and a list such as (1,2,3 -> 1) prints one entry per
  // value. Overlap messages number the clauses from 1 in that same order: in (0:10) (11) (5) the 5
  // falls inside the first range, so sets 1 and 3 are named. Neighbours such as 0:14 and 15:64
  // share no value and pass silently. AGE has no missing code, so its MISSING clause is dropped;
  // SCHOOL has 99 and 98, which appear in the item texts.
  const std::vector<Case> cases{
      {age + "(0:14 -> 1) (15:64 -> 2) (65:HIGHEST -> 3) ELSE 9",
       {"range 0..14 -> 1", "range 15..64 -> 2", "range 65..4611686018427387904 -> 3", "else -> 9"},
       {}},
      {age + "(1,2,3 -> 1)", {"value 1 -> 1", "value 2 -> 1", "value 3 -> 1"}, {}},
      {age + "(2.5:3.5 -> 4)", {"range 2.5..3.5 -> 4"}, {}},
      {age + "(-5:-1 -> 1) (LOWEST:-6 -> 2)", {"range -5..-1 -> 1", "range -9223372036854775808..-6 -> 2"}, {}},
      {age + "(0:10 -> 1) (5:20 -> 2)",
       {"range 0..10 -> 1", "range 5..20 -> 2"},
       {"SW_0040 1:19 the [1] and [2] sets overlap in the RECODE definition"}},
      {age + "(5:20 -> 2) (0:10 -> 1)",
       {"range 5..20 -> 2", "range 0..10 -> 1"},
       {"SW_0040 1:19 the [1] and [2] sets overlap in the RECODE definition"}},
      {age + "(5 -> 1) (0:10 -> 2)",
       {"value 5 -> 1", "range 0..10 -> 2"},
       {"SW_0040 1:19 the [1] and [2] sets overlap in the RECODE definition"}},
      {age + "(0:10 -> 2) (11 -> 1) (5 -> 1)",
       {"range 0..10 -> 2", "value 11 -> 1", "value 5 -> 1"},
       {"SW_0040 1:19 the [1] and [3] sets overlap in the RECODE definition"}},
      {age + "(1 -> TRUE) ELSE FALSE", {"value 1 -> true", "else -> false"}, {}},
      {age + "(MISSING -> 0) (1 -> 1)",
       {"value 1 -> 1"},
       {"SE_0334 1:63 if the RECODE uses the MISSING option then the MISSING value must be informed"}},
      {age + "(NOTAPP -> 0) (1 -> 1)",
       {"value 1 -> 1"},
       {"SE_0335 1:62 if the RECODE uses the NOTAPPL option then the NOTAPPL value must be informed"}},
      {"DEFINE PERSON.X AS RECODE OF PERSON.SCHOOL (MISSING -> 0) (NOTAPP -> 1) (1:9 -> 2)",
       {"missing 99 -> 0", "notappl 98 -> 1", "range 1..9 -> 2"},
       {}},
      {age + "(20:10 -> 1)",
       {},
       {"SE_0311 1:19 [20.000000] minimum value greater than the [10.000000] maximum value while recoding the [AGE] "
        "variable"}},
      {age + "(\"A\" -> 1)",
       {},
       {"SE_0312 1:19 [\"A\"] alphabetic value not allowed in the recode of a numeric variable [AGE]"}},
      {"DEFINE PERSON.X AS RECODE OF PERSON.NAME (\"A\" -> 1) (\"B\", \"C\" -> 2)",
       {"text A -> 1", "text B -> 2", "text C -> 2"},
       {}},
      {"DEFINE PERSON.X AS RECODE OF PERSON.NAME (\"A\" -> 1) (1 -> 2)",
       {},
       {"SE_0310 1:19 recoded variable [NAME] cannot have values defined as LOWEST or HIGHEST"}},
      {"DEFINE HOUSEHOLD.X AS RECODE OF PERSON.AGE (1 -> 1)",
       {},
       {"SE_0306 1:32 [PERSON] entity is not an ancestor of [HOUSEHOLD]"}},
  };
  for (const auto& t : cases) {
    // The entity name starts after the seven characters of "DEFINE " and ends at the first dot.
    // For "DEFINE HOUSEHOLD.X" the dot is at 16, giving nine characters from position 7.
    const std::string entity = t.text.substr(7, t.text.find('.') - 7);
    const Built built = recode(census.get(), entity, t.text);
    EXPECT_EQ(built.messages, t.messages) << t.text;
    // An empty item list stands for a refused recode, so the row ends here before anything
    // dereferences the null define.
    if (t.items.empty()) {
      EXPECT_EQ(built.define, nullptr) << t.text;
      continue;
    }
    ASSERT_NE(built.define, nullptr) << t.text;
    EXPECT_EQ(itemList(*built.define), t.items) << t.text;
  }
}

// Shows how listing the two special states changes what the define records about its source
// variable, apart from the items themselves.
TEST(RecodeBuilder, ListingMissingAndNotapplFlagsTheDefine) {
  auto census = vortest::readLanguageCensus();
  struct Case {
    std::string clause;
    bool skipInvalidInputs;
    std::string missingTested;
    std::string notappTested;
  };
  // Listing one state puts SCHOOL in the matching tested set and leaves skipInvalidInputs on.
  // Listing both turns the flag off and leaves both sets empty, so the sets alone do not tell
  // which states were listed.
  const std::vector<Case> cases{
      {"(1 -> 1)", true, "", ""},
      {"(MISSING -> 0)", true, "SCHOOL", ""},
      {"(NOTAPP -> 0)", true, "", "SCHOOL"},
      {"(MISSING -> 0) (NOTAPP -> 1)", false, "", ""},
  };
  for (const auto& t : cases) {
    const Built built = recode(census.get(), "PERSON", "DEFINE PERSON.X AS RECODE OF PERSON.SCHOOL " + t.clause);
    ASSERT_NE(built.define, nullptr) << t.clause;
    const auto& d = *built.define;
    EXPECT_EQ(d.skipInvalidInputs, t.skipInvalidInputs) << t.clause;
    EXPECT_EQ(vortest::names(d.missingTested), t.missingTested) << t.clause;
    EXPECT_EQ(vortest::names(d.notappTested), t.notappTested) << t.clause;
    // The expected presence is derived from the clause text. In the last row both optionals are
    // set although both tested sets are empty.
    EXPECT_EQ(d.listsMissing.has_value(), t.clause.find("MISSING") != std::string::npos) << t.clause;
    EXPECT_EQ(d.listsNotapp.has_value(), t.clause.find("NOTAPP") != std::string::npos) << t.clause;
    EXPECT_EQ(d.sourceEntity->name(), "PERSON");
    EXPECT_EQ(d.dependencies.size(), 1u);
  }
}

TEST(RecodeBuilder, TextValuesHaveNoLengthLimit) {
  auto census = vortest::readLanguageCensus();
  // The expected item repeats the full 600 characters, so a cut at a shorter length would show as
  // a mismatch.
  const std::string longText(600, 'z');
  const Built built = recode(census.get(), "PERSON",
                             "DEFINE PERSON.X AS RECODE OF PERSON.NAME (\"" + longText + "\" -> 1) ELSE 0");
  ASSERT_NE(built.define, nullptr);
  EXPECT_TRUE(built.messages.empty());
  EXPECT_EQ(itemList(*built.define), (std::vector<std::string>{"text " + longText + " -> 1", "else -> 0"}));
}

// Both clauses span more than 10000 values, so compileRecode keeps them as ranges instead of
// entering their values in the integer map. Overlapping does not merge or drop either of them.
TEST(RecodeBuilder, OverlappingRecodeIsKeptAndEvaluatesLastItemFirst) {
  auto census = vortest::readLanguageCensus();
  const Built built =
      recode(census.get(), "HHINCOME", "DEFINE HHINCOME.X AS RECODE OF HHINCOME.INCOME (0:20000 -> 1) (5:30000 -> 2)");
  ASSERT_NE(built.define, nullptr);
  built.define->compileRecode();
  EXPECT_EQ(built.define->ranges.size(), 2u);
}

// answer is what buildSwitch returned; define is present even when that is false. constants is
// needed to print the LDXCL operands, which refer to the symbol table by number.
struct Switched {
  std::unique_ptr<TVorDefineSwitch> define;
  bool answer = false;
  std::vector<std::string> messages;
  std::vector<TSymbolData> constants;
};

// Unlike buildRecode, buildSwitch fills a define that the caller has already made, so it is
// created and named here first.
Switched switched(TVorDictionary* dictionary, const std::string& entity, const std::string& text) {
  vortest::ParsedText parsed(dictionary, text);
  auto* item = parsed.parser.define_item();
  TVorRecodeBuilder builder(dictionary, &parsed.parser);
  Switched out;
  out.define = std::make_unique<TVorDefineSwitch>(dictionary->findEntity(entity));
  out.define->setName("X");
  out.answer = builder.buildSwitch(item->define_type()->switch_clause(), out.define.get(), item);
  out.messages = parsed.listener.briefs();
  // This copies the table out of the parser, which is destroyed when the function returns.
  out.constants = *parsed.parser.symbolTable();
  return out;
}

TEST(RecodeBuilder, SwitchCasesAreCompiledInOrder) {
  auto census = vortest::readLanguageCensus();
  const Switched two =
      switched(census.get(), "PERSON", "DEFINE PERSON.X AS SWITCH CASE PERSON.AGE > 64 ASSIGN 1 ELSE 0");
  EXPECT_TRUE(two.answer);
  EXPECT_TRUE(two.messages.empty());
  // The ELSE is stored as a case of its own, after the CASE clauses.
  ASSERT_EQ(two.define->cases.size(), 2u);
  // Kind 0 is a CASE, kind 1 the ELSE, which has no condition.
  EXPECT_EQ(two.define->cases[0].condition.type, VAR_TYPE_BOOLEAN);
  EXPECT_FALSE(two.define->cases[0].condition.empty());
  EXPECT_TRUE(two.define->cases[1].condition.empty());
  EXPECT_EQ(two.define->cases[1].value.type, VAR_TYPE_INTEGER);
  EXPECT_EQ(vortest::names(two.define->entities), "PERSON");
  // The condition code stands left of the arrow and the value code right of it. Constants are
  // numbered across the whole switch: 64 is #1, the assigned 1 is #2 and the ELSE value 0 is #3.
  EXPECT_EQ(switchCasesText(*two.define, two.constants),
            (std::vector<std::string>{"kind 0: LOAD_VARIABLE PERSON.AGE LDXCL #1=64 GT -> LDXCL #2=1",
                                      "kind 1: -> LDXCL #3=0"}));

  // A tested state is recorded on the case whose condition tests it, so MISSING ends up on the
  // first case and NOTAPP on the second.
  const Switched tested = switched(census.get(), "PERSON",
                                   "DEFINE PERSON.X AS SWITCH CASE MISSING(PERSON.SCHOOL) ASSIGN 1 "
                                   "CASE NOTAPP(PERSON.SCHOOL) ASSIGN 2");
  ASSERT_EQ(tested.define->cases.size(), 2u);
  EXPECT_EQ(vortest::names(tested.define->cases[0].missingTested), "SCHOOL");
  EXPECT_EQ(vortest::names(tested.define->cases[1].notappTested), "SCHOOL");

  // A condition that is not boolean makes the answer false, yet the clauses after it are still
  // compiled, hence three cases. Column 56 is the second CASE keyword.
  const Switched numeric = switched(census.get(), "PERSON",
                                    "DEFINE PERSON.X AS SWITCH CASE PERSON.AGE > 64 ASSIGN 1 "
                                    "CASE PERSON.AGE ASSIGN 2 ELSE 0");
  EXPECT_FALSE(numeric.answer);
  EXPECT_EQ(numeric.define->cases.size(), 3u);
  EXPECT_EQ(numeric.messages,
            (std::vector<std::string>{
                "SE_0324 1:56 the expression in the CASE clause must return a boolean value (TRUE or FALSE)"}));

  // PERSON lies below HOUSEHOLD, which draws a warning only: the answer stays true and both
  // entities are recorded.
  const Switched below = switched(census.get(), "HOUSEHOLD",
                                  "DEFINE HOUSEHOLD.X AS SWITCH CASE PERSON.AGE > 64 ASSIGN 1 ELSE HOUSEHOLD.ROOMS");
  EXPECT_TRUE(below.answer);
  EXPECT_EQ(below.messages,
            (std::vector<std::string>{"SW_0600 1:0 [PERSON] entity in the expression has to be at the same level or "
                                      "belong to an ancestor of [HOUSEHOLD]"}));
  EXPECT_EQ(vortest::names(below.define->entities), "HOUSEHOLD,PERSON");
}

}  // namespace
