#pragma once

// The value variant: one value of a data source, dataset cell, output key or front-end field.
// The alternative index is fixed: 0 whole number, 1 real number, 2 text.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "vorengine/export.h"

namespace vor {

using vor_variant = std::variant<std::int64_t, double, std::string>;

// Texts parse like std::stod / std::stoi; a text that holds no number or is out of range throws
// std::invalid_argument / std::out_of_range. A valueless variant throws std::runtime_error.
VOR_API double variant_to_double(vor_variant value);
// Texts are limited to the 32-bit range; doubles are truncated toward zero.
VOR_API std::int64_t variant_to_int64(vor_variant value);
// Integers in decimal, doubles with six decimals, texts as they are.
VOR_API std::string variant_to_string(vor_variant value);
// "{a, b, }": every element followed by ", ".
VOR_API std::string variant_to_string(std::vector<vor_variant> values);

}  // namespace vor
