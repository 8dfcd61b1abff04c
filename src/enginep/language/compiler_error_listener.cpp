/*
 * Forwards parser messages to the host's listener, narrowing their positions to int on the way.
 * Coded messages keep their number, while the runtime's own syntax messages go out under code 0.
 * Without a host listener each message is dropped silently.
 */
#include "language/compiler_error_listener.h"

namespace {
// The runtime counts lines and columns in size_t, the host's listener takes int.
int position(size_t value) { return static_cast<int>(value); }
}  // namespace

void TVorCompilerErrorListener::syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line,
                                            size_t charPositionInLine, const std::string& msg,
                                            std::exception_ptr) {
  if (listener_ != nullptr) listener_->error(vor::eSpcErrors{0}, msg, position(line), position(charPositionInLine));
}

void TVorCompilerErrorListener::syntaxWarning(antlr4::Recognizer*, antlr4::Token*, size_t line,
                                              size_t charPositionInLine, const std::string& msg,
                                              std::exception_ptr) {
  if (listener_ != nullptr) listener_->warning(vor::eSpcWarnings{0}, msg, position(line), position(charPositionInLine));
}

void TVorCompilerErrorListener::error(int code, antlr4::Parser*, antlr4::Token*, size_t line, size_t column,
                                      const std::string& message, std::exception_ptr) {
  // The number is cast without a check, so callers must pass a value that the host's error
  // enumeration knows.
  if (listener_ != nullptr) listener_->error(static_cast<vor::eSpcErrors>(code), message, position(line), position(column));
}

void TVorCompilerErrorListener::warning(int code, antlr4::Parser*, antlr4::Token*, size_t line, size_t column,
                                        const std::string& message, std::exception_ptr) {
  if (listener_ != nullptr) listener_->warning(static_cast<vor::eSpcWarnings>(code), message, position(line), position(column));
}
