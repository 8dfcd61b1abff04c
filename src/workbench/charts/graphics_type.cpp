/*
 * Sorts by the result's type code and, for code 0, by its number of row keys: one is Frequency,
 * two or more Crosstab.
 */
#include "graphics_type.h"

#include "output_result.h"

std::int32_t GraphicsType::getType(const OutputResult* result) {
  if (result == nullptr) return Unknown;
  const std::int32_t code = result->getType();
  if (code == 0) {
    const std::size_t variables = result->getRowKeys().size();
    if (variables == 1) return Frequency;
    if (variables >= 2) return Crosstab;
    return Unknown;
  }
  if (code == 5) return Arealist;
  return Unknown;
}
