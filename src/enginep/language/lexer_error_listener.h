#pragma once

#include <antlr4-runtime.h>

#include <exception>
#include <string>

class TVorCodedReports;

// The lexer's one error listener: a character no token can start with becomes a coded syntax
// error of the parse context, counted like the parser's own, so the program never runs without it.
class TVorLexerErrorListener : public antlr4::BaseErrorListener {
 public:
  explicit TVorLexerErrorListener(TVorCodedReports* reports) : reports_(reports) {}

  void syntaxError(antlr4::Recognizer* recognizer, antlr4::Token* offendingSymbol, size_t line,
                   size_t charPositionInLine, const std::string& msg, std::exception_ptr e) override;

 private:
  TVorCodedReports* reports_;
};
