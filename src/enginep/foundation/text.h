#pragma once

#include <string>

#include "vorengine/utils.h"

namespace vor {

// ASCII case mapping of a copy, byte by byte, independent of any locale.
inline std::string toLowerAscii(std::string text) { return toLowerCopy(std::move(text)); }
inline std::string toUpperAscii(std::string text) {
  for (auto& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace vor
