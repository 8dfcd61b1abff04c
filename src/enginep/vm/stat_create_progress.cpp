// A creation's progress as its callback hears it: the clock it counts time by, and the percent and
// the milliseconds elapsed and estimated, for the machine and for a creation in parts alike.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "vm/stat_create.h"

namespace {

int clampToInt(double value) {
  if (!(value > INT_MIN)) return value != value ? 0 : INT_MIN;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace

namespace vor {

std::int64_t creationClock() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool reportCreationProgress(const TVorStatCreate::Callback& callback, void* userData, double exact,
                            std::int64_t startTime) {
  const double elapsedMs = std::floor(static_cast<double>(creationClock() - startTime) / 1e6);
  const double estimated = exact > 0 ? elapsedMs * 100.0 / exact : 0.0;
  // A source may count past its announced size (or announce none): the percent stays in 0-100.
  const int percent = std::clamp(clampToInt(exact), 0, 100);
  return callback(userData, clampToInt(estimated), clampToInt(elapsedMs), percent, nullptr);
}

}  // namespace vor
