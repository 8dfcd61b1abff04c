/*
 * Converts a variant holding an integer, a double or a string to one requested type. Each function
 * switches on the index of the alternative held, so the case numbers must follow the order of the
 * variant's types. Strings go through parsers that ignore the locale, skip leading white space and
 * stop at the first character that does not fit, so "12abc" reads as 12.
 */
#include "vorengine/variant.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace vor {
namespace {

const char* skipSpace(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')) ++p;
  return p;
}

// The std::stod contract without the C locale: the process locale may follow the message
// language, numbers never do.
double parseDouble(const std::string& text) {
  const char* p = skipSpace(text.data(), text.data() + text.size());
  const char* end = text.data() + text.size();
  // from_chars accepts no leading plus, so it is skipped here. A second sign keeps it in place,
  // which makes "+-5" invalid instead of -5.
  if (p < end && *p == '+' && p + 1 < end && p[1] != '-' && p[1] != '+') ++p;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(p, end, value);
  if (ec == std::errc::invalid_argument || ptr == p) throw std::invalid_argument("invalid stod argument");
  if (ec == std::errc::result_out_of_range) throw std::out_of_range("stod argument out of range");
  return value;
}

// The std::stoi contract: decimal, 32-bit range.
int parseInt(const std::string& text) {
  const char* p = skipSpace(text.data(), text.data() + text.size());
  const char* end = text.data() + text.size();
  if (p < end && *p == '+' && p + 1 < end && p[1] != '-' && p[1] != '+') ++p;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(p, end, value, 10);
  if (ec == std::errc::invalid_argument || ptr == p) throw std::invalid_argument("invalid stoi argument");
  // from_chars leaves value untouched on overflow, so without this check the result would be 0.
  if (ec == std::errc::result_out_of_range) throw std::out_of_range("stoi argument out of range");
  return value;
}

[[noreturn]] void invalidVariant() { throw std::runtime_error("Invalid vor-variant type"); }

}  // namespace

double variant_to_double(vor_variant value) {
  switch (value.index()) {
    case 0: return static_cast<double>(std::get<0>(value));
    case 1: return std::get<1>(value);
    case 2: return parseDouble(std::get<2>(value));
    default: invalidVariant();
  }
}

std::int64_t variant_to_int64(vor_variant value) {
  switch (value.index()) {
    case 0: return std::get<0>(value);
    case 1: {
      // NaN fails both comparisons below and is refused as well; -2.7 becomes -2.
      const double d = std::get<1>(value);
      // Truncation of a double beyond the int64 range is undefined; refuse it as stoi would.
      if (!(d > -9223372036854775808.0 && d < 9223372036854775808.0)) {
        throw std::out_of_range("stoi argument out of range");
      }
      return static_cast<std::int64_t>(d);
    }
    // Text is limited to the 32-bit range although the result is 64-bit: "3000000000" throws
    // out_of_range.
    case 2: return parseInt(std::get<2>(value));
    default: invalidVariant();
  }
}

std::string variant_to_string(vor_variant value) {
  switch (value.index()) {
    case 0: return fmt::format("{}", std::get<0>(value));
    // Fixed notation with six decimals: 0.5 gives "0.500000".
    case 1: return fmt::format("{:.6f}", std::get<1>(value));
    case 2: return std::get<2>(value);
    default: invalidVariant();
  }
}

std::string variant_to_string(std::vector<vor_variant> values) {
  std::string out = "{";
  for (auto& v : values) {
    out += variant_to_string(std::move(v));
    // The separator follows each element, the last included: 1 and 2 give "{1, 2, }", an empty
    // list "{}".
    out += ", ";
  }
  out += "}";
  return out;
}

}  // namespace vor
