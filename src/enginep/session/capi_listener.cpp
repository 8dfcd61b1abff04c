/*
 * Carries what a run has to say out to a C caller: compile messages through its callback, failures
 * to standard error and the log, and texts in buffers the caller can free.
 */
#include "session/capi_internal.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "vorengine/messages.h"

void TVorCapiSpcErrorsListener::error(vor::eSpcErrors code, const std::string& message, int line, int column) {
  if (callback_ != nullptr)
    callback_(VORC_ERROR, static_cast<int>(code), vor::errorCodeName(code).c_str(), message.c_str(), line, column);
  // Set with or without a callback, so that hasErrors also answers correctly for a caller that
  // gave none.
  errors_ = true;
}

void TVorCapiSpcErrorsListener::warning(vor::eSpcWarnings code, const std::string& message, int line, int column) {
  if (callback_ != nullptr)
    callback_(VORC_WARNING, static_cast<int>(code), vor::warningCodeName(code).c_str(), message.c_str(), line,
              column);
  warnings_ = true;
}

namespace vor::capi {

void reportFailure(const char* function, const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  try {
    spdlog::error("{}: {}", function, text);
  } catch (...) {
    // The text already reached standard error; a failing log must not reach the C caller.
  }
}

char* copyText(const std::string& text) {
  // One byte more than the text, for the closing zero; std::malloc because vorc_free releases the
  // buffer with std::free.
  auto* buffer = static_cast<char*>(std::malloc(text.size() + 1));
  if (buffer == nullptr) throw std::bad_alloc();
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return buffer;
}

}  // namespace vor::capi
