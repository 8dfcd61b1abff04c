#pragma once

#include <cstddef>
#include <cstdint>

class TVorDefineSumImpl;

namespace vor {

struct TBatchColumn;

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
