/*
 * Sends syntax errors, with or without a code, down one counted path, and warnings down another
 * that leaves the syntax-error count alone.
 */
#include "language/exec_parse_internal.h"

void TVorExecParseInternal::addErrorListener(antlr4::ANTLRErrorListener* listener) {
  VortabExecuteParser::addErrorListener(listener);
  // The base class keeps the listener for the runtime; remembering it here too serves the coded
  // reports.
  rememberListener(listener);
}

void TVorExecParseInternal::notifyErrorListeners(antlr4::Token* offendingToken, const std::string& msg,
                                                 std::exception_ptr e) {
  notifyErrorListeners(0, offendingToken, msg, e);
}

void TVorExecParseInternal::notifyErrorListeners(int code, antlr4::Token* token, const std::string& text,
                                                 std::exception_ptr e) {
  // The override replaces the runtime's own counting; parseExecuteScript relies on this count to
  // skip its walk.
  ++_syntaxErrors;
  deliverError(this, code, token, text, e);
}

void TVorExecParseInternal::notifyWarningListeners(int code, antlr4::Token* token, const std::string& text,
                                                   std::exception_ptr e) {
  deliverWarning(this, code, token, text, e);
}
