#pragma once

#include <map>
#include <span>
#include <utility>

namespace vor {

// The weighted median of ascending (value, weight) pairs; weights of 0 or below are ignored and
// no pair left gives NaN. Integer-coded values are treated as classes [v - 0.5, v + 0.5] and give
// the grouped median; real values give the middle value, or the mean of the two middle values
// when the cumulative weight meets half the total exactly.
double medianValue(std::span<const std::pair<double, double>> ascending, bool integerCoded);
double medianValue(const std::map<double, double>& ascending, bool integerCoded);

// The step (1 - h)·lower + h·upper.
double interpolateMedian(double lower, double upper, double h);

}  // namespace vor
