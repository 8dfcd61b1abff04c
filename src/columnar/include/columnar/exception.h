#pragma once

#include <stdexcept>
#include <string>

// The library's own symbols stay hidden inside whatever links it; its exception is the one class
// that must keep default visibility, so that a host can catch it across shared-library boundaries.
#define VOR_COL_VISIBLE __attribute__((visibility("default")))

namespace vor::col {

// The one exception type of the columnar library: every failure (bad arguments, bounds, types,
// malformed files, I/O) is reported by throwing it.
class VOR_COL_VISIBLE Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message);
  explicit Exception(const char* message);
  ~Exception() override;
};

}  // namespace vor::col
