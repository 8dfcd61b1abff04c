#pragma once

// Small texts shared by the result readers: a variable's key, and numbers written and read
// the same way under every locale.

#include <optional>
#include <string>

class TVorVariable;

namespace vor::results {

// "ENTITY.NAME", or the name alone when the entity has no name.
std::string variableKey(TVorVariable* variable);
// The number with six decimals, as "%f" writes it in the C locale.
std::string fixedText(double value);
// The whole text read as a number ("." as decimal point); empty when it is no number.
std::optional<double> numberOf(const std::string& text);

}  // namespace vor::results
