/*
 * Checks how the ratio, fraction and indicator defines are replaced by simpler ones: optional
 * recodes, two counts and a final division. Each test fills in a define by hand, calls expand with
 * a function that adds constants, and inspects the generated defines in the order they are
 * returned. Inputs come before the defines that use them, and the division is last. The expect
 * helpers hold what the three kinds share, so the tests themselves spell out mainly the filters
 * and dependencies in which the kinds differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "memory_dictionary.h"
#include "vm/aggregate_kinds.h"
#include "vm/define_writer.h"
#include "vm/ratio_kinds.h"
#include "vm/recode_kind.h"

namespace {

using Words = std::vector<std::int64_t>;

// The form in which emit writes an address. The pointer is taken as given, so an expected word
// matches only while an object and its TVorVariable part share one address.
std::int64_t word(const void* object) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)); }

// A small dictionary with persons inside households, plus the constant table that an expansion
// appends to. The dictionary is declared first because the initialisers below it call it.
struct Census {
  vortest::MemoryDictionary dictionary;
  TVorEntity* household = dictionary.entity(nullptr, "HOUSEHOLD");
  TVorEntity* person = dictionary.entity(household, "PERSON");
  vortest::MemoryVariable* income = dictionary.variable(person, "INC", "integer");
  vortest::MemoryVariable* age = dictionary.variable(person, "AGE", "integer");
  vortest::MemoryVariable* urban = dictionary.variable(household, "URBAN", "boolean");
  // Slot 0 is taken from the start, so the first constant an expansion adds gets index 1, and the
  // LDXCL 0 in hand-written conditions refers to an existing slot.
  std::vector<TSymbolData> constants{TSymbolData{}};
  // Appends without looking for duplicates and returns the index of the new constant. It captures
  // this, so a copied Census would still add to the table of the original.
  TVorConstantAdder addConstant = [this](const TSymbolData& constant) {
    constants.push_back(constant);
    return static_cast<std::int64_t>(constants.size()) - 1;
  };
};

// What the user declared on the define; the expansion hands it to the final expression.
void declare(TVorDefine& define, Census& c, bool filtered) {
  // Each declaration gets a recognisable value, so expectFinal can tell whether it arrived at the
  // expression.
  define.setName("R");
  define.setLabel("Share");
  define.setMissing(5.0);
  define.defaultValue = 1.0;
  define.setValidRanges({{0.0, 1.0}});
  define.weight = 2.0;
  define.saveFile = "r.parquet";
  define.writer = std::make_shared<TVorDefineWriterMem>(&define);
  if (filtered) {
    // Fills in the parts of a compiled filter by hand. The variables have to be set along with the
    // code, because the expected dependencies of the counts include them.
    define.filterText = "HOUSEHOLD.URBAN";
    define.filter.type = VAR_TYPE_BOOLEAN;
    define.filter.emit(LOAD_VARIABLE, static_cast<TVorVariable*>(c.urban));
    define.filter.variables = {c.urban};
  }
}

// The expansion hands out raw pointers, so they are wrapped at once and freed even when an
// assertion ends the test early.
std::vector<std::unique_ptr<TVorDefine>> owned(const std::vector<TVorDefine*>& made) {
  std::vector<std::unique_ptr<TVorDefine>> out;
  for (auto* d : made) out.emplace_back(d);
  return out;
}

// The final expression: numerator / denominator, computed only where the denominator is not 0.
void expectFinal(Census& c, TVorDefine& n, TVorDefine* e, TVorDefine* numerator, TVorDefine* denominator,
                 const std::string& generated) {
  // An ASSERT in a helper leaves only the helper; the calling test goes on.
  auto* expression = dynamic_cast<TVorDefineExpression*>(e);
  ASSERT_NE(expression, nullptr);
  // The names change places: the expression takes over R, the name the user refers to, and the
  // define it replaces gets a generated one such as R_ratio.
  EXPECT_EQ(e->name(), "R");
  EXPECT_EQ(n.name(), generated);
  EXPECT_EQ(e->type(), VAR_TYPE_REAL);
  EXPECT_EQ(e->entity(), c.household);
  EXPECT_EQ(e->sourceEntity, c.household);
  EXPECT_EQ(expression->expression.type, VAR_TYPE_REAL);
  EXPECT_EQ(expression->expression.code,
            (Words{LOAD_VARIABLE, word(numerator), LOAD_VARIABLE, word(denominator), DIV}));
  // The expression depends on the two counts alone; the variables behind them are dependencies of
  // the counts.
  EXPECT_EQ(e->dependencies, (std::set<TVorVariable*>{numerator, denominator}));
  ASSERT_EQ(e->filter.code.size(), 5u);
  EXPECT_EQ(e->filter.type, VAR_TYPE_BOOLEAN);
  EXPECT_EQ(e->filter.code[0], LOAD_VARIABLE);
  EXPECT_EQ(e->filter.code[1], word(denominator));
  EXPECT_EQ(e->filter.code[2], LDXCL);
  // The index of the constant is whatever the adder returned, so it is read from the code and
  // checked against the table before use. The filter as a whole reads denominator NE 0.
  const auto k = static_cast<std::size_t>(e->filter.code[3]);
  ASSERT_LT(k, c.constants.size());
  EXPECT_EQ(c.constants[k].type, VAR_TYPE_INTEGER);
  EXPECT_EQ(std::get<std::int64_t>(c.constants[k].value), 0);
  EXPECT_EQ(e->filter.code[4], NE);
  // Declarations move to the expression; the writer is one of its own.
  EXPECT_EQ(e->label(), "Share");
  EXPECT_EQ(e->missing(), 5.0);
  EXPECT_EQ(e->defaultValue, 1.0);
  EXPECT_EQ(e->validRanges().size(), 1u);
  EXPECT_EQ(e->saveFile, "r.parquet");
  ASSERT_NE(e->writer, nullptr);
  // A writer points back to its define, so the one made in declare cannot serve the expression;
  // the old define ends up without any.
  EXPECT_EQ(e->writer->define(), e);
  EXPECT_EQ(n.writer, nullptr);
  // Both counts weigh like the define.
  EXPECT_EQ(numerator->weight, n.weight);
  EXPECT_EQ(denominator->weight, n.weight);
}

// The entity is where the result belongs, the source is whose records are counted: a count of
// persons per household has household and person.
void expectCount(TVorDefine* d, const std::string& name, TVorEntity* entity, TVorEntity* source) {
  ASSERT_NE(dynamic_cast<TVorDefineCount*>(d), nullptr) << name;
  EXPECT_EQ(d->name(), name);
  EXPECT_EQ(d->kind, 1) << name;
  EXPECT_EQ(d->type(), VAR_TYPE_INTEGER) << name;
  EXPECT_EQ(d->entity(), entity) << name;
  EXPECT_EQ(d->sourceEntity, source) << name;
}

// A recode stays on the entity of its source variable, since it yields one value per record there;
// the counts then load it in their filters.
void expectRecode(TVorDefine* d, const std::string& name, TVorVariable* source) {
  auto* recode = dynamic_cast<TVorDefineRecodeImpl*>(d);
  ASSERT_NE(recode, nullptr) << name;
  EXPECT_EQ(d->name(), name);
  EXPECT_EQ(d->kind, 8);
  EXPECT_EQ(d->type(), VAR_TYPE_BOOLEAN);
  EXPECT_EQ(d->entity(), source->entity());
  EXPECT_EQ(d->sourceEntity, source->entity());
  EXPECT_EQ(recode->source, source);
  EXPECT_EQ(d->dependencies, (std::set<TVorVariable*>{source}));
  ASSERT_FALSE(recode->items.empty());
  // The else item must come last and give 0, so a value outside the ranges becomes false.
  EXPECT_TRUE(recode->items.back().isElse);
  EXPECT_EQ(recode->items.back().output, 0);
}

TEST(RatioKinds, RatioExpandsIntoRecodeCountsAndExpression) {
  // Runs once without and once with a user filter, because the filter changes the code and the
  // dependencies of both counts.
  for (const bool filtered : {false, true}) {
    Census c;
    TVorDefineRatioImpl ratio(c.household);
    ratio.source = c.income;
    ratio.sourceEntity = c.person;
    ratio.ranges = {{1.0, 10.0}};
    declare(ratio, c, filtered);
    const auto made = owned(ratio.expand(c.addConstant));
    ASSERT_EQ(made.size(), 4u);
    TVorDefine* recode = made[0].get();
    TVorDefine* numerator = made[1].get();
    TVorDefine* denominator = made[2].get();
    expectRecode(recode, "R_recode", c.income);
    expectCount(numerator, "R_num", c.household, c.person);
    expectCount(denominator, "R_denum", c.household, c.person);
    // Without a user filter the numerator counts records where the recode is true, and the
    // denominator has no condition at all. With one, the numerator gets recode AND URBAN and the
    // denominator URBAN alone.
    Words numeratorFilter{LOAD_VARIABLE, word(recode)};
    std::set<TVorVariable*> numeratorDependencies{recode};
    // The denominator depends on the source variable even though its filter never loads it.
    std::set<TVorVariable*> denominatorDependencies{c.income};
    Words denominatorFilter;
    if (filtered) {
      numeratorFilter.insert(numeratorFilter.end(), {LOAD_VARIABLE, word(c.urban), AND});
      denominatorFilter = {LOAD_VARIABLE, word(c.urban)};
      numeratorDependencies.insert(c.urban);
      denominatorDependencies.insert(c.urban);
    }
    EXPECT_EQ(numerator->filter.code, numeratorFilter);
    EXPECT_EQ(numerator->filter.type, VAR_TYPE_BOOLEAN);
    EXPECT_EQ(numerator->dependencies, numeratorDependencies);
    EXPECT_EQ(denominator->filter.code, denominatorFilter);
    EXPECT_EQ(denominator->filterText, filtered ? "HOUSEHOLD.URBAN" : "");
    EXPECT_EQ(denominator->dependencies, denominatorDependencies);
    expectFinal(c, ratio, made[3].get(), numerator, denominator, "R_ratio");

    // The recode reads 1 inside the ranges, 0 elsewhere.
    auto* r = static_cast<TVorDefineRecodeImpl*>(recode);
    // The recode has to be compiled before it can compute. With the range 1 to 10, the value 5
    // gives 1 and 20 falls through to the else item and gives 0.
    r->compileRecode();
    for (const auto& [value, expected] : std::vector<std::pair<const char*, std::int64_t>>{{"5", 1}, {"20", 0}}) {
      c.income->setString(value);
      r->resetDefine();
      r->computeDefine();
      EXPECT_EQ(r->asInteger(), expected);
    }
  }
}

TEST(RatioKinds, FractionCountsDependOnTheSourceVariables) {
  Census c;
  TVorDefineFractionImpl fraction(c.household);
  fraction.numeratorVariable = c.income;
  fraction.denominatorVariable = c.age;
  fraction.numeratorRanges = {{1.0, 10.0}};
  // The upper bound is 2^63, one more than the largest 64-bit integer and exact as a double, so
  // any non-negative integer age lies in the range.
  fraction.denominatorRanges = {{0.0, 9223372036854775808.0}};
  declare(fraction, c, true);
  const auto made = owned(fraction.expand(c.addConstant));
  // One define more than for a ratio, because numerator and denominator each have their own
  // variable and so their own recode.
  ASSERT_EQ(made.size(), 5u);
  expectRecode(made[0].get(), "R_num_recode", c.income);
  expectRecode(made[1].get(), "R_denum_recode", c.age);
  expectCount(made[2].get(), "R_num", c.household, c.person);
  expectCount(made[3].get(), "R_denum", c.household, c.person);
  // Each count lists its source variable, not the recode that its filter loads; the numerator of a
  // ratio lists the recode instead.
  EXPECT_EQ(made[2]->dependencies, (std::set<TVorVariable*>{c.income, c.urban}));
  EXPECT_EQ(made[3]->dependencies, (std::set<TVorVariable*>{c.age, c.urban}));
  EXPECT_EQ(made[2]->filter.code, (Words{LOAD_VARIABLE, word(made[0].get()), LOAD_VARIABLE, word(c.urban), AND}));
  EXPECT_EQ(made[3]->filter.code, (Words{LOAD_VARIABLE, word(made[1].get()), LOAD_VARIABLE, word(c.urban), AND}));
  expectFinal(c, fraction, made[4].get(), made[2].get(), made[3].get(), "R_fraction");
}

TEST(RatioKinds, IndicatorCountsRecordsWhereEachConditionHolds) {
  Census c;
  TVorDefineIndicatorImpl indicator(c.household);
  // The conditions are already boolean code, so no recodes are needed and the expansion gives only
  // two counts and the expression.
  indicator.numerator.type = VAR_TYPE_BOOLEAN;
  indicator.numerator.emit(LOAD_VARIABLE, static_cast<TVorVariable*>(c.age), LDXCL, 0, GT);
  indicator.numerator.variables = {c.age};
  indicator.numerator.entities = {c.person};
  indicator.numerator.entity = c.person;
  // A condition without entity belongs to the define's own entity.
  indicator.denominator.type = VAR_TYPE_BOOLEAN;
  // Compares a constant with itself, which gives a condition that uses no variable and names no
  // entity.
  indicator.denominator.emit(LDXCL, 0, LDXCL, 0, EQ);
  declare(indicator, c, true);
  const auto made = owned(indicator.expand(c.addConstant));
  ASSERT_EQ(made.size(), 3u);
  // The numerator counts persons because its condition belongs to PERSON. The denominator counts
  // households, and its generated name is R_denom here, where ratio and fraction use R_denum.
  expectCount(made[0].get(), "R_num", c.household, c.person);
  expectCount(made[1].get(), "R_denom", c.household, c.household);
  // The condition comes first, then the user filter, then AND: on a stack machine the operator
  // follows both of its operands.
  EXPECT_EQ(made[0]->filter.code,
            (Words{LOAD_VARIABLE, word(c.age), LDXCL, 0, GT, LOAD_VARIABLE, word(c.urban), AND}));
  EXPECT_EQ(made[0]->dependencies, (std::set<TVorVariable*>{c.age, c.urban}));
  EXPECT_EQ(made[1]->filter.code, (Words{LDXCL, 0, LDXCL, 0, EQ, LOAD_VARIABLE, word(c.urban), AND}));
  EXPECT_EQ(made[1]->dependencies, (std::set<TVorVariable*>{c.urban}));
  expectFinal(c, indicator, made[2].get(), made[0].get(), made[1].get(), "R_indicator");
}

TEST(RatioKinds, CountsOfAnExpansionCountWeightedRecords) {
  Census c;
  TVorDefineIndicatorImpl indicator(c.household);
  indicator.setName("R");
  indicator.weight = 2.0;
  const auto made = owned(indicator.expand(c.addConstant));
  auto* count = made[0].get();
  count->resetDefine();
  count->computeDefine();
  // Each call adds one record with weight 2.0, so two calls give 2 * 2.0 = 4. The result is read
  // only after finalizeDefine, and the define has no filter that could leave a record out.
  count->computeDefine();
  count->finalizeDefine();
  EXPECT_EQ(count->asInteger(), 4);
}

}  // namespace
