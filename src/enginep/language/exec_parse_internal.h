/*
 * Declares a batch script parser that is also a sink for coded reports, so the lexer's listener
 * and the tree walk can report through it. Both report templates format the message first and then
 * hand it to the matching notify method, which counts and delivers it.
 */
#pragma once

#include <antlr4-runtime.h>

#include <exception>
#include <string>

#include "VortabExecuteParser.h"
#include "foundation/messages.h"
#include "language/coded_reports.h"

// The parser of one batch script, reporting like the command-language parse context: coded
// errors count in the runtime's syntax-error counter, warnings in their own.
class TVorExecParseInternal : public VortabExecuteParser, public TVorCodedReports {
 public:
  explicit TVorExecParseInternal(antlr4::TokenStream* input) : VortabExecuteParser(input) {}

  void addErrorListener(antlr4::ANTLRErrorListener* listener) override;
  using VortabExecuteParser::notifyErrorListeners;
  // Messages raised by the runtime carry no code, so they go on to the coded overload with code 0.
  void notifyErrorListeners(antlr4::Token* offendingToken, const std::string& msg, std::exception_ptr e) override;
  void notifyErrorListeners(int code, antlr4::Token* token, const std::string& text, std::exception_ptr e) override;
  void notifyWarningListeners(int code, antlr4::Token* token, const std::string& text, std::exception_ptr e) override;

  // The exception is null because such errors come from checks on a finished tree, not from a
  // failed recognition.
  template <typename... Args>
  void reportError(int code, antlr4::Token* token, const Args&... args) {
    notifyErrorListeners(code, token, vor::formatErrorMessage(code, args...), nullptr);
  }
  template <typename... Args>
  void reportWarning(int code, antlr4::Token* token, const Args&... args) {
    notifyWarningListeners(code, token, vor::formatWarningMessage(code, args...), nullptr);
  }
};
