#pragma once

#include "vorengine/types.h"
#include "vorengine/variant.h"

// One constant of a compiled program; code names it by its index in the constant table.
struct TSymbolData {
  eVarType type = VAR_TYPE_INTEGER;
  vor::vor_variant value = std::int64_t{0};
};
