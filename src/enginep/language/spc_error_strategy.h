#pragma once

#include <antlr4-runtime.h>

#include <memory>
#include <string>
#include <vector>

// The runtime's default recovery with coded, translatable reports. The same strategy serves the
// command-language and the batch-script parsers; any other parser hears nothing from it.
class VortabSpcErrorStrategy : public antlr4::DefaultErrorStrategy {
 public:
  VortabSpcErrorStrategy() = default;
  ~VortabSpcErrorStrategy() override;

  void reset(antlr4::Parser* recognizer) override;

 protected:
  void reportNoViableAlternative(antlr4::Parser* recognizer, const antlr4::NoViableAltException& e) override;
  void reportInputMismatch(antlr4::Parser* recognizer, const antlr4::InputMismatchException& e) override;
  void reportFailedPredicate(antlr4::Parser* recognizer, const antlr4::FailedPredicateException& e) override;
  void reportUnwantedToken(antlr4::Parser* recognizer) override;
  void reportMissingToken(antlr4::Parser* recognizer) override;
  antlr4::Token* getMissingSymbol(antlr4::Parser* recognizer) override;
  std::string getTokenErrorDisplay(antlr4::Token* t) override;

 private:
  // The runtime keeps its own conjured tokens private; these live as long as the strategy, so
  // error nodes of a repaired tree stay valid while the tree is used.
  std::vector<std::unique_ptr<antlr4::Token>> conjured_;
};

namespace vor {
// The text of a message key formatted with one argument; the English text when the key has no
// translation.
std::string formatKeyMessage(const std::string& key, const std::string& argument);
}  // namespace vor
