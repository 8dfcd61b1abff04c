#pragma once

// The engine's names of the total, not-applicable and missing rows and columns of a result body.

#include <string>

namespace vor::results {

inline const std::string kTotal = "__tot__";
inline const std::string kNotApplicable = "__na__";
inline const std::string kMissing = "__mv__";

inline bool isSpecialName(const std::string& text) {
  return text == kTotal || text == kNotApplicable || text == kMissing;
}

}  // namespace vor::results
