#include "vorengine/comparator.h"

namespace vor {

bool CaseInsensitiveComparator::operator()(const std::string& a, const std::string& b) const {
  // Compared as NUL-terminated byte strings, capitals folded onto lower case.
  const auto* pa = reinterpret_cast<const unsigned char*>(a.c_str());
  const auto* pb = reinterpret_cast<const unsigned char*>(b.c_str());
  auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; };
  for (;; ++pa, ++pb) {
    const unsigned char ca = fold(*pa);
    const unsigned char cb = fold(*pb);
    if (ca != cb) return ca < cb;
    if (ca == 0) return false;
  }
}

}  // namespace vor
