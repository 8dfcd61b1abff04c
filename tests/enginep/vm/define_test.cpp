/*
 * Drives the DEFINE classes by hand, with no parser and no running program, over entities and
 * variables held in memory. A test builds a define on an entity, fills the public fields a
 * compiled program would otherwise supply, and then calls resetDefine and computeDefine in the
 * order of a run. The value sits in a variant and the state is kept apart from it, so many tests
 * check both: one can change while the other stays. The last test leaves the defines and checks
 * the words that guard an expression against invalid input.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "memory_dictionary.h"
#include "vm/define.h"
#include "vm/instructions.h"
#include "vorengine/exception.h"

namespace {

// HOUSEHOLD -> PERSON in memory.
struct Census {
  // The order of these members matters: they are initialised from top to bottom, and both entity
  // calls need the dictionary, the second one also the household.
  vortest::MemoryDictionary dictionary;
  TVorEntity* household = dictionary.entity(nullptr, "HOUSEHOLD");
  TVorEntity* person = dictionary.entity(household, "PERSON");
};

// Turns an outcome into one text, so that a call that fails to throw shows up as "no error" in the
// comparison. Exceptions not derived from std::exception pass through.
std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

TEST(Define, NewDefineIsALocalDefineWithoutTypeOrSize) {
  Census c;
  TVorDefineNumber define(c.person);
  EXPECT_TRUE(define.define());
  EXPECT_TRUE(define.local());
  EXPECT_EQ(define.type(), VAR_TYPE_NONE);
  EXPECT_EQ(define.size(), -1);
  EXPECT_EQ(define.decimals, -1);
  EXPECT_TRUE(define.skipInvalidInputs);
  EXPECT_EQ(define.sourceEntity, nullptr);
  // std::get throws when the variant holds another type, so this checks that a new value is an
  // integer as well as that it is zero.
  EXPECT_EQ(std::get<std::int64_t>(define.currentValue), 0);
}

TEST(Define, KindMapNamesEveryKindAndCountIsValue) {
  const std::map<int, std::string> expected{{1, "value"},      {2, "maximum"}, {3, "minimum"},  {4, "number"},
                                            {5, "sum"},        {6, "average"}, {7, "median"},   {8, "recode"},
                                            {9, "expression"}, {10, "sample"}, {11, "ratio"},   {12, "fraction"},
                                            {13, "indicator"}, {14, "switch"}};
  for (const auto& [code, name] : expected) EXPECT_EQ(defineKindName(code), name) << code;
  // The codes run from 1 to 14. Their neighbours 0 and 15 give an empty name and do not raise.
  EXPECT_EQ(defineKindName(0), "");
  EXPECT_EQ(defineKindName(15), "");
  Census c;
  // A count goes by the name of code 1; "number" is the separate code 4.
  EXPECT_EQ(TVorDefineCount(c.household).kindName(), "value");
}

TEST(Define, SetStringFollowsTheSize) {
  struct Case {
    int size;
    const char* text;
    std::string expected;
  };
  // Size 3 cuts "ABCDE" to "ABC" and does not pad "AB". Size 0 sets no limit, so all five
  // characters stay.
  for (const Case& t : std::vector<Case>{{3, "ABCDE", "ABC"}, {3, "AB", "AB"}, {3, "ABC", "ABC"}, {0, "ABCDE", "ABCDE"}}) {
    Census c;
    TVorDefineExpression define(c.person);
    define.setSize(t.size);
    define.setString(t.text);
    EXPECT_EQ(std::get<std::string>(define.currentValue), t.expected) << t.size << " " << t.text;
  }
  Census c;
  TVorDefineExpression define(c.person);
  // The integer goes in first so that an ignored setString can be seen: had the text been stored,
  // std::get of an integer below would throw.
  define.setInteger(7);
  define.setString("X");  // size -1: unchanged
  EXPECT_EQ(std::get<std::int64_t>(define.currentValue), 7);
}

TEST(Define, ConversionsOfTheValue) {
  Census c;
  TVorDefineExpression define(c.person);
  define.setReal(2.5);
  EXPECT_STREQ(define.asString(), "2.5");
  // The conversion cuts towards zero: 2.5 gives 2, and -2.7 below gives -2, where rounding or
  // flooring would give -3.
  EXPECT_EQ(define.asInteger(), 2);
  EXPECT_DOUBLE_EQ(define.asDouble(), 2.5);
  define.setReal(-2.7);
  EXPECT_EQ(define.asInteger(), -2);
  define.setInteger(7);
  EXPECT_STREQ(define.asString(), "7");
  EXPECT_DOUBLE_EQ(define.asReal(), 7.0);
  EXPECT_EQ(std::get<std::int64_t>(define.value()), 7);
  // Size 0 is needed here. With the initial -1 the text would be dropped, the integer 7 would
  // stay, and the three conversions below would not raise.
  define.setSize(0);
  define.setString("abc");
  EXPECT_STREQ(define.asString(), "abc");
  EXPECT_EQ(errorOf([&] { define.asInteger(); }), "Invalid DEFINE type");
  EXPECT_EQ(errorOf([&] { define.asReal(); }), "Invalid DEFINE type");
  EXPECT_EQ(errorOf([&] { define.asDouble(); }), "Invalid DEFINE type");
}

TEST(Define, CheckRangeKeepsBoundsAndReplacesOutsideValuesByMissing) {
  struct Case {
    double value;
    bool inRange;
  };
  // Both bounds belong to the range, so 1 and 5 stay; 0.5 and 7 lie just outside on either side.
  for (const Case& t : std::vector<Case>{{1, true}, {5, true}, {3, true}, {7, false}, {0.5, false}}) {
    Census c;
    TVorDefineExpression define(c.person);
    define.setValidRanges({{1, 5}});
    define.setMissing(99);
    define.setReal(t.value);
    // The state is set to regular by hand, so a missing state afterwards can only come from
    // checkRange.
    define.setState(VAR_STATE_REGULAR);
    define.checkRange();
    EXPECT_EQ(define.state(), t.inRange ? VAR_STATE_REGULAR : VAR_STATE_MISSING) << t.value;
    // Value and state change together: 7 becomes the missing code 99, while 3 stays as it was.
    EXPECT_DOUBLE_EQ(define.asReal(), t.inRange ? t.value : 99.0) << t.value;
  }
  Census c;
  TVorDefineExpression define(c.person);
  define.setValidRanges({{1, 5}});
  // This define has no missing code, so there is nothing to put in place of the 7 and the check
  // has to raise.
  define.setInteger(7);
  EXPECT_EQ(errorOf([&] { define.checkRange(); }), "Variable has range but missing value is not found");
}

TEST(Define, FinishTypeTakesTheKindThenDecimals) {
  struct Case {
    int decimals;
    eVarType expected;
  };
  // -1 means that no decimals were given and counts like 0: both lead to an integer. Two decimals
  // lead to a real.
  for (const Case& t : std::vector<Case>{{-1, VAR_TYPE_INTEGER}, {0, VAR_TYPE_INTEGER}, {2, VAR_TYPE_REAL}}) {
    Census c;
    TVorDefineCount count(c.household);
    count.decimals = t.decimals;
    count.finishType();
    EXPECT_EQ(count.type(), t.expected) << t.decimals;
  }
  Census c;
  TVorDefineNumber number(c.person);  // infers nothing: integer
  number.finishType();
  EXPECT_EQ(number.type(), VAR_TYPE_INTEGER);
  TVorDefineSum sum(c.household);
  // No source is set, so the real type can come from the decimals alone.
  sum.decimals = 2;
  sum.finishType();
  EXPECT_EQ(sum.type(), VAR_TYPE_REAL);
  TVorDefineSample systematic(c.person);
  // A systematic sample only says whether a record is taken, hence a boolean; a random one yields
  // a number.
  systematic.random = false;
  systematic.finishType();
  EXPECT_EQ(systematic.type(), VAR_TYPE_BOOLEAN);
  TVorDefineExpression text(c.person);
  // Stands in for a compile, which would leave the type of the expression here.
  text.expression.type = VAR_TYPE_STRING;
  text.finishType();
  EXPECT_EQ(text.type(), VAR_TYPE_STRING);
  auto* age = c.dictionary.variable(c.person, "AGE", "real");
  TVorDefineMinMax maximum(c.household);
  // The decimals stay at -1, so the real type comes from AGE, the source.
  maximum.source = age;
  maximum.finishType();
  EXPECT_EQ(maximum.type(), VAR_TYPE_REAL);
}

TEST(Define, CopyAttributesFromFillsOnlyWhatIsMissing) {
  Census c;
  auto* model = c.dictionary.variable(c.person, "AGE", "integer");
  model->setLabel("Age");
  model->setGroup("G");
  model->setMissing(999);
  model->setNotapp(998);
  model->addValueLabel("1", "one");

  TVorDefineExpression fresh(c.person);
  fresh.copyAttributesFrom(model);
  EXPECT_EQ(fresh.type(), VAR_TYPE_INTEGER);
  EXPECT_EQ(fresh.label(), "Age");
  EXPECT_EQ(fresh.group(), "G");
  EXPECT_EQ(fresh.missing(), 999.0);
  EXPECT_EQ(fresh.notapp(), 998.0);
  ASSERT_EQ(fresh.valueLabels().size(), 1u);
  EXPECT_EQ(fresh.valueLabels()[0]->label, "one");
  EXPECT_TRUE(fresh.validRanges().empty());  // a stored model gives no ranges

  TVorDefineExpression own(c.person);
  own.setType(VAR_TYPE_REAL);
  own.setLabel("Mine");
  own.setMissing(-5);
  own.addValueLabel("2", "two");
  // Each attribute is decided for itself: type, label and missing code are kept, while the unset
  // not-applicable code is filled with 998. Value labels count as one list, so the model's "1" is
  // not merged in beside "2".
  own.copyAttributesFrom(model);
  EXPECT_EQ(own.type(), VAR_TYPE_REAL);
  EXPECT_EQ(own.label(), "Mine");
  EXPECT_EQ(own.missing(), -5.0);
  EXPECT_EQ(own.notapp(), 998.0);
  ASSERT_EQ(own.valueLabels().size(), 1u);
  EXPECT_EQ(own.valueLabels()[0]->value, "2");

  // A define model also gives its default, documentation and ranges; string sizes only to -1.
  TVorDefineExpression defineModel(c.person);
  defineModel.setType(VAR_TYPE_STRING);
  defineModel.setSize(12);
  defineModel.setDocumentation("doc");
  TVorDefineExpression text(c.person);
  text.setType(VAR_TYPE_STRING);
  text.copyAttributesFrom(&defineModel);
  EXPECT_EQ(text.size(), 12);
  EXPECT_EQ(text.documentation(), "doc");
  TVorDefineExpression sized(c.person);
  sized.setType(VAR_TYPE_STRING);
  sized.setSize(3);
  sized.copyAttributesFrom(&defineModel);
  EXPECT_EQ(sized.size(), 3);

  TVorDefineExpression numericModel(c.person);
  numericModel.setType(VAR_TYPE_INTEGER);
  numericModel.defaultValue = 4;
  numericModel.setValidRanges({{0, 9}});
  TVorDefineExpression copy(c.person);
  copy.copyAttributesFrom(&numericModel);
  EXPECT_EQ(copy.defaultValue, 4.0);
  EXPECT_EQ(copy.validRanges(), (std::vector<std::pair<double, double>>{{0, 9}}));
}

TEST(Define, NumberRestartsPerAncestorRecord) {
  Census c;
  TVorDefineNumber number(c.person);
  number.countedEntity = c.household;
  std::vector<std::int64_t> seen;
  for (int persons : {3, 1, 2}) {
    // The reset plays the start of a new household; computeDefine by itself just counts on.
    // Households of 3, 1 and 2 persons therefore give 1 2 3, then 1, then 1 2.
    number.resetDefine();
    for (int i = 0; i < persons; ++i) {
      number.computeDefine();
      seen.push_back(number.asInteger());
      EXPECT_EQ(number.state(), VAR_STATE_REGULAR);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3, 1, 1, 2}));
}

TEST(Define, SamplesOfIntervalOne) {
  Census c;
  TVorDefineSample systematic(c.person);
  systematic.random = false;
  // With interval 1 a systematic sample takes every record, giving 1. A random one draws from 0 to
  // interval minus 1, which leaves only 0.
  systematic.setInterval(1);
  TVorDefineSample random(c.person);
  random.setInterval(1);
  for (int i = 0; i < 5; ++i) {
    systematic.computeDefine();
    random.computeDefine();
    EXPECT_EQ(systematic.asInteger(), 1);
    EXPECT_EQ(random.asInteger(), 0);
    EXPECT_EQ(random.state(), VAR_STATE_REGULAR);
  }
}

// With a fixed seed the sequences repeat; systematic samples are true every n-th record.
TEST(Define, SeededSamplesRepeatAndStayInRange) {
  Census c;
  // Each call builds a new sample, so two equal sequences can only be due to the seed.
  const auto run = [&](bool random) {
    TVorDefineSample sample(c.person);
    sample.random = random;
    sample.seed(42);
    sample.setInterval(4);
    // The starting position must already lie within 0 to 3 before the first compute.
    EXPECT_GE(sample.position, 0);
    EXPECT_LT(sample.position, 4);
    std::vector<std::int64_t> values;
    for (int i = 0; i < 12; ++i) {
      sample.computeDefine();
      values.push_back(sample.asInteger());
    }
    return values;
  };
  const auto first = run(true);
  EXPECT_EQ(first, run(true));
  for (auto v : first) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 4);
  }
  const auto systematic = run(false);
  EXPECT_EQ(systematic, run(false));
  std::vector<int> at;
  for (std::size_t i = 0; i < systematic.size(); ++i) {
    if (systematic[i] == 1) at.push_back(static_cast<int>(i));
  }
  // Twelve records at interval 4 hold three hits wherever the first one falls: a first hit at
  // index 2 would be followed by 6 and 10.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(at[1] - at[0], 4);
  EXPECT_EQ(at[2] - at[1], 4);
}

TEST(Define, ResetAndComputeStates) {
  Census c;
  TVorDefineExpression expression(c.person);
  expression.setMissing(-1);
  expression.setInteger(5);
  // With no default set, the reset writes the missing code over the 5 and marks the state.
  expression.resetDefine();
  EXPECT_EQ(expression.state(), VAR_STATE_MISSING);
  EXPECT_DOUBLE_EQ(expression.asReal(), -1.0);
  // The value's store, before the compute, sets the state: a missing result stays missing.
  expression.computeDefine();
  EXPECT_EQ(expression.state(), VAR_STATE_MISSING);
  // The missing code -1 is still set, so this shows that the default wins over it. The 3 is stored
  // as a double.
  expression.defaultValue = 3;
  expression.resetDefine();
  EXPECT_EQ(expression.state(), VAR_STATE_REGULAR);
  EXPECT_DOUBLE_EQ(std::get<double>(expression.currentValue), 3.0);

  TVorDefineExpression noMissing(c.person);
  noMissing.setInteger(5);
  noMissing.resetDefine();
  EXPECT_EQ(noMissing.state(), VAR_STATE_MISSING);
  EXPECT_EQ(noMissing.asInteger(), 5);  // the previous value stays

  TVorDefineSwitch sw(c.person);
  sw.setInteger(2);
  sw.resetDefine();
  EXPECT_EQ(sw.state(), VAR_STATE_MISSING);
  EXPECT_EQ(sw.asInteger(), 2);
  // Unlike the expression above, a switch turns regular on compute, even with no cases.
  sw.computeDefine();
  EXPECT_EQ(sw.state(), VAR_STATE_REGULAR);
  sw.cases.push_back({});
  sw.cases.back().value.type = VAR_TYPE_REAL;
  sw.inferType();
  EXPECT_EQ(sw.type(), VAR_TYPE_REAL);

  TVorDefineSample sample(c.person);
  sample.resetDefine();
  EXPECT_EQ(sample.state(), VAR_STATE_MISSING);
  sample.defaultValue = 1;
  sample.resetDefine();
  EXPECT_EQ(sample.state(), VAR_STATE_REGULAR);
}

TEST(Define, WeightValue) {
  Census c;
  TVorDefineSum sum(c.household);
  // Without a weight each record counts as 1.
  EXPECT_DOUBLE_EQ(sum.weightValue(), 1.0);
  sum.weight = 2.5;
  EXPECT_DOUBLE_EQ(sum.weightValue(), 2.5);
  auto* factor = c.dictionary.variable(c.person, "FACTOR", "real");
  factor->setReal(3.0);
  sum.weight = static_cast<TVorVariable*>(factor);
  EXPECT_DOUBLE_EQ(sum.weightValue(), 3.0);
  // The weight is looked up at each call, so changing the variable is enough. A missing factor
  // counts as 0 although 3.0 was stored in it.
  factor->setState(VAR_STATE_MISSING);
  EXPECT_DOUBLE_EQ(sum.weightValue(), 0.0);
}

// The guard: one JMP_ON_INVALID triple per variable jumping past RETURN to LDXCL 0, RETURN.
TEST(Define, GuardLayout) {
  Census c;
  auto* a = c.dictionary.variable(c.person, "A", "integer");
  TSpcCode code;
  code.variables.insert(a);
  code.code = {static_cast<std::int64_t>(emcOperation::LDXCL), 7};
  code.guardInvalidInputs();
  // The variable's address is itself a code word, so the code is good only in this process and
  // while the variable lives.
  const std::int64_t addr = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(a));
  // The jump target 6 is an index from the start of the guarded code: three words of guard, two of
  // body and one RETURN come before it. That first RETURN keeps a valid run from falling into the
  // fallback. A second variable would add three words and move the target to 9.
  const std::vector<std::int64_t> expected{static_cast<std::int64_t>(emcOperation::JMP_ON_INVALID), addr, 6,
                                           static_cast<std::int64_t>(emcOperation::LDXCL), 7,
                                           static_cast<std::int64_t>(emcOperation::RETURN),
                                           static_cast<std::int64_t>(emcOperation::LDXCL), 0,
                                           static_cast<std::int64_t>(emcOperation::RETURN)};
  EXPECT_EQ(code.code, expected);
}

}  // namespace
