/*
 * Turns an error code or a caught exception into message text, giving memory exhaustion its own
 * numbered message instead of the library's what().
 */
#include "foundation/messages.h"

#include <new>

namespace vor {

namespace {
constexpr int kMemoryExhausted = 139;  // SE_1039
}  // namespace

std::string errorText(int code, const std::string& detail) { return formatErrorMessage(code, detail); }

std::string exceptionText(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return formatErrorMessage(kMemoryExhausted);
  return e.what();
}

}  // namespace vor
