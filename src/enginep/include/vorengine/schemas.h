#pragma once

#include <string>

#include "vorengine/export.h"

namespace vor::schemas {

// The built-in JSON Schema (draft-07) of JSON dictionaries, serialised with an indent of two.
VOR_API std::string dictionaryJsonSchema();
// The built-in JSON Schema (draft-07) of database-creation configurations.
VOR_API std::string configJsonSchema();

}  // namespace vor::schemas
