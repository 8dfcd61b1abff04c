#pragma once

#include <string>

namespace vor {

// ASCII case mapping, byte by byte, independent of any locale.
std::string toLowerAscii(std::string text);
std::string toUpperAscii(std::string text);

}  // namespace vor
