/*
 * Splits the cases of a one-variable table into classes of equal expected size and writes one
 * dataset row per class. The class count is settled first, then the distribution is cut at
 * interpolated bounds, and the finished classes are copied field by field into a list dataset. The
 * values are handed out once, in ascending order, and each goes with its whole weight to a single
 * class, so real counts can differ from the expected ones.
 */
#include "vm/tab_quantile.h"

#include <cmath>

#include "output/output_internal.h"
#include "vorengine/config.h"
#include "vorengine/dataset.h"

namespace {

constexpr int kDefaultClasses = 10;

// A count below 1, in the table's options or in the configuration, is passed over like an absent
// one, so the answer is at least 1 and can be divided by.
int classCount(TVorOutputInternal* output) {
  const std::optional<std::int32_t> own = output->options().quantiles;
  if (own && *own >= 1) return *own;
  const auto configuration = vor::config();
  const int configured = configuration ? configuration->quantiles_classes() : kDefaultClasses;
  return configured >= 1 ? configured : kDefaultClasses;
}

void setOptional(TVorDataset* dataset, int field, const std::optional<double>& value) {
  if (value)
    dataset->field(field)->setReal(*value);
  else
    dataset->field(field)->setNull();
}

}  // namespace

namespace vor {

// Needs the values in ascending order and q of at least 1. With weights 2, 2, 4, 2 on the values 1
// to 4 and q = 2, the first target is 5 and falls within value 3: the bound is 2 + (5 - 4) / 4 =
// 2.25, cut to 2, and the class takes 4 cases. The second class takes the other 6.
std::vector<TVorQuantileClass> quantileClasses(const TVorValueDistribution& distribution, int q) {
  const auto& values = distribution.values;
  const double n = distribution.total;
  const std::size_t m = values.size();
  std::vector<double> cumulative(m);
  double running = 0;
  for (std::size_t i = 0; i < m; ++i) cumulative[i] = running += values[i].second;

  std::vector<TVorQuantileClass> classes(static_cast<std::size_t>(q));
  const double step = n / q;
  // Index of the first value not yet given to a class; m when all are.
  std::size_t next = 0;
  double casesAcum = 0;
  double sumAcum = 0;
  for (int j = 1; j <= q; ++j) {
    TVorQuantileClass& row = classes[static_cast<std::size_t>(j - 1)];
    row.expected = j * step;
    if (m > 0) {
      const double target = n * j / q;
      // The search compares with whole cases, while the bound uses the exact target: a target of
      // 2.5 stops at a value whose cumulative weight is 2.
      const double threshold = std::trunc(target);
      std::size_t i = 0;
      while (i + 1 < m && cumulative[i] < threshold) ++i;
      // Below the first value the class starts one unit lower, with nothing accumulated.
      const double previousValue = i > 0 ? values[i - 1].first : values[0].first - 1;
      const double previousCumulative = i > 0 ? cumulative[i - 1] : 0;
      const double boundary = previousValue + (target - previousCumulative) / values[i].second;
      double upper = std::trunc(boundary);
      // Cutting to a whole number could leave the largest value out of every class: if the last
      // values are 2.5 and 3.7, the bound 3.5 is cut to 3, so it is raised to 3.7.
      if (j == q && m > 0 && upper < values[m - 1].first) upper = values[m - 1].first;
      row.real = boundary;
      row.maximum = upper;
      // Stays unset once all values have been given out.
      if (next < m) row.minimum = values[next].first;
      for (; next < m && values[next].first <= upper; ++next) {
        row.cases += values[next].second;
        row.sum += values[next].first * values[next].second;
      }
      row.percent = row.cases / n * 100;
    }
    casesAcum += row.cases;
    sumAcum += row.sum;
    row.casesAcum = casesAcum;
    row.sumAcum = sumAcum;
  }
  return classes;
}

void tabQuantile(TVorOutputInternal* output) {
  TVorDataset* dataset = beginStatisticsList(output, {{"class", "Class number", VAR_TYPE_INTEGER},
                                                      {"expected", "Expected cases", VAR_TYPE_REAL},
                                                      {"cases", "Real Cases", VAR_TYPE_REAL},
                                                      {"case_acum", "Cases Acum", VAR_TYPE_REAL},
                                                      {"sum", "Sum", VAR_TYPE_REAL},
                                                      {"sum_acum", "Sum Acum", VAR_TYPE_REAL},
                                                      {"percent", "%", VAR_TYPE_REAL},
                                                      {"minimum", "Minimum", VAR_TYPE_REAL},
                                                      {"maximum", "Maximum", VAR_TYPE_REAL},
                                                      {"real", "Real", VAR_TYPE_REAL},
                                                      {"empty", "Empty", VAR_TYPE_REAL}});
  const std::vector<TVorQuantileClass> classes = quantileClasses(valueDistribution(output), classCount(output));
  std::int64_t number = 1;
  for (const TVorQuantileClass& row : classes) {
    dataset->newRow();
    dataset->field(0)->setInteger(number++);
    dataset->field(1)->setReal(row.expected);
    dataset->field(2)->setReal(row.cases);
    dataset->field(3)->setReal(row.casesAcum);
    dataset->field(4)->setReal(row.sum);
    dataset->field(5)->setReal(row.sumAcum);
    dataset->field(6)->setReal(row.percent);
    // Without values these three are unset and are written as null, not as 0.
    setOptional(dataset, 7, row.minimum);
    setOptional(dataset, 8, row.maximum);
    setOptional(dataset, 9, row.real);
    dataset->appendRow();
  }
  dataset->build();
}

}  // namespace vor
