#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class TVorDefineRecodeImpl;
template <typename T>
class TVorVariableVbfx;

namespace vor {

// A RECODE define of an integer column, reset, computed when the column's value is valid and
// finalized once per record, worked out for a batch of records: per record the value and state
// the define holds after its FINALIZE_DEFINE.
class TBatchRecode {
 public:
  // column: the index of the source column in the loop; passThrough as the define computes it.
  TBatchRecode(TVorDefineRecodeImpl* define, std::size_t column, bool passThrough);

  // False while the define holds a value that is not an integer: its first records then go one
  // by one, as an unchanged value would be tallied by that value.
  bool ready() const;
  // The define's values and states for a batch of the source column's values (n at most the
  // batch size), starting from the value the define holds now.
  void compute(const std::int64_t* values, const std::optional<std::int64_t>& missing,
               const std::optional<std::int64_t>& notapp, std::int64_t n);
  // The same from the value carry, which a record without a value of its own keeps: a worker's
  // copy computes a range's records without the define.
  void computeFrom(const std::int64_t* values, const std::optional<std::int64_t>& missing,
                   const std::optional<std::int64_t>& notapp, std::int64_t n, std::int64_t carry);
  // Per record the value and the state (0 regular, 1 missing) of the last compute.
  const std::int64_t* values() const { return values_.data(); }
  const std::uint8_t* states() const { return states_.data(); }
  // The value the last record of the last compute holds.
  std::int64_t last() const { return last_; }
  // Leaves the define as the last record of the batch leaves it.
  void finish();
  // Leaves the define as the last record of a run leaves it when the records from row `from` on
  // were computed elsewhere: its source column stands past that record, holding its value. A
  // record without a value of its own keeps the last one before it that has one (the define's
  // own when none has since from).
  void settle(TVorVariableVbfx<std::int64_t>& column, std::int64_t from);

  std::size_t column() const { return column_; }
  TVorDefineRecodeImpl* define() const { return define_; }

 private:
  // The output of the source value x, looked up once for each value 0-1023.
  bool output(std::int64_t x, std::int64_t& out) const;

  TVorDefineRecodeImpl* define_;
  std::size_t column_;
  bool passThrough_;
  std::vector<std::int64_t> values_;
  std::vector<std::uint8_t> states_;
  std::int64_t count_ = 0;
  std::int64_t last_ = 0;
  static constexpr std::int64_t kKnown = 1024;
  std::array<std::int64_t, kKnown> known_{};
  std::array<std::uint8_t, kKnown> set_{};
};

}  // namespace vor
