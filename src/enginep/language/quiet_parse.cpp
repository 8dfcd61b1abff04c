#include "language/quiet_parse.h"

#include <exception>
#include <memory>
#include <string>

namespace {

// Notes that the lexer met a character it cannot read.
class QuietLexerListener : public antlr4::BaseErrorListener {
 public:
  void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t, size_t, const std::string&,
                   std::exception_ptr) override {
    failed_ = true;
  }
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

// Stops the parse at its first error, as the runtime's bail strategy does, without reporting it
// first.
class QuietErrorStrategy : public antlr4::BailErrorStrategy {
 public:
  void reportError(antlr4::Parser*, const antlr4::RecognitionException&) override {}
};

}  // namespace

namespace vor {

antlr4::tree::ParseTree* quickParse(antlr4::Lexer& lexer, VortabSpcParser& parser,
                                    std::optional<TVorDepthGuard>& guard) {
  QuietLexerListener quiet;
  lexer.removeErrorListeners();
  lexer.addErrorListener(&quiet);
  parser.getInterpreter<antlr4::atn::ParserATNSimulator>()->setPredictionMode(antlr4::atn::PredictionMode::SLL);
  parser.setErrorHandler(std::make_shared<QuietErrorStrategy>());
  guard.emplace();
  parser.addParseListener(&*guard);
  antlr4::tree::ParseTree* tree = nullptr;
  try {
    tree = parser.program();
  } catch (const antlr4::ParseCancellationException&) {
    tree = nullptr;
  } catch (const TVorDepthGuard::TooDeep&) {
    tree = nullptr;
  }
  lexer.removeErrorListeners();
  if (quiet.failed() || parser.getNumberOfSyntaxErrors() != 0) tree = nullptr;
  return tree;
}

}  // namespace vor
