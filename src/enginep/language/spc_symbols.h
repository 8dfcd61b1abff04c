#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "VortabSpcParser.h"
#include "VortabSpcParserBaseVisitor.h"
#include "vorengine/comparator.h"

class TVorDictionary;
class TVorSpcParseInternal;

// The names a program may use, with how many things each one names: the dictionary's, then those
// that the program's DEFINE commands add while the symbol passes walk. A name counted more than
// once is ambiguous.
class TSpcSymbols {
 public:
  TSpcSymbols(TVorDictionary* dictionary, TVorSpcParseInternal* parser);

  // One more thing of that name (blanks trimmed; an empty name counts nothing).
  void count(const std::string& name);
  void set(const std::string& name, std::int32_t value) { counts_[name] = value; }
  bool known(const std::string& name) const { return counts_.count(name) != 0; }
  std::int32_t countOf(const std::string& name) const;
  // Reports an unknown name at the token, an ambiguous one at the end of the text.
  void check(antlr4::Token* token, const std::string& name);
  void checkVariables(const std::vector<VortabSpcParser::VariableContext*>& variables);

  TVorSpcParseInternal* parser() const { return parser_; }
  TVorDictionary* dictionary() const { return dictionary_; }

 private:
  TVorSpcParseInternal* parser_;
  TVorDictionary* dictionary_;
  std::map<std::string, std::int32_t, vor::CaseInsensitiveComparator> counts_;
};

// Tests every name below an expression, in tree order.
class VortabSpcVisitorTerminal : public VortabSpcParserBaseVisitor {
 public:
  VortabSpcVisitorTerminal(TVorSpcParseInternal* parser, TSpcSymbols* symbols) : parser_(parser), symbols_(symbols) {}
  antlrcpp::Any visitTerminal(antlr4::tree::TerminalNode* node) override;

 private:
  TVorSpcParseInternal* parser_;
  TSpcSymbols* symbols_;
};

// Tests the names of an expression with a terminal visitor.
void checkExpression(TSpcSymbols& symbols, VortabSpcParser::ExpressionContext* expression);

// The RUNDEF, DEFINE and TABLE symbol passes, in that order, with no gate between them.
void runSymbolPasses(TSpcSymbols& symbols, antlr4::tree::ParseTree* tree);
