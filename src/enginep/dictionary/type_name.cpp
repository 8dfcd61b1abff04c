/*
 * Names variable types in lower case, as the JSON reader's typeFromText expects, "none" excepted.
 */
#include "dictionary/type_name.h"

namespace vor {

std::string varTypeName(eVarType type) {
  switch (type) {
    case VAR_TYPE_INTEGER: return "integer";
    case VAR_TYPE_REAL: return "real";
    case VAR_TYPE_STRING: return "string";
    case VAR_TYPE_BOOLEAN: return "boolean";
    default: return "none";
  }
}

}  // namespace vor
