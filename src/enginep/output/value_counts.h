#pragma once

// The values of a median cell over an integer-coded variable: a weight per distinct value, summed
// in record order, in a dense window of whole values instead of a list of every value. Values the
// window cannot hold (not whole, or too far from the others for the cell's size) wait in a list
// until the window can widen to take them.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class TVorValueCounts {
 public:
  void add(double value, double weight) {
    const double offset = value - static_cast<double>(base_);
    if (offset >= 0 && offset < static_cast<double>(weights_.size())) {
      const auto slot = static_cast<std::size_t>(offset);
      if (static_cast<double>(slot) == offset) {
        weights_[slot] += weight;
        ++added_;
        return;
      }
    }
    spill(value, weight);
  }
  bool empty() const { return added_ == 0; }
  void clear();

  // Each value with the sum of its weights in record order, ascending, values that sum to zero
  // left out: what sorting and merging the (value, weight) pairs gives, less pairs no median reads.
  std::vector<std::pair<double, double>> ascending() const;

 private:
  void spill(double value, double weight);
  // Makes the window span the whole values kept, when that span is small enough for the values
  // added, and moves the listed values it then holds into it.
  void widen();

  std::int64_t base_ = 0;
  std::vector<double> weights_;
  // Values outside the window, in record order: a value is either in the window or listed.
  std::vector<std::pair<double, double>> listed_;
  std::size_t added_ = 0;
  // The list length at which the window tries to widen again.
  std::size_t widenAt_ = 0;
};
