#include "output/collected_values.h"

#include "output/value_order.h"

std::vector<TVorCollectedValues::Value> TVorCollectedValues::ascending() {
  vor::stableSortByValue(pairs_);
  const std::vector<std::pair<double, double>>& sorted = pairs_;
  std::vector<Value> values;
  for (std::size_t i = 0; i < sorted.size();) {
    Value merged{sorted[i].first, 0.0, 0.0};
    for (; i < sorted.size() && sorted[i].first == merged.value; ++i) {
      merged.weight += sorted[i].second;
      merged.records += 1;
    }
    values.push_back(merged);
  }
  return values;
}
