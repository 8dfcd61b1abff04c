/*
 * Finds weighted medians by walking ascending pairs until the running weight reaches half the
 * total. One template serves both the span and the map, and a pair whose weight is not above 0,
 * NaN included, counts nowhere.
 */
#include "output/median.h"

#include <cmath>
#include <limits>

namespace vor {

namespace {

template <typename Pairs>
double median(const Pairs& ascending, bool integerCoded) {
  double total = 0;
  for (const auto& [value, weight] : ascending)
    if (weight > 0) total += weight;
  if (!(total > 0)) return std::numeric_limits<double>::quiet_NaN();
  const double half = total / 2;

  double cumulative = 0;
  for (auto it = ascending.begin(); it != ascending.end(); ++it) {
    const auto& [value, weight] = *it;
    if (!(weight > 0)) continue;
    const double before = cumulative;
    cumulative += weight;
    if (cumulative < half) continue;
    // The class is entered in proportion to the weight still needed. Weights 1, 2, 1 on values 1,
    // 2, 3 have half = 2; value 2 starts at 1, so the result is 1.5 + (2 - 1) / 2 = 2.
    if (integerCoded) return value - 0.5 + (half - before) / weight;
    if (cumulative == half) {
      for (auto next = std::next(it); next != ascending.end(); ++next)
        if (next->second > 0) return (value + next->first) / 2;
    }
    return value;
  }
  // Rounding can leave the last cumulative weight a hair below half.
  for (auto it = ascending.rbegin(); it != ascending.rend(); ++it)
    if (it->second > 0) return integerCoded ? it->first + 0.5 : it->first;
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double medianValue(std::span<const std::pair<double, double>> ascending, bool integerCoded) {
  return median(ascending, integerCoded);
}

double medianValue(const std::map<double, double>& ascending, bool integerCoded) {
  return median(ascending, integerCoded);
}

// h = 0 gives lower and h = 1 gives upper; 10 and 20 with h = 0.25 give 12.5.
double interpolateMedian(double lower, double upper, double h) { return (1 - h) * lower + h * upper; }

}  // namespace vor
