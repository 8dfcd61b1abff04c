#pragma once

#include <cstdint>


// The type of a variable's values.
enum eVarType : std::int32_t {
  VAR_TYPE_NONE = 0,
  VAR_TYPE_INTEGER = 1,
  VAR_TYPE_REAL = 2,
  VAR_TYPE_STRING = 3,
  VAR_TYPE_BOOLEAN = 4,
};

// The state of a variable's current value while records are read.
enum eVarState : std::int32_t {
  VAR_STATE_REGULAR = 0,
  VAR_STATE_NOTAPPL = 1,
  VAR_STATE_MISSING = 2,
};
