#include "classification_ranges.h"

#include <cmath>

double roundToDecimals(double value, int decimals) {
  const double p = std::pow(10.0, decimals);
  return std::round(value * p) / p;
}

void ClassificationRanges::setMethod(int method) {
  method_ = method;
  if (method >= 1 && method <= 6) return;
  computeEqualIntervals();
}

void ClassificationRanges::computeEqualIntervals() {
  if (!(maximum_ - minimum_ > 0)) return;
  const double step = (maximum_ - minimum_) / classes_;
  double lower = roundToDecimals(minimum_, decimals_);
  // A running sum, so the last bound carries its drift as the classes always did.
  double x = minimum_;
  for (int i = 0; i < classes_; ++i) {
    x += step;
    const double upper = roundToDecimals(x, decimals_);
    ranges_.append(qMakePair(lower, upper));
    lower = upper;
  }
}
