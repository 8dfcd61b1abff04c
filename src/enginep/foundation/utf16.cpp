/*
 * Converts between UTF-16 and UTF-8 with utf8cpp's checked functions, which throw on malformed
 * input such as a lone surrogate.
 */
#include <utf8cpp/utf8.h>

#include <iterator>

#include "vorengine/encoding.h"

namespace vor {

std::string utf16to8(const std::u16string& text) {
  std::string out;
  // A lower bound only: non-ASCII text grows the string further.
  out.reserve(text.size());
  utf8::utf16to8(text.begin(), text.end(), std::back_inserter(out));
  return out;
}

std::u16string utf8to16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  utf8::utf8to16(text.begin(), text.end(), std::back_inserter(out));
  return out;
}

}  // namespace vor
