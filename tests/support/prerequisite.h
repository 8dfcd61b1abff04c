#pragma once

// A test that needs a locale or a program the machine lacks skips and says which. Where
// VOR_REQUIRE_PREREQUISITES is 1 it fails instead: scripts/test sets it, after installing them all,
// so that the suite never passes a test it did not run.

#include <cstdlib>
#include <string_view>

namespace vortest {

inline bool prerequisitesRequired() {
  const char* value = std::getenv("VOR_REQUIRE_PREREQUISITES");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace vortest

// In a GoogleTest test.
#define VOR_NEED(condition, why)                                                        \
  do {                                                                                  \
    if (!(condition)) {                                                                 \
      if (vortest::prerequisitesRequired()) FAIL() << "missing prerequisite: " << why; \
      GTEST_SKIP() << why;                                                              \
    }                                                                                   \
  } while (0)

// In a QtTest slot.
#define VORX_NEED(condition, why)                                                             \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      if (vortest::prerequisitesRequired()) QFAIL(qPrintable(QString("missing prerequisite: ") + (why))); \
      QSKIP(qPrintable(QString(why)));                                                        \
    }                                                                                         \
  } while (0)
