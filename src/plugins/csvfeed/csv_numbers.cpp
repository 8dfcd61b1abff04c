#include "csv_numbers.h"

#include <charconv>
#include <cmath>

namespace csvfeed {
namespace {

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view skipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && space(text[i])) ++i;
  return text.substr(i);
}

// from_chars takes a minus but no plus.
std::string_view skipPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
  return text;
}

// A minus, digits and at most one point, with a digit somewhere: what most fields of a census are.
// Short enough that it cannot overflow, it is always a finite number, so the full reading is
// spared; anything else is read in full.
bool plainDecimal(std::string_view number) {
  if (number.size() > 64) return false;
  std::size_t i = number.front() == '-' ? 1 : 0;
  bool digit = false;
  bool point = false;
  for (; i < number.size(); ++i) {
    const char c = number[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

}  // namespace

NumberError leadingInteger(std::string_view text, std::int64_t& value) {
  const std::string_view digits = skipPlus(skipBlanks(text));
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
  if (error == std::errc::result_out_of_range) return NumberError::outOfRange;
  if (error != std::errc() || end == digits.data()) return NumberError::invalid;
  return NumberError::none;
}

NumberError leadingReal(std::string_view text, double& value) {
  const std::string_view number = skipPlus(skipBlanks(text));
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) return NumberError::outOfRange;
  // "nan" and "inf" are words, not measurements: taken as values they would spoil every sum.
  if (error != std::errc() || end == number.data() || !std::isfinite(value)) return NumberError::invalid;
  return NumberError::none;
}

bool isNumber(std::string_view text) {
  std::string_view number = skipPlus(skipBlanks(text));
  while (!number.empty() && space(number.back())) number.remove_suffix(1);
  if (number.empty()) return false;
  if (plainDecimal(number)) return true;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  return error == std::errc() && end == number.data() + number.size() && std::isfinite(value);
}

bool isBlank(std::string_view text) { return skipBlanks(text).empty(); }

}  // namespace csvfeed
