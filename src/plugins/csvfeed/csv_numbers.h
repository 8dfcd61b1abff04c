#pragma once

// Number reading of CSV fields, free of the process locale.

#include <cstdint>
#include <optional>
#include <string_view>

namespace csvfeed {

enum class NumberError { none, invalid, outOfRange };

// Leading blanks, an optional sign, then digits up to the first other character.
NumberError leadingInteger(std::string_view text, std::int64_t& value);
// Leading blanks, an optional sign, then the longest decimal number (point, exponent); a text that
// reads as infinite or not-a-number is invalid.
NumberError leadingReal(std::string_view text, double& value);
// The whole text, blanks around it aside, is a finite number: such texts are not counted as quoted.
bool isNumber(std::string_view text);
bool isBlank(std::string_view text);

}  // namespace csvfeed
