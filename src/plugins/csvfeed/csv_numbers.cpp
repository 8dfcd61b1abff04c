#include "csv_numbers.h"

#include <charconv>
#include <cmath>
#include <iterator>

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

bool digit(char c) { return c >= '0' && c <= '9'; }

FieldNumber fromError(NumberError error) {
  switch (error) {
    case NumberError::none: return FieldNumber::value;
    case NumberError::outOfRange: return FieldNumber::outOfRange;
    case NumberError::invalid: break;
  }
  return FieldNumber::invalid;
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

FieldNumber readInteger(std::string_view text, std::int64_t& value) {
  // Most fields are a few digits and nothing else: eighteen cannot overflow.
  const std::size_t length = text.size();
  if (length != 0 && length <= 18) {
    std::uint64_t whole = 0;
    std::size_t i = 0;
    for (; i < length; ++i) {
      const unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
      if (d > 9) break;
      whole = whole * 10 + d;
    }
    if (i == length) {
      value = static_cast<std::int64_t>(whole);
      return FieldNumber::value;
    }
  }
  const std::string_view number = skipPlus(skipBlanks(text));
  if (number.empty()) return FieldNumber::blank;
  const std::size_t size = number.size();
  const bool negative = number[0] == '-';
  std::size_t i = negative ? 1 : 0;
  const std::size_t first = i;
  // Eighteen digits cannot overflow; more are left to the full reading of the whole text, as is a
  // text with no digit where one must be (its error is that reading's).
  std::uint64_t whole = 0;
  for (; i < size && i - first < 18 && digit(number[i]); ++i) whole = whole * 10 + static_cast<unsigned>(number[i] - '0');
  if (i == first || (i < size && digit(number[i]))) return fromError(leadingInteger(text, value));
  // What follows the digits ends the number, as in the leading reading.
  value = negative ? -static_cast<std::int64_t>(whole) : static_cast<std::int64_t>(whole);
  return FieldNumber::value;
}

FieldNumber readReal(std::string_view text, double& value) {
  // Most fields are digits with at most one point and nothing else, short enough that their
  // digits make a whole number a double holds (see below).
  const std::size_t length = text.size();
  if (length != 0 && length <= 17) {
    std::uint64_t whole = 0;
    std::size_t point = length;
    std::size_t i = 0;
    for (; i < length; ++i) {
      const unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
      if (d <= 9) {
        whole = whole * 10 + d;
      } else if (text[i] == '.' && point == length) {
        point = i;
      } else {
        break;
      }
    }
    // A point alone is no number.
    if (i == length && (point == length || length > 1) && whole <= (std::uint64_t{1} << 53)) {
      value = static_cast<double>(whole) / kExactPowers[point == length ? 0 : length - 1 - point];
      return FieldNumber::value;
    }
  }
  const std::string_view number = skipPlus(skipBlanks(text));
  if (number.empty()) return FieldNumber::blank;
  const std::size_t size = number.size();
  const bool negative = number[0] == '-';
  std::size_t i = negative ? 1 : 0;
  // Digits with at most one point and nothing after them. Their value as a whole number of at most
  // 2^53 divided by an exact power of ten is one correctly rounded operation on exact operands,
  // so it is the double the full reading finds. Anything else (an exponent, more digits, a text
  // that goes on) is read in full.
  std::uint64_t whole = 0;
  std::size_t digits = 0;
  std::size_t decimals = 0;
  bool point = false;
  for (; i < size; ++i) {
    const char c = number[i];
    if (digit(c)) {
      if (++digits > 19) break;
      whole = whole * 10 + static_cast<unsigned>(c - '0');
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (i < size || digits == 0 || whole > (std::uint64_t{1} << 53) || decimals >= std::size(kExactPowers)) {
    return fromError(leadingReal(text, value));
  }
  const double magnitude = static_cast<double>(whole) / kExactPowers[decimals];
  value = negative ? -magnitude : magnitude;
  return FieldNumber::value;
}

}  // namespace csvfeed
