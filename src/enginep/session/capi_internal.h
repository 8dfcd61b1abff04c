#pragma once

#include <exception>
#include <string>

#include "vorengine/errors_listener.h"
#include "vorengine/vorc.h"

class TVorDictionary;
class TVorSession;

// Hears a C caller's compile messages for one run and passes each to its message callback.
class TVorCapiSpcErrorsListener : public TVorSpcErrorsListener {
 public:
  explicit TVorCapiSpcErrorsListener(vorc_message_callback callback) : callback_(callback) {}
  ~TVorCapiSpcErrorsListener() = default;

  void error(vor::eSpcErrors code, const std::string& message, int line, int column) override;
  void warning(vor::eSpcWarnings code, const std::string& message, int line, int column) override;
  bool hasErrors() override { return errors_; }
  bool hasWarnings() override { return warnings_; }
  void reset() override {
    errors_ = false;
    warnings_ = false;
  }

 private:
  vorc_message_callback callback_;
  bool errors_ = false;
  bool warnings_ = false;
};

namespace vor::capi {

inline TVorDictionary* dictionary(vorc_dictionary* handle) { return reinterpret_cast<TVorDictionary*>(handle); }
inline TVorSession* session(vorc_session* handle) { return reinterpret_cast<TVorSession*>(handle); }

// A failure that no callback can hear: its text and a line end on standard error, and the log.
void reportFailure(const char* function, const std::string& text);

// Runs work and answers its result; any exception is reported and gives fallback instead, so
// that nothing crosses into the C caller.
template <typename Result, typename Work>
Result guarded(const char* function, Result fallback, Work&& work) noexcept {
  try {
    return work();
  } catch (const std::exception& e) {
    reportFailure(function, e.what());
  } catch (...) {
    reportFailure(function, "unknown exception");
  }
  return fallback;
}

template <typename Work>
void guarded(const char* function, Work&& work) noexcept {
  try {
    work();
  } catch (const std::exception& e) {
    reportFailure(function, e.what());
  } catch (...) {
    reportFailure(function, "unknown exception");
  }
}

// A copy of the text from the C allocator; std::bad_alloc when there is no memory.
char* copyText(const std::string& text);

}  // namespace vor::capi
