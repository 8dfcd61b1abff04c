#pragma once

#include <string>
#include <vector>

#include "vorengine/export.h"

namespace vor {

// A copy of the command language's 126 reserved words, lower case, in their stored order.
VOR_API const std::vector<std::string> reservedWords();
// True when the name, lowered, is one of the reserved words.
VOR_API bool isReserved(const std::string& name);

}  // namespace vor
