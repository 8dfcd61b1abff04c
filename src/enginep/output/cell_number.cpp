/*
 * Turns a cell's double into the number to show, then stores it in a dataset field.
 */
#include "output/cell_number.h"

#include <cmath>
#include <cstdint>

#include "vorengine/dataset.h"

namespace vor {

std::optional<vor_variant> cellNumber(double value, bool integer) {
  if (!std::isfinite(value)) return std::nullopt;
  if (!integer) return vor_variant(value);
  const double rounded = std::round(value);
  // The upper bound is excluded because 2^63 itself does not fit, and casting an out-of-range
  // double to a 64-bit integer is undefined.
  if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) return std::nullopt;
  return vor_variant(static_cast<std::int64_t>(rounded));
}

void setCellNumber(TVorDatasetField& field, double value, bool integer) {
  const std::optional<vor_variant> number = cellNumber(value, integer);
  if (!number) {
    field.setNull();
  } else if (const auto* whole = std::get_if<std::int64_t>(&*number)) {
    field.setInteger(*whole);
  } else {
    field.setReal(std::get<double>(*number));
  }
}

}  // namespace vor
