#include "vm/tab_gini.h"

#include "vm/value_distribution.h"
#include "vorengine/dataset.h"

namespace vor {

double giniCoefficient(const std::vector<std::pair<double, double>>& ascending) {
  double cases = 0;
  double amount = 0;
  for (const auto& [x, n] : ascending) {
    cases += n;
    amount += x * n;
  }
  // X: cumulative share of the cases; Y: cumulative share of the variable's total.
  double gini = 0;
  double previousX = 0;
  double previousY = 0;
  double runningCases = 0;
  double runningAmount = 0;
  for (std::size_t k = 0; k < ascending.size(); ++k) {
    runningCases += ascending[k].second;
    runningAmount += ascending[k].first * ascending[k].second;
    const double x = runningCases / cases;
    const double y = runningAmount / amount;
    if (k > 0) gini += y * previousX - previousY * x;
    previousX = x;
    previousY = y;
  }
  return gini;
}

void tabGini(TVorOutputInternal* output) {
  TVorDataset* dataset = beginStatisticsList(
      output,
      {{"desc", "Description", VAR_TYPE_STRING}, {"count", "Count", VAR_TYPE_REAL}, {"value", "Value", VAR_TYPE_REAL}});
  const TVorValueDistribution distribution = valueDistribution(output);
  dataset->newRow();
  dataset->field(0)->setString("Count and Gini");
  dataset->field(1)->setReal(distribution.weightSum());
  dataset->field(2)->setReal(giniCoefficient(distribution.values));
  dataset->appendRow();
  dataset->build();
}

}  // namespace vor
