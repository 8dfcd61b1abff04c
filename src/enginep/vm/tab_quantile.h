#pragma once

#include <optional>
#include <vector>

#include "vm/value_distribution.h"

class TVorOutputInternal;

// One row of a quantile table.
struct TVorQuantileClass {
  double expected = 0;
  double cases = 0;
  double casesAcum = 0;
  double sum = 0;
  double sumAcum = 0;
  double percent = 0;
  std::optional<double> minimum;
  std::optional<double> maximum;
  std::optional<double> real;
};

namespace vor {

// The q classes of a distribution. Class bounds come from interpolating each class's share of
// the cases within the value that crosses it, as if values were one unit apart; the classes never
// overlap, the last one reaches the largest value, and their cases add up to the distribution's
// values.
std::vector<TVorQuantileClass> quantileClasses(const TVorValueDistribution& distribution, int q);

// TABQUANTILE: turns a table over one numeric variable into its list of quantile classes; the
// number of classes is the table's own, else the configuration's.
void tabQuantile(TVorOutputInternal* output);

}  // namespace vor
