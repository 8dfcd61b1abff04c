#pragma once

// The real values a statistics table (GINI, QUANTILE, STATS) tallies on its one level, kept in
// record order instead of a child per distinct value: such a table reads its values once,
// ascending, and most real variables have nearly as many distinct values as records. While every
// weight is the first one (a table without weights always), the values are kept alone, at half
// the size of (value, weight) pairs.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "columnar/large_buffer.h"

class TVorCollectedValues {
 public:
  void add(double value, double weight) {
    if (size() == 0) weight_ = weight;
    if (pairs_.empty() && std::bit_cast<std::uint64_t>(weight) == std::bit_cast<std::uint64_t>(weight_)) {
      values_.push_back(value);
    } else {
      addPair(value, weight);
    }
  }
  std::size_t size() const { return values_.size() + pairs_.size(); }
  // Room for this many values in all, in the form they are kept in now.
  void reserve(std::size_t values) {
    if (pairs_.empty()) values_.reserve(values);
    else pairs_.reserve(values);
  }
  void clear();

  struct Value {
    double value = 0;
    // The weights added in record order, from zero.
    double weight = 0;
    double records = 0;
  };
  // Calls visit(const Value&) for each value once, ascending, as a level's ordered children hold
  // them: equal values (0 and -0 too) merged into the first one tallied. The values are sorted
  // where they are, stably, so that values added later still join theirs in record order; the
  // merged values are visited, not stored, as there may be nearly as many as records.
  template <typename Visit>
  void forEachAscending(Visit&& visit) {
    sort();
    if (pairs_.empty()) {
      visitRuns(values_, [](double value) { return value; }, [this](double) { return weight_; }, visit);
    } else {
      using Pair = std::pair<double, double>;
      visitRuns(
          pairs_, [](const Pair& pair) { return pair.first; }, [](const Pair& pair) { return pair.second; }, visit);
    }
  }

 private:
  // From the first weight that differs on, values and weights are kept as pairs.
  void addPair(double value, double weight);
  void sort();

  template <typename Items, typename ValueOf, typename WeightOf, typename Visit>
  static void visitRuns(const Items& items, ValueOf valueOf, WeightOf weightOf, Visit& visit) {
    for (std::size_t i = 0; i < items.size();) {
      Value merged{valueOf(items[i]), 0.0, 0.0};
      for (; i < items.size() && valueOf(items[i]) == merged.value; ++i) {
        merged.weight += weightOf(items[i]);
        merged.records += 1;
      }
      visit(merged);
    }
  }

  // Every value's weight while pairs_ is empty.
  double weight_ = 0;
  vor::LargeVector<double> values_;
  vor::LargeVector<std::pair<double, double>> pairs_;
};
