#pragma once

// Number reading of CSV fields, free of the process locale.

#include <cstdint>
#include <optional>
#include <string_view>

namespace csvfeed {

enum class NumberError { none, invalid, outOfRange };
// What a one-pass read of a field found: a number, blanks only, or the errors of the leading reads.
enum class FieldNumber { value, blank, invalid, outOfRange };

// Leading blanks, an optional sign, then digits up to the first other character.
NumberError leadingInteger(std::string_view text, std::int64_t& value);
// Leading blanks, an optional sign, then the longest decimal number (point, exponent); a text that
// reads as infinite or not-a-number is invalid.
NumberError leadingReal(std::string_view text, double& value);
// The whole text, blanks around it aside, is a finite number: such texts are not counted as quoted.
bool isNumber(std::string_view text);
bool isBlank(std::string_view text);
// isBlank, then leadingInteger or leadingReal, in one pass over the text: the common fields (an
// optional sign, digits, for a real at most one point) are read as they are passed over, anything
// else by the leading reads.
FieldNumber readInteger(std::string_view text, std::int64_t& value);
FieldNumber readReal(std::string_view text, double& value);

}  // namespace csvfeed
