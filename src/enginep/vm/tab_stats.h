#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vm/value_distribution.h"

class TVorOutputInternal;

namespace vor {

// The rows of a statistics list, in order: Count, Sum, Minimum, Maximum, Range, Mean, Median,
// Mode, Variance (divisor N), Standard deviation, Variation coefficient, Standard error. Without
// values: Count 0, Sum 0 and NaN for the rest.
std::vector<std::pair<std::string, double>> descriptiveStatistics(const TVorValueDistribution& distribution);

// TABSTATS: turns a table over one numeric variable into its list of descriptive statistics.
void tabStats(TVorOutputInternal* output);

}  // namespace vor
