/*
 * Maps ASCII letters to the other case by byte ranges, leaving digits, punctuation and the bytes
 * of multi-byte characters unchanged.
 */
#include "foundation/text.h"

namespace vor {

std::string toLowerAscii(std::string text) {
  for (auto& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string toUpperAscii(std::string text) {
  for (auto& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace vor
