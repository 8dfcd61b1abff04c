/*
 * Computes the descriptive statistics of a one-variable table and writes them as a list of name
 * and value rows. The numbers are worked out first from the weighted distribution, and the rows
 * are then written in the order they come. Minimum and maximum are read from the ends, so the
 * values must be in ascending order.
 */
#include "vm/tab_stats.h"

#include <cmath>
#include <limits>

#include "output/median.h"
#include "vorengine/dataset.h"

namespace vor {

std::vector<std::pair<std::string, double>> descriptiveStatistics(const TVorValueDistribution& distribution) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const auto& values = distribution.values;
  const double n = distribution.total;
  double sum = 0;
  for (const auto& [x, w] : values) sum += x * w;
  const double minimum = values.empty() ? kNaN : values.front().first;
  const double maximum = values.empty() ? kNaN : values.back().first;
  const double mean = values.empty() ? kNaN : sum / n;
  // The smallest of the values with the largest weight.
  double mode = kNaN;
  double modeWeight = 0;
  for (const auto& [x, w] : values) {
    // The NaN test lets the first value in whatever its weight; the strict comparison then keeps
    // the smaller value on a tie.
    if (std::isnan(mode) || w > modeWeight) {
      mode = x;
      modeWeight = w;
    }
  }
  // A second pass, since it needs the mean. Weights 1 and 3 on the values 2 and 4 give mean 3.5,
  // squares 2.25 + 0.75 = 3 and variance 3 / 4 = 0.75.
  double squares = 0;
  for (const auto& [x, w] : values) squares += w * (x - mean) * (x - mean);
  const double variance = values.empty() ? kNaN : squares / n;
  const double deviation = std::sqrt(variance);
  return {{"Count", n},
          {"Sum", sum},
          {"Minimum", minimum},
          {"Maximum", maximum},
          {"Range", maximum - minimum},
          {"Mean", mean},
          {"Median", vor::medianValue(values, distribution.integerCoded)},
          {"Mode", mode},
          {"Variance", variance},
          {"Standard deviation", deviation},
          {"Variation coefficient", deviation / mean * 100},
          {"Standard error", deviation / std::sqrt(n)}};
}

void tabStats(TVorOutputInternal* output) {
  TVorDataset* dataset =
      beginStatisticsList(output, {{"type", "Stat Type", VAR_TYPE_STRING}, {"value", "Stat Value", VAR_TYPE_REAL}});
  for (const auto& [type, value] : descriptiveStatistics(valueDistribution(output))) {
    dataset->newRow();
    dataset->field(0)->setString(type);
    dataset->field(1)->setReal(value);
    dataset->appendRow();
  }
  dataset->build();
}

}  // namespace vor
