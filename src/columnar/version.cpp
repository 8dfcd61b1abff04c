/*
 * Gives callers the library's version constant, kVersion, through a function.
 */
#include "columnar/version.h"

namespace vor::col {
const char* version() { return kVersion; }
}  // namespace vor::col
