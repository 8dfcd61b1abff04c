#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vor {

// Truncation toward zero that stays defined for NaN and values beyond the int64 range.
inline std::int64_t truncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(value);
}

}  // namespace vor
