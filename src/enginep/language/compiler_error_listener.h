#pragma once

#include <antlr4-runtime.h>

#include <exception>
#include <string>

#include "vorengine/errors_listener.h"

// The one error listener of a command-language or batch-script parser: hands coded errors and
// warnings, and the runtime's uncoded syntax errors (code 0), to the host's listener.
class TVorCompilerErrorListener : public antlr4::BaseErrorListener {
 public:
  explicit TVorCompilerErrorListener(TVorSpcErrorsListener* listener) : listener_(listener) {}
  ~TVorCompilerErrorListener() override = default;

  void syntaxError(antlr4::Recognizer* recognizer, antlr4::Token* offendingSymbol, size_t line,
                   size_t charPositionInLine, const std::string& msg, std::exception_ptr e) override;
  // The parser reports no ambiguities: ours are resolved by rule order on purpose.
  void reportAmbiguity(antlr4::Parser*, const antlr4::dfa::DFA&, size_t, size_t, bool,
                       const antlrcpp::BitSet&, antlr4::atn::ATNConfigSet*) override {}
  void reportAttemptingFullContext(antlr4::Parser*, const antlr4::dfa::DFA&, size_t, size_t,
                                   const antlrcpp::BitSet&, antlr4::atn::ATNConfigSet*) override {}
  void reportContextSensitivity(antlr4::Parser*, const antlr4::dfa::DFA&, size_t, size_t, size_t,
                                antlr4::atn::ATNConfigSet*) override {}
  virtual void syntaxWarning(antlr4::Recognizer* recognizer, antlr4::Token* offendingSymbol, size_t line,
                             size_t charPositionInLine, const std::string& msg, std::exception_ptr e);

  void error(int code, antlr4::Parser* parser, antlr4::Token* token, size_t line, size_t column,
             const std::string& message, std::exception_ptr e);
  void warning(int code, antlr4::Parser* parser, antlr4::Token* token, size_t line, size_t column,
               const std::string& message, std::exception_ptr e);

 private:
  TVorSpcErrorsListener* listener_;
};
