#include "vm/tab_gini.h"

#include "output/distribution.h"
#include "output/output_internal.h"
#include "vm/value_distribution.h"
#include "vorengine/dataset.h"

namespace vor {

namespace {

// The coefficient from the values in ascending order, read twice: forEach(visit) calls
// visit(x, n) for each (value, weight). Answers the weights' sum too.
template <typename ForEach>
std::pair<double, double> casesAndGini(const ForEach& forEach) {
  double cases = 0;
  double amount = 0;
  forEach([&](double x, double n) {
    cases += n;
    amount += x * n;
  });
  // X: cumulative share of the cases; Y: cumulative share of the variable's total.
  double gini = 0;
  double previousX = 0;
  double previousY = 0;
  double runningCases = 0;
  double runningAmount = 0;
  bool first = true;
  forEach([&](double value, double n) {
    runningCases += n;
    runningAmount += value * n;
    const double x = runningCases / cases;
    const double y = runningAmount / amount;
    if (!first) gini += y * previousX - previousY * x;
    first = false;
    previousX = x;
    previousY = y;
  });
  return {cases, gini};
}

}  // namespace

double giniCoefficient(const std::vector<std::pair<double, double>>& ascending) {
  return casesAndGini([&ascending](const auto& visit) {
           for (const auto& [x, n] : ascending) visit(x, n);
         })
      .second;
}

void tabGini(TVorOutputInternal* output) {
  TVorDataset* dataset = beginStatisticsList(
      output,
      {{"desc", "Description", VAR_TYPE_STRING}, {"count", "Count", VAR_TYPE_REAL}, {"value", "Value", VAR_TYPE_REAL}});
  // Values the tree keeps are read where they are, twice, rather than copied: the second reading
  // finds them in order already.
  TVorDistribution* tree = output->distribution();
  TVorCollectedValues* collected = tree != nullptr ? tree->collectedValues() : nullptr;
  std::pair<double, double> casesGini;
  if (collected != nullptr) {
    casesGini = casesAndGini([collected](const auto& visit) {
      collected->forEachAscending([&visit](const TVorCollectedValues::Value& kept) { visit(kept.value, kept.weight); });
    });
  } else {
    const TVorValueDistribution distribution = valueDistribution(output);
    casesGini = {distribution.weightSum(), giniCoefficient(distribution.values)};
  }
  dataset->newRow();
  dataset->field(0)->setString("Count and Gini");
  dataset->field(1)->setReal(casesGini.first);
  dataset->field(2)->setReal(casesGini.second);
  dataset->appendRow();
  dataset->build();
}

}  // namespace vor
