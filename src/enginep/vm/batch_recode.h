#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class TVorDefineRecodeImpl;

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
  // Per record the value and the state (0 regular, 1 missing) of the last compute.
  const std::int64_t* values() const { return values_.data(); }
  const std::uint8_t* states() const { return states_.data(); }
  // Leaves the define as the last record of the batch leaves it.
  void finish();

  std::size_t column() const { return column_; }
  TVorDefineRecodeImpl* define() const { return define_; }

 private:
  // The output of the source value x, looked up once per value 0-1023.
  bool output(std::int64_t x, std::int64_t& out);

  TVorDefineRecodeImpl* define_;
  std::size_t column_;
  bool passThrough_;
  std::vector<std::int64_t> values_;
  std::vector<std::uint8_t> states_;
  std::int64_t count_ = 0;
  std::int64_t last_ = 0;
  static constexpr std::int64_t kKnown = 1024;
  std::array<std::int64_t, kKnown> known_{};
  std::array<std::uint8_t, kKnown> seen_{};  // 0 not yet, 1 an output, 2 none
};

}  // namespace vor
