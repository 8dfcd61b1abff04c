/*
 * Builds variable keys and converts numbers with the charconv functions, which ignore the locale.
 */
#include "reader_texts.h"

#include <charconv>

#include <vorengine/entity.h>
#include <vorengine/variable.h>

namespace vor::results {

std::string variableKey(TVorVariable* variable) {
  const TVorEntity* entity = variable->entity();
  if (entity == nullptr || entity->name().empty()) return variable->name();
  return entity->name() + "." + variable->name();
}

std::string fixedText(double value) {
  // The largest double has 309 digits before the point; with sign, point and six decimals it fits,
  // so the error code is not checked.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}

std::optional<double> numberOf(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars accepts no leading plus sign.
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto result = std::from_chars(first, last, value);
  if (result.ec != std::errc() || result.ptr != last || first == last) return std::nullopt;
  return value;
}

}  // namespace vor::results
