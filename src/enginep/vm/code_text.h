#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vm/symbol_data.h"

namespace vor {

// Compiled words as text for developers and tests, one instruction after the other:
//   LOAD_VARIABLE PERSON.AGE LDXCL #1=15 GT
// Variables by full name, entities by name, constants as #index=value (texts in double quotes),
// other operands as numbers. A null object operand reads "null".
std::string codeText(const std::vector<std::int64_t>& code, const std::vector<TSymbolData>& constants);

}  // namespace vor
