/*
 * Replaces the wording and delivery of the ANTLR runtime's syntax error reports, while the
 * decisions to skip, insert or resynchronize stay with the base class. Each override builds its
 * message and hands it to the parser, provided that the parser accepts coded reports. When a token
 * is missing, the strategy also conjures one for the tree and keeps ownership of it until the next
 * reset.
 */
#include "language/spc_error_strategy.h"

#include <fmt/format.h>

#include "foundation/messages.h"
#include "language/coded_reports.h"

namespace {

constexpr int kMismatchedInput = 3;     // SE_0001
constexpr int kUnwantedToken = 4;       // SE_0002
constexpr int kMismatchedAt = 5;        // SE_0003
constexpr int kNoViableAlternative = 6; // SE_0004

// Null for a parser that does not also implement the coded reports; the callers then stay silent.
TVorCodedReports* reporterOf(antlr4::Parser* recognizer) {
  return dynamic_cast<TVorCodedReports*>(recognizer);
}

template <typename... Args>
void report(antlr4::Parser* recognizer, int code, antlr4::Token* token, const Args&... args) {
  if (auto* reporter = reporterOf(recognizer)) {
    reporter->notifyErrorListeners(code, token, vor::formatErrorMessage(code, args...), nullptr);
  }
}

}  // namespace

namespace vor {

std::string formatKeyMessage(const std::string& key, const std::string& argument) {
  const auto [number, message, builtin] = messageInfo(key);
  (void)number;
  // The pattern is known only at run time, so fmt cannot check it at compile time and throws on a
  // malformed one.
  std::string text = fmt::format(fmt::runtime(message), argument);
  // A result equal to the key itself is taken to mean that there is no translation.
  return text == key ? fmt::format(fmt::runtime(builtin), argument) : text;
}

}  // namespace vor

VortabSpcErrorStrategy::~VortabSpcErrorStrategy() = default;

void VortabSpcErrorStrategy::reset(antlr4::Parser* recognizer) {
  // Frees the conjured tokens, so a tree from an earlier parse must no longer be used once the
  // strategy is reset.
  conjured_.clear();
  endErrorCondition(recognizer);
}

std::string VortabSpcErrorStrategy::getTokenErrorDisplay(antlr4::Token* t) {
  if (t == nullptr) return vor::messageText("parser.no.token");
  std::string s = getSymbolText(t);
  if (s.empty()) {
    // A token without text is shown by its type number, so type 57 becomes <57>.
    s = getSymbolType(t) == antlr4::Token::EOF ? vor::messageText("parser.eof")
                                               : fmt::format("<{}>", getSymbolType(t));
  }
  return escapeWSAndQuote(s);
}

// No test for recovery mode is needed here: the base class makes it, and begins the error
// condition, before it dispatches an exception to this method.
void VortabSpcErrorStrategy::reportInputMismatch(antlr4::Parser* recognizer,
                                                 const antlr4::InputMismatchException& e) {
  const std::string expected = e.getExpectedTokens().toString(recognizer->getVocabulary());
  report(recognizer, kMismatchedInput, e.getOffendingToken(), getTokenErrorDisplay(e.getOffendingToken()),
         expected);
}

void VortabSpcErrorStrategy::reportUnwantedToken(antlr4::Parser* recognizer) {
  // The runtime calls this directly during inline recovery, so the method guards itself. The
  // condition begun below silences follow-on reports until recovery ends.
  if (inErrorRecoveryMode(recognizer)) return;
  beginErrorCondition(recognizer);
  antlr4::Token* t = recognizer->getCurrentToken();
  const std::string expected = getExpectedTokens(recognizer).toString(recognizer->getVocabulary());
  report(recognizer, kUnwantedToken, t, getTokenErrorDisplay(t), expected);
}

void VortabSpcErrorStrategy::reportMissingToken(antlr4::Parser* recognizer) {
  if (inErrorRecoveryMode(recognizer)) return;
  beginErrorCondition(recognizer);
  antlr4::Token* t = recognizer->getCurrentToken();
  const std::string expected = getExpectedTokens(recognizer).toString(recognizer->getVocabulary());
  // The arguments go in the opposite order to the unwanted-token report: first what was expected,
  // then what was found.
  report(recognizer, kMismatchedAt, t, expected, getTokenErrorDisplay(t));
}

void VortabSpcErrorStrategy::reportNoViableAlternative(antlr4::Parser* recognizer,
                                                       const antlr4::NoViableAltException& e) {
  std::string input;
  antlr4::TokenStream* tokens = recognizer->getTokenStream();
  if (tokens == nullptr) {
    input = vor::messageText("parser.unknown.input");
  } else if (e.getStartToken()->getType() == antlr4::Token::EOF) {
    input = vor::messageText("parser.eof");
  } else {
    // The text runs from where the decision started to the token that ruled out the last
    // alternative; the report is placed at that last token.
    input = tokens->getText(e.getStartToken(), e.getOffendingToken());
  }
  report(recognizer, kNoViableAlternative, e.getOffendingToken(), escapeWSAndQuote(input));
}

void VortabSpcErrorStrategy::reportFailedPredicate(antlr4::Parser* recognizer,
                                                   const antlr4::FailedPredicateException& e) {
  auto* reporter = reporterOf(recognizer);
  if (reporter == nullptr) return;
  const std::string& rule = recognizer->getRuleNames()[recognizer->getContext()->getRuleIndex()];
  // Goes out with code 0 and carries the exception, unlike the coded reports above.
  reporter->notifyErrorListeners(0, e.getOffendingToken(), "rule " + rule + " " + e.what(),
                                 std::make_exception_ptr(e));
}

antlr4::Token* VortabSpcErrorStrategy::getMissingSymbol(antlr4::Parser* recognizer) {
  antlr4::Token* position = recognizer->getCurrentToken();
  const antlr4::misc::IntervalSet expecting = getExpectedTokens(recognizer);
  // Of several expected types the lowest number is conjured: 12 out of 12 and 40. EOF is stored in
  // the set as -1, which the cast turns back into Token::EOF.
  const size_t expectedType = static_cast<size_t>(expecting.getMinElement());
  const std::string text =
      expectedType == antlr4::Token::EOF
          ? vor::messageText("parser.missing.eof")
          : vor::formatKeyMessage("parser.missing.symbol", recognizer->getVocabulary().getDisplayName(expectedType));
  // At the end of the input the conjured token takes its line and column from the last real token,
  // if there is one.
  if (position->getType() == antlr4::Token::EOF) {
    antlr4::Token* previous = recognizer->getTokenStream()->LT(-1);
    if (previous != nullptr) position = previous;
  }
  conjured_.push_back(recognizer->getTokenFactory()->create(
      {position->getTokenSource(), position->getTokenSource()->getInputStream()}, expectedType, text,
      antlr4::Token::DEFAULT_CHANNEL, INVALID_INDEX, INVALID_INDEX, position->getLine(),
      position->getCharPositionInLine()));
  // The vector may move its pointers as it grows, but the tokens stay where they are, so pointers
  // handed out earlier remain valid.
  return conjured_.back().get();
}
