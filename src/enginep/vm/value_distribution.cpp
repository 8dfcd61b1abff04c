#include "vm/value_distribution.h"

#include "output/distribution.h"
#include "output/output_internal.h"
#include "vorengine/dataset.h"
#include "vorengine/variable_internal.h"
#include "vorengine/variant.h"

namespace {

constexpr int kRegularField = 2;

}  // namespace

double TVorValueDistribution::weightSum() const {
  double sum = 0;
  for (const auto& [x, n] : values) sum += n;
  return sum;
}

namespace vor {

TVorValueDistribution valueDistribution(TVorOutputInternal* output) {
  TVorValueDistribution distribution;
  TVorDistribution* tree = output->distribution();
  if (tree == nullptr) return distribution;
  if (TVorVariableInternal* variable = tree->variable()) {
    distribution.integerCoded = variable->type() == VAR_TYPE_INTEGER || variable->type() == VAR_TYPE_BOOLEAN;
  }
  // The map orders integers, then reals, then texts: one variable's keys are of one kind, so this
  // is the ascending order of the values.
  if (TVorCollectedValues* collected = tree->collectedValues()) {
    // The values its cells would hold, without building them; as many at most as were kept, in
    // memory that only becomes resident as it is written.
    distribution.values.reserve(collected->size());
    collected->forEachAscending([&distribution](const TVorCollectedValues::Value& kept) {
      distribution.values.emplace_back(kept.value, kept.weight);
    });
  } else {
    tree->forEachCell([&distribution](const TVorCellKey& key, TVorCntSum* cell, bool inTotal) {
      if (!inTotal) distribution.values.emplace_back(vor::variant_to_double(key.at(0)), cell->value());
    });
  }
  if (const std::optional<double> total = output->cellValueOrTotal({std::string(TVorDistribution::kTot)})) {
    distribution.total = *total;
  }
  return distribution;
}

TVorDataset* beginStatisticsList(TVorOutputInternal* output, std::initializer_list<TVorListColumn> columns) {
  output->setType(OUTPUT_TYPE_TABLIST);
  TVorDataset* dataset = output->dataset();
  for (const TVorListColumn& column : columns) {
    dataset->addField(dataset->createField(column.name, column.label, "", column.type, kRegularField));
  }
  dataset->prepare();
  return dataset;
}

}  // namespace vor
