#include "language/lexer_error_listener.h"

#include "foundation/messages.h"
#include "language/coded_reports.h"

namespace {
constexpr int kUnknownCharacter = 122;  // SE_0005
}  // namespace

void TVorLexerErrorListener::syntaxError(antlr4::Recognizer* recognizer, antlr4::Token*, size_t line,
                                         size_t charPositionInLine, const std::string&, std::exception_ptr e) {
  // The lexer calls before it skips the text: what it could not read runs from the token's start
  // to the current character.
  std::string text;
  if (auto* lexer = dynamic_cast<antlr4::Lexer*>(recognizer)) {
    antlr4::CharStream* input = lexer->getInputStream();
    text = lexer->getErrorDisplay(input->getText(antlr4::misc::Interval(lexer->tokenStartCharIndex, input->index())));
  }
  antlr4::CommonToken at(antlr4::Token::INVALID_TYPE);
  at.setLine(line);
  at.setCharPositionInLine(charPositionInLine);
  reports_->notifyErrorListeners(kUnknownCharacter, &at, vor::formatErrorMessage(kUnknownCharacter, text), e);
}
