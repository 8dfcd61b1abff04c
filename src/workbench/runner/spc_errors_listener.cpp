/*
 * Collects compile diagnostics into two separate lists, errors and warnings, which keep growing
 * over successive compiles until reset() empties both.
 */
#include "spc_errors_listener.h"

void TVorSpcErrorsListenerImpl::error(vor::eSpcErrors code, const std::string& message, int line, int column) {
  errorRecords.push_back({static_cast<int>(code), line, column, message});
}

void TVorSpcErrorsListenerImpl::warning(vor::eSpcWarnings code, const std::string& message, int line, int column) {
  warningRecords.push_back({static_cast<int>(code), line, column, message});
}

void TVorSpcErrorsListenerImpl::reset() {
  errorRecords.clear();
  warningRecords.clear();
}
