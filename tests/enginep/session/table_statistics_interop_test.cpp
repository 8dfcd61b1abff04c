// STATS and GINI lists over a generated census checked against independent figures: PSPP's
// AGGREGATE and mode over the same persons, and a pairwise Gini coefficient computed here.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "foundation/messages.h"
#include "scratch_dir.h"
#include "vbfx_fixture.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

namespace {

using V = vor::vor_variant;

// One generated person as the oracles see it: value (or none when not regular) and household weight.
struct Person {
  // Empty when the record's AGE state is missing or not applicable; both count as no value in the
  // figures compared.
  std::optional<std::int64_t> age;
  std::optional<double> income;
  double weight;
};

// A deterministic census of about 500 persons: 30 provinces, up to 9 households each, up to 7
// persons per household; some ages missing or not applicable, some incomes not applicable.
struct GeneratedCensus {
  std::vector<Person> persons;
  std::shared_ptr<TVorDictionary> dictionary;

  // Draws the census, records each person in persons as it goes, then writes the database under
  // folder and reads its dictionary back. The draws share one state, so adding, removing or moving
  // a call of next changes every value after it.
  explicit GeneratedCensus(const std::string& folder) {
    vortest::CensusFixture fixture(folder, "Generated", false);
    TVorEntity* household = fixture.dictionary->findEntity("HOUSEHOLD");
    // Makes HHWT the weight of HOUSEHOLD, so that the AUTOWEIGHT run has weights to apply.
    household->setWeightVar(vortest::fixtureVariable(*fixture.dictionary, household, "HHWT", "real"));
    std::uint64_t state = 20261218;
    auto next = [&state](std::uint64_t bound) {
      // Unsigned overflow wraps modulo 2^64, which is defined and gives the same sequence on every
      // platform. The low bits of such a generator repeat quickly, so the shift keeps the upper
      // 31. bound must not be zero.
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return (state >> 33) % bound;
    };
    std::vector<vortest::FixtureRecord> provinces;
    for (int p = 11; p <= 40; ++p) {
      vortest::FixtureRecord province;
      province.values = {{"PROV", V(std::to_string(p))}, {"PNAME", V("P" + std::to_string(p))}, {"PAREA", V(1.0 * p)}};
      std::vector<vortest::FixtureRecord> households;
      const auto householdCount = 1 + next(9);
      for (std::uint64_t h = 1; h <= householdCount; ++h) {
        // Weights run from 0.5 to 3.0 in quarters, which a double holds exactly, so they add no
        // rounding of their own to the comparison.
        const double weight = 0.5 + 0.25 * static_cast<double>(next(11));
        vortest::FixtureRecord household;
        household.values = {{"HHNO", V(std::to_string(h))},
                            {"ROOMS", V(static_cast<std::int64_t>(1 + next(6)))},
                            {"OWNER", V(static_cast<std::int64_t>(next(2)))},
                            {"WALLS", V(std::string("brick"))},
                            {"FLOORS", V(std::int64_t{1})},
                            {"household@sdc", V(0.5)},
                            {"household@cmpcode", V(std::to_string(p) + std::to_string(h))},
                            {"HHWT", V(weight)}};
        std::vector<vortest::FixtureRecord> members;
        // From 0 to 7, so some households have no members.
        const auto personCount = next(8);
        for (std::uint64_t k = 1; k <= personCount; ++k) {
          vortest::FixtureRecord person;
          // Ages are 0 to 89 and incomes 0.00 to 3999.99; psppFigures relies on this for its
          // missing markers 999 and -2.
          const auto age = static_cast<std::int64_t>(next(90));
          const double income = static_cast<double>(next(400000)) / 100.0;
          person.values = {{"PNUM", V("0" + std::to_string(k))},
                           {"AGE", V(age)},
                           {"INCOME", V(income)},
                           {"NAME", V(std::string("n"))},
                           {"WORKER", V(static_cast<std::int64_t>(next(2)))},
                           {"person@sdc", V(0.5)}};
          // Starts with both values present; the roll below takes away at most one, in step with
          // the state set on the record. The record keeps its drawn number beside the state, so a
          // table that ignored the state would give other figures.
          Person seen{age, income, weight};
          const auto roll = next(20);
          if (roll == 0) {
            person.states["AGE"] = VAR_STATE_MISSING;
            seen.age.reset();
          } else if (roll == 1) {
            person.states["AGE"] = VAR_STATE_NOTAPPL;
            seen.age.reset();
          } else if (roll == 2) {
            person.states["INCOME"] = VAR_STATE_NOTAPPL;
            seen.income.reset();
          }
          persons.push_back(seen);
          members.push_back(std::move(person));
        }
        household.children = {{"PERSON", std::move(members)}};
        households.push_back(std::move(household));
      }
      province.children = {{"HOUSEHOLD", std::move(households)}};
      provinces.push_back(std::move(province));
    }
    fixture.root.children = {{"PROVINCE", std::move(provinces)}};
    dictionary = vor::readDictionary(fixture.writeDatabase(), nullptr, true);
  }
};

// sum_i sum_j w_i w_j |x_i - x_j| / (2 W^2 mean), over the values present.
double pairwiseGini(const std::vector<std::pair<double, double>>& values) {
  // Total weight W; wx / w is the weighted mean.
  double w = 0;
  double wx = 0;
  for (const auto& [x, weight] : values) {
    w += weight;
    wx += weight * x;
  }
  // Each pair is counted in both orders, hence the 2 in the divisor. Ages 30 and 45 with weight 1
  // give pairs = 30 and 30 / (2 * 4 * 37.5) = 0.1. An empty list or a zero mean would divide zero
  // by zero and give NaN.
  double pairs = 0;
  for (const auto& [xi, wi] : values)
    for (const auto& [xj, wj] : values) pairs += wi * wj * std::fabs(xi - xj);
  return pairs / (2 * w * w * (wx / w));
}

// PSPP's figures for one variable: N, SUM, MIN, MAX, MEAN, SD from AGGREGATE and the mode (the
// smallest of the most frequent values), weighted by the household weight when asked.
std::map<std::string, double> psppFigures(const std::vector<Person>& persons, const std::string& folder,
                                          const std::string& variable, bool weighted) {
  // Keeps the files of the four calls apart, as they share one folder.
  const std::string tag = variable + (weighted ? "_w" : "");
  std::ofstream csv(folder + "/" + tag + ".csv");
  // Seventeen significant digits bring a double back unchanged from text.
  csv.precision(17);
  for (const Person& p : persons) {
    const double age = p.age ? static_cast<double>(*p.age) : 999;
    const double income = p.income ? *p.income : -2;
    csv << age << ',' << income << ',' << p.weight << '\n';
  }
  // Flushes the data to disk before pspp reads it; the script is closed below for the same reason.
  csv.close();
  std::ofstream sps(folder + "/" + tag + ".sps");
  // Used twice in the script, because AGGREGATE with OUTFILE=* replaces the cases by its result
  // and the mode needs them again. The constant one puts all cases into a single break group.
  const std::string load = "GET DATA /TYPE=TXT /FILE='" + folder + "/" + tag +
                           ".csv' /ARRANGEMENT=DELIMITED /FIRSTCASE=1 /DELIMITERS=\",\" "
                           "/VARIABLES=age F8.0 income F12.2 w F8.3.\n"
                           "MISSING VALUES age (999) income (-2).\n" +
                           std::string(weighted ? "WEIGHT BY w.\n" : "") + "COMPUTE one = 1.\n";
  // The first half writes one row: one, n, s, lo, hi, mn, sd. The second counts the cases per
  // value and sorts by falling count, then rising value, so its first row holds the mode.
  sps << load << "AGGREGATE /OUTFILE=* /BREAK=one /n=N(" << variable << ") /s=SUM(" << variable << ") /lo=MIN("
      << variable << ") /hi=MAX(" << variable << ") /mn=MEAN(" << variable << ") /sd=SD(" << variable << ").\n"
      << "FORMATS n s lo hi mn sd (F40.12).\n"
      << "SAVE TRANSLATE /OUTFILE='" << folder << "/" << tag << "_agg.csv' /TYPE=CSV /REPLACE.\n"
      << load << "SELECT IF NOT MISSING(" << variable << ").\n"
      << "AGGREGATE /OUTFILE=* /BREAK=" << variable << " /f=N.\nFORMATS f (F40.12).\n"
      << "SORT CASES BY f (D) " << variable << " (A).\n"
      << "FORMATS " << variable << " (F40.12).\n"
      << "SAVE TRANSLATE /OUTFILE='" << folder << "/" << tag << "_mode.csv' /TYPE=CSV /REPLACE.\n";
  sps.close();
  const std::string command = "cd '" + folder + "' && pspp " + tag + ".sps > " + tag + ".log 2>&1";
  // A failure here doesn't stop the function: missing result files leave entries out of the map,
  // and the caller's size check ends the test.
  EXPECT_EQ(std::system(command.c_str()), 0) << "see " << folder << "/" << tag << ".log";
  std::map<std::string, double> out;
  const auto fields = [](const std::string& line) {
    std::vector<double> values;
    std::stringstream in(line);
    std::string item;
    while (std::getline(in, item, ',')) values.push_back(std::stod(item));
    return values;
  };
  std::ifstream aggregate(folder + "/" + tag + "_agg.csv");
  std::string line;
  std::getline(aggregate, line);
  const std::vector<double> a = fields(line);
  // Seven columns, the first being the break value one; an unreadable file gives an empty line and
  // so no fields.
  if (a.size() == 7) {
    // PSPP's SD divides by n - 1 while the STATS variance divides by n, so the square is scaled by
    // (n - 1) / n. For ages 30 and 45, 112.5 * 1 / 2 = 56.25. In a weighted run n is the sum of
    // weights.
    out = {{"Count", a[1]},   {"Sum", a[2]},  {"Minimum", a[3]},
           {"Maximum", a[4]}, {"Mean", a[5]}, {"Variance", a[6] * a[6] * (a[1] - 1) / a[1]}};
  }
  std::ifstream mode(folder + "/" + tag + "_mode.csv");
  if (std::getline(mode, line)) out["Mode"] = fields(line).at(0);
  return out;
}

// Maps each row's label to its last column, which suits both list shapes: STATS rows end in the
// figure, and the GINI row has a count before its coefficient.
std::map<std::string, double> listed(TVorOutput* output) {
  std::map<std::string, double> out;
  TVorDataset* dataset = output->dataset();
  dataset->rewind();
  while (dataset->next()) out[dataset->field(0)->asString()] = dataset->field(dataset->fieldCount() - 1)->asReal();
  return out;
}

TEST(TableStatisticsInterop, StatsAgreeWithPsppAndGiniWithThePairwiseForm) {
  ASSERT_EQ(std::system("command -v pspp >/dev/null 2>&1"), 0)
      << "pspp is not installed (scripts/install-deps installs it)";
  vor::init_error_table();
  vor::init_msgs_table();
  // Declared before the census and the session, so the folder is destroyed after them.
  ScratchDir scratch;
  GeneratedCensus census(scratch.path());
  ASSERT_TRUE(census.dictionary);
  ASSERT_GT(census.persons.size(), 200u);
  auto session = vor::makeDefaultSession(census.dictionary);
  vortest::CollectingListener listener;
  session->setErrorsListener(&listener);
  for (const bool weighted : {false, true}) {
    SCOPED_TRACE(weighted ? "weighted" : "unweighted");
    session->executeText(std::string(weighted ? "RUNDEF AUTOWEIGHT\n" : "RUNDEF NOWEIGHT\n") +
                             "TABLE sa STATS OF PERSON.AGE\nTABLE si STATS OF PERSON.INCOME\n"
                             "TABLE ga GINI OF PERSON.AGE\nTABLE gi GINI OF PERSON.INCOME\n",
                         nullptr);
    // Outputs follow the order of the TABLE statements: sa, si, ga, gi. The indexes below depend
    // on it, and on the second run's outputs replacing the first's.
    ASSERT_EQ(session->outputs().size(), 4u);
    for (const char* variable : {"age", "income"}) {
      SCOPED_TRACE(variable);
      const bool age = std::string(variable) == "age";
      const auto expected = psppFigures(census.persons, scratch.path(), variable, weighted);
      // Six figures from the aggregate and the mode.
      ASSERT_EQ(expected.size(), 7u);
      const auto got = listed(session->outputs()[age ? 0 : 1]);
      // Walks the expected figures, so a row absent from the list makes at throw, while extra rows
      // go unchecked. The tolerance is relative above 1 and absolute below: a sum of 2,000,000 may
      // differ by 0.002.
      for (const auto& [type, value] : expected)
        EXPECT_NEAR(got.at(type), value, 1e-9 * std::max(1.0, std::fabs(value))) << type;

      // The Gini input is built from the same persons, leaving out those without this value;
      // unweighted means weight 1 for each.
      std::vector<std::pair<double, double>> values;
      for (const Person& p : census.persons) {
        const double w = weighted ? p.weight : 1.0;
        if (age && p.age) values.emplace_back(static_cast<double>(*p.age), w);
        if (!age && p.income) values.emplace_back(*p.income, w);
      }
      // The weights did reach the tables.
      EXPECT_EQ(got.at("Count") == static_cast<double>(values.size()), !weighted);
      const auto gini = listed(session->outputs()[age ? 2 : 3]);
      EXPECT_NEAR(gini.at("Count and Gini"), pairwiseGini(values), 1e-12);
    }
  }
}

}  // namespace
