/*
 * Passes a coded message, with its token's position, to the compiler error listeners among the
 * remembered listeners, in the order they were added. Other kinds of listener are skipped.
 */
#include "language/coded_reports.h"

#include "language/compiler_error_listener.h"

void TVorCodedReports::deliverError(antlr4::Parser* parser, int code, antlr4::Token* token,
                                    const std::string& text, std::exception_ptr e) {
  const size_t line = token != nullptr ? token->getLine() : 0;
  const size_t column = token != nullptr ? token->getCharPositionInLine() : 0;
  for (auto* listener : ownListeners_) {
    if (auto* compiler = dynamic_cast<TVorCompilerErrorListener*>(listener)) {
      compiler->error(code, parser, token, line, column, text, e);
    }
  }
}

void TVorCodedReports::deliverWarning(antlr4::Parser* parser, int code, antlr4::Token* token,
                                      const std::string& text, std::exception_ptr e) {
  // Counted before the loop, so a warning counts once however many listeners receive it, even
  // none. deliverError keeps no such count.
  ++warnings_;
  const size_t line = token != nullptr ? token->getLine() : 0;
  const size_t column = token != nullptr ? token->getCharPositionInLine() : 0;
  for (auto* listener : ownListeners_) {
    if (auto* compiler = dynamic_cast<TVorCompilerErrorListener*>(listener)) {
      compiler->warning(code, parser, token, line, column, text, e);
    }
  }
}
