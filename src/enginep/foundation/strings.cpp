/*
 * Small string helpers that work on single bytes with fixed ASCII rules. Those taking a non-const
 * reference edit the caller's string in place, and the trimming and lowering ones also return it
 * so that calls can be chained. Bytes outside ASCII, as in UTF-8 text, pass through unchanged.
 */
#include <string>

#include "vorengine/utils.h"

namespace vor {
namespace {

// Classic ASCII rules: the result must not change with the message language a host selects.
char lowerByte(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upperByte(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool isSpaceByte(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string& toLower(std::string& text) {
  for (auto& c : text) c = lowerByte(c);
  return text;
}

// toLower returns a reference to the parameter, so without the move the result would be copied.
std::string toLowerCopy(std::string text) { return std::move(toLower(text)); }

// True means equal, unlike the C function of this name, which returns 0 then.
bool stricmp(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upperByte(a[i]) != upperByte(b[i])) return false;
  }
  return true;
}

std::string& trimLeft(std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && isSpaceByte(text[i])) ++i;
  text.erase(0, i);
  return text;
}

std::string& trimRight(std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && isSpaceByte(text[n - 1])) --n;
  text.erase(n);
  return text;
}

std::string& trim(std::string& text) { return trimLeft(trimRight(text)); }

// Strips c from both ends only: with 'x', "xxaxbxx" becomes "axb".
void remove(std::string& text, char c) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == c) ++i;
  text.erase(0, i);
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == c) --n;
  text.erase(n);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty pattern matches at every position, so the loop would not end.
  if (from.empty()) return;
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Stepping over the inserted text keeps replacing "a" with "aa" from looping forever.
    pos += to.size();
  }
}

std::pair<std::string, std::string> separate(const std::string& text, char c) {
  // Splits at the last occurrence: "a.b.c" gives "a.b" and "c".
  const auto pos = text.rfind(c);
  if (pos == std::string::npos) return {text, std::string()};
  return {text.substr(0, pos), text.substr(pos + 1)};
}

std::string eraseBounds(std::string text, int) {
  if (!text.empty()) text.pop_back();
  // Checked again because a one-character text is already empty here.
  if (!text.empty()) text.erase(0, 1);
  return text;
}

}  // namespace vor
