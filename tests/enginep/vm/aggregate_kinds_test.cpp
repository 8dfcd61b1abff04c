/*
 * Checks the household-level aggregate defines (COUNT, SUM, AVERAGE, MAXIMUM, MINIMUM and MEDIAN)
 * over PERSON records held in memory. A case goes through make, which builds and finishes the
 * define against a Census, then through vortest::aggregate, which feeds it one household's
 * persons; the value and state are read back from the define itself. The later tests keep one
 * Census and run the same define repeatedly, so they depend on each run starting afresh, or set
 * the define's stored value by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aggregate_harness.h"
#include "memory_dictionary.h"
#include "output/output_internal.h"
#include "vm/aggregate_kinds.h"

namespace {

using vortest::Record;

// This is -2^63, the lowest 64-bit integer, which a double holds exactly, so the comparison with
// the sentinel loses nothing.
constexpr double kIntegerLowest = -9223372036854775808.0;

// Members initialise in declaration order: the dictionary has to come first, then household before
// person and person before its variables, because each initialiser uses the ones above it.
struct Census {
  vortest::MemoryDictionary dictionary;
  TVorEntity* household = dictionary.entity(nullptr, "HOUSEHOLD");
  TVorEntity* person = dictionary.entity(household, "PERSON");
  vortest::MemoryVariable* age = dictionary.variable(person, "AGE", "integer");
  vortest::MemoryVariable* income = dictionary.variable(person, "INCOME", "real");
  vortest::MemoryVariable* weight = dictionary.variable(person, "W", "real");
};

// An empty optional leaves the define's own setting untouched, which differs from passing 0: a
// constantWeight of 0.0 is a real weight that cancels every record.
struct Options {
  std::optional<double> defaultValue;
  std::optional<double> missing;
  bool weighted = false;
  std::optional<double> constantWeight;
};

// The define of one case, built as the DEFINE pass leaves it.
std::unique_ptr<TVorDefine> make(Census& c, const std::string& kind, TVorVariable* source, const Options& o) {
  std::unique_ptr<TVorDefine> define;
  // COUNT is the one kind that never reads source, so callers may pass nullptr for it.
  if (kind == "COUNT") {
    define = std::make_unique<TVorDefineCountImpl>(c.household);
  } else if (kind == "SUM") {
    auto d = std::make_unique<TVorDefineSumImpl>(c.household);
    d->source = source;
    define = std::move(d);
  } else if (kind == "AVERAGE") {
    auto d = std::make_unique<TVorDefineAverageImpl>(c.household);
    d->source = source;
    define = std::move(d);
  } else if (kind == "MAXIMUM" || kind == "MINIMUM") {
    auto d = std::make_unique<TVorDefineMinMaxImpl>(c.household);
    d->source = source;
    d->kind = kind == "MAXIMUM" ? 2 : 3;
    define = std::move(d);
  } else {
    // Every kind string not matched above ends up here, so a new kind needs its own branch before
    // this one. The source must not be null, as its table is built from it.
    auto d = std::make_unique<TVorDefineMedianImpl>(c.household);
    d->source = source;
    d->output = vortest::medianTable(&c.dictionary, static_cast<TVorVariableInternal*>(source));
    define = std::move(d);
  }
  define->sourceEntity = c.person;
  define->defaultValue = o.defaultValue;
  if (o.missing) define->setMissing(o.missing);
  if (o.weighted) define->weight = static_cast<TVorVariable*>(c.weight);
  // Assigned after the W variable, so a constant weight wins if a case sets both.
  if (o.constantWeight) define->weight = *o.constantWeight;
  // The type is finished and the define expanded last, once source, default, missing code and
  // weight are all in place.
  define->finishType();
  define->expand({});
  return define;
}

TEST(AggregateKinds, OneHouseholdPerCase) {
  struct Case {
    std::string what;
    std::string kind;
    bool realSource;
    Options options;
    std::vector<Record> persons;
    double value;
    eVarState state;
  };
  const eVarState ok = VAR_STATE_REGULAR;
  const eVarState mv = VAR_STATE_MISSING;
  // Records read as value, state, weight, weight state. The weighted average is (1x1 + 4x2 +
  // 100x0) / 3 = 3. An integer median is interpolated inside its value's unit interval: with 10
  // weighing 1 and 20 weighing 3, half the weight is 2, 1 of it lies below 20, giving 19.5 + 1/3 =
  // 19 + 5/6; the real median is simply 20. COUNT ignores the source's state, so two records at
  // 2.5 make 5 although one is missing.
  const std::vector<Case> cases{
      {"count, weights 0 and missing add nothing", "COUNT", false, {.weighted = true},
       {{1, ok, 2}, {1, ok, 0}, {1, ok, 5, mv}, {1, ok, 0.5}}, 2.5, ok},
      {"count, every weight 0", "COUNT", false, {.weighted = true}, {{1, ok, 0}, {1, ok, 0}}, 0, ok},
      {"count, every weight 0 with DEFAULT", "COUNT", false, {.defaultValue = 7, .weighted = true},
       {{1, ok, 0}}, 7, ok},
      {"count without weight", "COUNT", false, {}, {{1, ok}, {1, mv}, {1, ok}}, 3, ok},
      {"sum 1.5 x 2 + 2.5 x 1", "SUM", true, {.weighted = true}, {{1.5, ok, 2}, {2.5, ok, 1}, {9, mv, 1}}, 5.5, ok},
      {"sum without contribution keeps 0", "SUM", true, {}, {}, 0, ok},
      {"sum without contribution takes DEFAULT", "SUM", true, {.defaultValue = 4}, {{3, mv}}, 4, ok},
      {"average weighted", "AVERAGE", true, {.weighted = true}, {{1, ok, 1}, {4, ok, 2}, {100, ok, 0}}, 3, ok},
      {"average without persons", "AVERAGE", true, {}, {}, 0, mv},
      {"average of missing values, DEFAULT does not survive", "AVERAGE", true, {.defaultValue = 5},
       {{1, mv}, {2, mv}}, 0, mv},
      {"maximum of ages 3, 40, 12", "MAXIMUM", false, {}, {{3, ok}, {40, ok}, {12, ok}}, 40, ok},
      {"maximum without persons: the sentinel", "MAXIMUM", false, {}, {}, kIntegerLowest, mv},
      {"maximum without persons, MISSING 99", "MAXIMUM", false, {.missing = 99}, {}, 99, mv},
      {"maximum skips missing sources", "MAXIMUM", false, {}, {{50, mv}, {7, ok}}, 7, ok},
      {"minimum of an integer", "MINIMUM", false, {}, {{30, ok}, {-4, ok}, {12, ok}}, -4, ok},
      {"minimum of an integer without record", "MINIMUM", false, {}, {}, 4611686018427387903.0, mv},
      {"minimum of a real without valid record", "MINIMUM", true, {}, {{1.5, mv}}, 4611686018427387904.0, mv},
      {"maximum of a real", "MAXIMUM", true, {}, {{-1.5, ok}, {-0.25, ok}}, -0.25, ok},
      {"median of keys 1 and 2", "MEDIAN", false, {}, {{1, ok}, {2, ok}}, 1.5, ok},
      {"median of 10 (1) and 20 (3), integer: grouped", "MEDIAN", false, {.weighted = true},
       {{10, ok, 1}, {20, ok, 3}}, 19.0 + 5.0 / 6.0, ok},
      {"median of 10 (1) and 20 (3), real", "MEDIAN", true, {.weighted = true}, {{10, ok, 1}, {20, ok, 3}}, 20, ok},
      {"median of one 3", "MEDIAN", false, {}, {{3, ok}}, 3, ok},
      {"median of one real 3", "MEDIAN", true, {}, {{3, ok}}, 3, ok},
      {"median of total weight 0", "MEDIAN", true, {.weighted = true}, {{3, ok, 0}, {4, ok, 0}}, 0, mv},
      {"median with a constant weight 0", "MEDIAN", true, {.constantWeight = 0.0}, {{3, ok}}, 0, mv},
      {"median with a constant weight", "MEDIAN", false, {.constantWeight = 2.5}, {{1, ok}, {2, ok}}, 1.5, ok},
      {"count with a constant weight", "COUNT", false, {.constantWeight = 2.5}, {{1, ok}, {1, mv}}, 5, ok},
      {"median without persons, DEFAULT stays", "MEDIAN", true, {.defaultValue = 8}, {}, 0, mv},
      {"median skips missing sources", "MEDIAN", true, {}, {{5, ok}, {1000, mv}}, 5, ok},
  };
  for (const auto& t : cases) {
    // A fresh Census per case keeps table contents and variable states from leaking into the next
    // one.
    Census c;
    TVorVariableInternal* source = t.realSource ? static_cast<TVorVariableInternal*>(c.income) : c.age;
    auto define = make(c, t.kind, source, t.options);
    vortest::aggregate(*define, source, c.weight, t.persons);
    // Near 2^62 neighbouring doubles lie hundreds apart, so this tolerance demands equality for
    // the sentinels. The integer minimum's literal, 2^62 - 1, itself rounds to 2^62, the same
    // double as the real one's.
    EXPECT_NEAR(define->asReal(), t.value, 1e-9) << t.what;
    EXPECT_EQ(define->state(), t.state) << t.what;
  }
}

TEST(AggregateKinds, RunsAgainPerHouseholdAndKeepsTheValueAlternatives) {
  Census c;
  auto maximum = make(c, "MAXIMUM", c.age, {});
  auto count = make(c, "COUNT", nullptr, {});
  auto median = make(c, "MEDIAN", c.income, {});
  EXPECT_EQ(maximum->type(), VAR_TYPE_INTEGER);
  EXPECT_EQ(count->type(), VAR_TYPE_INTEGER);
  vortest::aggregate(*maximum, c.age, c.weight, {{9, VAR_STATE_REGULAR}});
  // A maximum carried over from the first household would still be 9 here.
  vortest::aggregate(*maximum, c.age, c.weight, {{2, VAR_STATE_REGULAR}});
  EXPECT_EQ(maximum->asInteger(), 2);
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(maximum->currentValue));
  vortest::aggregate(*count, c.age, c.weight, {{1, VAR_STATE_REGULAR}, {1, VAR_STATE_REGULAR}});
  vortest::aggregate(*count, c.age, c.weight, {{1, VAR_STATE_REGULAR}});
  // COUNT reports an integer type but accumulates in a double, which lets fractional weights add
  // up; asInteger converts on reading.
  EXPECT_TRUE(std::holds_alternative<double>(count->currentValue));
  EXPECT_EQ(count->asInteger(), 1);
  // The private table is cleared by each reset.
  vortest::aggregate(*median, c.income, c.weight, {{100, VAR_STATE_REGULAR}, {100, VAR_STATE_REGULAR}});
  // If the two 100s were still in the table, the median would be 100 instead of 1.
  vortest::aggregate(*median, c.income, c.weight, {{1, VAR_STATE_REGULAR}});
  EXPECT_DOUBLE_EQ(median->asReal(), 1);
}

// Pins down that COUNT reads its running value strictly as a double: a stored integer raises an
// exception instead of being converted.
TEST(AggregateKinds, CountAddsToTheRealAlternativeOnly) {
  Census c;
  auto count = make(c, "COUNT", nullptr, {});
  count->resetDefine();
  // Set after resetDefine, so that the reset cannot replace the integer before computeDefine meets
  // it.
  count->currentValue = std::int64_t{3};
  EXPECT_THROW(count->computeDefine(), std::bad_variant_access);
}

}  // namespace
