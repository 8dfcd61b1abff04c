/*
 * Turns compiled RECODE items and SWITCH cases into lines of text, keeping the order in which they
 * are stored. Outputs and bounds go through two small formatters, while conditions and values of a
 * SWITCH are rendered by codeText with the constants passed in.
 */
#include "vm/kinds_text.h"

#include <fmt/format.h>

#include <cmath>

#include "vm/code_text.h"

namespace {

// Any nonzero boolean output reads "true"; other kinds print the stored integer.
std::string outputText(const TSpcRecodeItem& item) {
  if (item.outputKind == VAR_TYPE_BOOLEAN) return item.output != 0 ? "true" : "false";
  return std::to_string(item.output);
}

// Whole numbers without exponent (LOWEST and HIGHEST included), others as they are.
std::string numberText(double value) {
  // The limit is 2^63 inclusive, so 5.0 gives "5" and 2^63 gives all its digits. Fractions, NaN,
  // infinities and larger values take the general format.
  if (std::trunc(value) == value &&
      std::abs(value) <= 9223372036854775808.0) {
    return fmt::format("{:.0f}", value);
  }
  return fmt::format("{}", value);
}

}  // namespace

std::vector<std::string> recodeItemsText(const TVorDefineRecode& recode) {
  std::vector<std::string> out;
  for (const auto& item : recode.items) {
    const std::string output = outputText(item);
    // An else item gives just this one line; texts or ranges it might hold are not printed.
    if (item.isElse) {
      out.push_back("else -> " + output);
      continue;
    }
    for (const auto& text : item.texts) out.push_back("text " + text + " -> " + output);
    for (const auto& [low, high] : item.ranges) {
      // Missing is tested before notapp, and both print the low bound alone. Without either mark,
      // 5..5 becomes "value 5" and 0..14 stays a range.
      const char* kind = item.missing ? "missing" : item.notapp ? "notappl" : low == high ? "value" : nullptr;
      out.push_back(kind != nullptr ? fmt::format("{} {} -> {}", kind, numberText(low), output)
                                    : fmt::format("range {}..{} -> {}", numberText(low), numberText(high), output));
    }
  }
  return out;
}

std::vector<std::string> switchCasesText(const TVorDefineSwitch& define, const std::vector<TSymbolData>& constants) {
  std::vector<std::string> out;
  for (const auto& c : define.cases) {
    const std::string value = vor::codeText(c.value.code, constants);
    if (c.condition.empty()) {
      out.push_back("kind 1: -> " + value);
    } else {
      out.push_back(fmt::format("kind 0: {} -> {}", vor::codeText(c.condition.code, constants), value));
    }
  }
  return out;
}
