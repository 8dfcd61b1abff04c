#pragma once

// The real values a statistics table (GINI, QUANTILE, STATS) tallies on its one level, kept as
// (value, weight) in record order instead of a child per distinct value: such a table reads its
// values once, ascending, and most real variables have nearly as many distinct values as records.

#include <cstddef>
#include <utility>
#include <vector>

class TVorCollectedValues {
 public:
  void add(double value, double weight) { pairs_.emplace_back(value, weight); }
  std::size_t size() const { return pairs_.size(); }
  void clear() { pairs_ = {}; }

  struct Value {
    double value = 0;
    // The weights added in record order, from zero.
    double weight = 0;
    double records = 0;
  };
  // Each value once, ascending, as a level's ordered children hold them: equal values (0 and -0
  // too) merged into the first one tallied. The pairs are sorted where they are, stably, so that
  // values added later still join theirs in record order.
  std::vector<Value> ascending();

 private:
  std::vector<std::pair<double, double>> pairs_;
};
