/*
 * Renders a text the way the recognizers see it, as a token listing or as a parse tree followed by
 * its syntax errors. Both entry points check the encoding first and then choose the lexer and
 * parser types by grammar kind, so the two languages share one template for each kind of dump. The
 * result is a plain string that refers to nothing in the recognizers.
 */
#include "language/spc_dump.h"

#include <fmt/format.h>

#include <antlr4-runtime.h>
#include <utf8.h>

#include "VortabExecuteLexer.h"
#include "VortabExecuteParser.h"
#include "VortabSpcLexer.h"
#include "VortabSpcParser.h"
#include "vorengine/exception.h"

namespace vor {
namespace {

// The runtime's input stream fails on malformed UTF-8 with an unhelpful text, so check first.
void requireUtf8(const std::string& text) {
  // The offset counts bytes from zero: two ASCII letters followed by a stray 0xFF give 2.
  const auto bad = utf8::find_invalid(text.begin(), text.end());
  if (bad != text.end()) {
    throw vor::exception(fmt::format("text is not valid UTF-8 (byte offset {})", bad - text.begin()));
  }
}

// Keeps each token on one output line. The backslash is doubled so that a real line feed and a
// backslash followed by n stay distinct.
std::string escapeTokenText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

class SyntaxErrorLines : public antlr4::BaseErrorListener {
 public:
  void syntaxError(antlr4::Recognizer* /*recognizer*/, antlr4::Token* /*offending*/, size_t line,
                   size_t column, const std::string& message, std::exception_ptr /*error*/) override {
    lines += fmt::format("syntax error {}:{}: {}\n", line, column, message);
  }
  std::string lines;
};

template <class Lexer>
std::string tokensOf(const std::string& text) {
  antlr4::ANTLRInputStream input(text);
  Lexer lexer(&input);
  const antlr4::dfa::Vocabulary& vocabulary = lexer.getVocabulary();
  std::string out;
  // Reads the lexer directly and not through a parser, so hidden tokens are listed too. The end
  // test follows the output, which gives EOF its own line.
  for (;;) {
    const std::unique_ptr<antlr4::Token> token = lexer.nextToken();
    out += fmt::format("{}:{} {} '{}'{}\n", token->getLine(), token->getCharPositionInLine(),
                       vocabulary.getSymbolicName(token->getType()), escapeTokenText(token->getText()),
                       token->getChannel() == antlr4::Token::HIDDEN_CHANNEL ? " hidden" : "");
    if (token->getType() == antlr4::Token::EOF) return out;
  }
}

template <class Lexer, class Parser>
std::string treeOf(const std::string& text, std::size_t* syntaxErrors) {
  antlr4::ANTLRInputStream input(text);
  Lexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  Parser parser(&tokens);
  SyntaxErrorLines errors;
  // Drops the runtime's console listener from the parser; the lexer keeps its own.
  parser.removeErrorListeners();
  parser.addErrorListener(&errors);
  antlr4::tree::ParseTree* tree = parser.program();
  if (syntaxErrors != nullptr) *syntaxErrors = parser.getNumberOfSyntaxErrors();
  // The parser owns the tree, so it must become text before the parser goes out of scope.
  return tree->toStringTree(&parser) + "\n" + errors.lines;
}

}  // namespace

std::string dumpTokens(const std::string& text, GrammarKind kind) {
  requireUtf8(text);
  return kind == GrammarKind::program ? tokensOf<VortabSpcLexer>(text)
                                      : tokensOf<VortabExecuteLexer>(text);
}

std::string dumpTree(const std::string& text, GrammarKind kind, std::size_t* syntaxErrors) {
  requireUtf8(text);
  return kind == GrammarKind::program ? treeOf<VortabSpcLexer, VortabSpcParser>(text, syntaxErrors)
                                      : treeOf<VortabExecuteLexer, VortabExecuteParser>(text, syntaxErrors);
}

}  // namespace vor
