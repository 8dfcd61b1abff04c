#include "output/collected_values.h"

#include "output/value_order.h"

void TVorCollectedValues::clear() {
  values_ = {};
  pairs_ = {};
}

void TVorCollectedValues::addPair(double value, double weight) {
  if (pairs_.empty()) {
    pairs_.reserve(values_.size() + 1);
    for (const double kept : values_) pairs_.emplace_back(kept, weight_);
    values_ = {};
  }
  pairs_.emplace_back(value, weight);
}

void TVorCollectedValues::sort() {
  if (pairs_.empty()) vor::stableSortByValue(values_);
  else vor::stableSortByValue(pairs_);
}
