#pragma once

#include <antlr4-runtime.h>

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "VortabSpcParser.h"
#include "foundation/messages.h"
#include "language/coded_reports.h"
#include "vm/symbol_data.h"
#include "vorengine/comparator.h"

class TVorDictionary;
class TVorVariable;
class TVorVariableInternal;
class TVorOutput;

// The parser of one compile and the context that every pass shares: the name maps, the constant
// table, the error and warning counts and the coded reports. Every coded error counts in the
// runtime's syntax-error counter, which is the gate between the stages of a compile.
class TVorSpcParseInternal : public VortabSpcParser, public TVorCodedReports {
 public:
  using VariableMap = std::map<std::string, TVorVariable*, vor::CaseInsensitiveComparator>;
  using OutputMap = std::map<std::string, TVorOutput*, vor::CaseInsensitiveComparator>;

  explicit TVorSpcParseInternal(antlr4::TokenStream* input);
  ~TVorSpcParseInternal() override;

  void loadDictionaryNames(TVorDictionary* dictionary);

  void addErrorListener(antlr4::ANTLRErrorListener* listener) override;
  // Only the three-argument form is virtual in the runtime; the one-argument form forwards to it.
  using VortabSpcParser::notifyErrorListeners;
  void notifyErrorListeners(antlr4::Token* offendingToken, const std::string& msg, std::exception_ptr e) override;
  void notifyErrorListeners(int code, antlr4::Token* token, const std::string& text, std::exception_ptr e) override;
  void notifyWarningListeners(int code, antlr4::Token* token, const std::string& text, std::exception_ptr e) override;
  void error(int code, const std::string& text) { notifyErrorListeners(code, getCurrentToken(), text, nullptr); }
  void warning(int code, const std::string& text) { notifyWarningListeners(code, getCurrentToken(), text, nullptr); }

  // Coded reports formatted from the error or warning table, at a token or, for the forms
  // without one, at the current token (the end of the text once the parse is over).
  template <typename... Args>
  void reportError(int code, antlr4::Token* token, const Args&... args) {
    notifyErrorListeners(code, token, vor::formatErrorMessage(code, args...), nullptr);
  }
  void reportError(int code, const std::string& argument) { reportError(code, getCurrentToken(), argument); }
  void errorAtToken(int code, antlr4::Token* token, const std::string& argument) { reportError(code, token, argument); }
  void errorAtTokenChecked(int code, antlr4::Token* token, const std::string& argument) {
    reportError(code, token, argument);
  }
  template <typename... Args>
  void reportWarning(int code, antlr4::Token* token, const Args&... args) {
    notifyWarningListeners(code, token, vor::formatWarningMessage(code, args...), nullptr);
  }
  void reportWarning(int code, const std::string& argument) { reportWarning(code, getCurrentToken(), argument); }
  void reportWarning(int code, const char* text, const std::string& argument) {
    reportWarning(code, getCurrentToken(), text, argument);
  }
  void reportWarning(int code, const std::string& first, const std::string& second) {
    reportWarning(code, getCurrentToken(), first, second);
  }

  // Reports every number of the parsed program that has no value of its kind: an integer beyond
  // 64 bits, a decimal number beyond the range of a double. Walks the tree without recursion.
  void checkNumberLiterals(antlr4::tree::ParseTree* tree);
  // An INTEGER literal where the language takes a 32-bit number; a larger one is reported at the
  // literal and read as the largest, so that no second error follows from it.
  std::int32_t integer32(antlr4::tree::TerminalNode* literal);
  // The digits of a DECIMALS clause, reported at the literal and left out when beyond the range
  // the printers can show.
  std::optional<std::int32_t> decimals(antlr4::tree::TerminalNode* literal);

  // Lookups without regard to case; an unknown name never enters the map. With required set, an
  // unknown name raises the "symbol not found" text without reporting it.
  TVorVariableInternal* findVariable(const std::string& name, bool required);
  TVorOutput* findOutput(const std::string& name, bool required);
  TVorVariable*& addVariable(const std::string& name, TVorVariable* variable);
  void addOutput(const std::string& name, TVorOutput* output);

  // A table nested in an AREALIST has its cells emptied area by area while the list is made, so
  // no other command may read it, before the list or after it. Both report a conflict at the
  // token and answer whether the use may go on.
  bool nestInArealist(TVorOutput* table, const std::string& arealist, antlr4::Token* at);
  bool readTable(TVorOutput* table, antlr4::Token* at);

  std::vector<TSymbolData>* symbolTable() { return symbols_.get(); }
  // Hands the constant table over to its new owner; the context keeps none afterwards.
  std::unique_ptr<std::vector<TSymbolData>> releaseSymbolTable() { return std::move(symbols_); }
  std::int32_t warnings() const { return warningCount(); }
  const VariableMap& variables() const { return variables_; }

 private:
  VariableMap variables_;
  OutputMap outputs_;
  std::map<TVorOutput*, std::string> nestedIn_;
  std::set<TVorOutput*> read_;
  std::unique_ptr<std::vector<TSymbolData>> symbols_;
};
