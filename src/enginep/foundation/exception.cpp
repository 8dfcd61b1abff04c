/*
 * Builds the engine's exceptions on std::runtime_error, so handlers for the standard type catch
 * them too.
 */
#include "vorengine/exception.h"

#include "foundation/messages.h"

namespace vor {

exception::exception(const std::string& text) : std::runtime_error(text) {}
// Only the text is carried over; code_ is not taken from the source error.
exception::exception(const std::runtime_error& error) : std::runtime_error(error.what()) {}
exception::exception(int code, const std::string& text) : std::runtime_error(text), code_(code) {}
exception::~exception() = default;

compiler_exception::compiler_exception() : exception(messageText("compiler.errors")) {}
compiler_exception::~compiler_exception() = default;

}  // namespace vor
