#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "foundation/numbers.h"

class TVorDefineSumImpl;

namespace vor {

struct TBatchColumn;

// What a SUM define adds for a valid value of its source before the weight: a real variable's
// value, any other's value as an integer.
template <typename T>
double batchSummand(T value, bool real) {
  if constexpr (std::is_same_v<T, double>) {
    return real ? value : static_cast<double>(truncateToInt64(value));
  } else {
    return static_cast<double>(value);
  }
}

// A SUM define of a parent over a numeric column of the loop's records, with a constant weight, worked
// out for a batch: the same additions in the same order as computing it record by record, where
// a record whose value is missing or not applicable adds nothing.
class TBatchSum {
 public:
  TBatchSum(TVorDefineSumImpl* define, std::size_t column) : define_(define), column_(column) {}

  // Adds the first n values of the column's window (of integers or reals).
  void add(const TBatchColumn& column, std::int64_t n);

  std::size_t column() const { return column_; }
  TVorDefineSumImpl* define() const { return define_; }

 private:
  TVorDefineSumImpl* define_;
  std::size_t column_;
};

}  // namespace vor
