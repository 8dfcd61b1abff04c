#pragma once

#include <utility>
#include <vector>

class TVorOutputInternal;

namespace vor {

// TABGINI: turns a table over one numeric variable into a one-row list with the number of cases
// and the Gini coefficient of the variable, computed from the Lorenz curve of the tree's values.
void tabGini(TVorOutputInternal* output);

// The coefficient for ascending (value, weight) pairs; 0 without values.
double giniCoefficient(const std::vector<std::pair<double, double>>& ascending);

}  // namespace vor
