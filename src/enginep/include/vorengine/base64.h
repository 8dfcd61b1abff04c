#pragma once

#include <string>

#include "vorengine/export.h"

namespace vor {

// Standard Base64 (A-Z a-z 0-9 + /) with "=" padding and no line breaks.
VOR_API std::string base64Encode(const std::string& data);

// Decodes up to the first character outside the alphabet ("=" padding, blanks, line breaks and
// URL-safe characters included) and ignores the rest; bits that do not fill a byte are dropped.
// Never fails: text that is not Base64 gives a shorter or an empty result.
VOR_API std::string base64Decode(const std::string& text);

}  // namespace vor
