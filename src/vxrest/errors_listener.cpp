/*
 * Collects a compilation's diagnostics in two separate lists that grow until reset clears both, so
 * a warning never makes hasErrors true.
 */
#include "errors_listener.h"

namespace {

// Positions are never negative; a stray one is kept as 0 rather than wrapped.
std::uint64_t position(int value) { return value < 0 ? 0 : static_cast<std::uint64_t>(value); }

}  // namespace

void TVorSpcErrorsListenerImpl::error(vor::eSpcErrors code, const std::string& message, int line, int column) {
  errors.push_back({code, position(line), position(column), message});
}

void TVorSpcErrorsListenerImpl::warning(vor::eSpcWarnings code, const std::string& message, int line, int column) {
  // Both lists share one record type, so the warning's number travels in the error enum; read code
  // here as an eSpcWarnings value.
  warnings.push_back({static_cast<vor::eSpcErrors>(static_cast<int>(code)), position(line), position(column), message});
}

bool TVorSpcErrorsListenerImpl::hasErrors() { return !errors.empty(); }
bool TVorSpcErrorsListenerImpl::hasWarnings() { return !warnings.empty(); }

void TVorSpcErrorsListenerImpl::reset() {
  errors.clear();
  warnings.clear();
}
