#pragma once

#include <string>

#include "vorengine/export.h"

namespace vor {

// Orders names without regard to ASCII case; the key order of every registry and name map.
struct VOR_API CaseInsensitiveComparator {
  bool operator()(const std::string& a, const std::string& b) const;
};

}  // namespace vor
