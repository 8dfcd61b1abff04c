#pragma once

#include <string>

#include "vorengine/types.h"

namespace vor {

// "none", "integer", "real", "string", "boolean"; any other value gives "none". The variable's
// typeName and the JSON writer share it.
std::string varTypeName(eVarType type);

}  // namespace vor
