/*
 * Keeps a count for each name, ignoring case, and tests the names used in expressions against it:
 * an absent name is unknown, a count above one is ambiguous. The constructor fills the table from
 * the dictionary, and the symbol passes add to it later. Checking an expression sends a visitor
 * through it, which brings each name it meets back to the same table.
 */
#include "language/spc_symbols.h"

#include <fmt/format.h>

#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace {
constexpr int kVariableNotFound = 9;    // SE_0100
constexpr int kEntityNotFound = 10;     // SE_0101
constexpr int kVariableAmbiguous = 14;  // SE_0105
}  // namespace

TSpcSymbols::TSpcSymbols(TVorDictionary* dictionary, TVorSpcParseInternal* parser)
    : parser_(parser), dictionary_(dictionary) {
  if (dictionary == nullptr) return;
  dictionary->forEachVariable([this](TVorVariable* v) { counts_[v->fullName()] = 1; });
  // Short names are counted, not set: if SIZE is the name of variables in two entities, its count
  // is 2 and the bare name is ambiguous, while each full name stays at 1.
  dictionary->forEachVariable([this](TVorVariable* v) { count(v->name()); });
  dictionary->forEachVariable([this](TVorVariable* v) {
    std::string alias = v->alias();
    vor::trim(alias);
    count(alias);
    if (alias.empty()) return;
    TVorEntity* entity = v->entity();
    // An alias is also reachable through its entity. Alias A in entity P with alias Q counts A,
    // P.A and Q.A.
    count(fmt::format("{}.{}", entity->name(), alias));
    std::string entityAlias = entity->alias();
    if (!vor::trim(entityAlias).empty()) count(fmt::format("{}.{}", entityAlias, alias));
  });
  dictionary->forEachEntity([this](TVorEntity* e) {
    auto* internal = dynamic_cast<TVorEntityInternal*>(e);
    if (internal != nullptr && internal->cmpcodeVariable()) count(internal->cmpcodeVariable()->name());
  });
}

void TSpcSymbols::count(const std::string& name) {
  std::string trimmed = name;
  if (vor::trim(trimmed).empty()) return;
  // A new entry starts at zero, so the first count gives 1.
  ++counts_[trimmed];
}

std::int32_t TSpcSymbols::countOf(const std::string& name) const {
  const auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

void TSpcSymbols::check(antlr4::Token* token, const std::string& name) {
  const auto it = counts_.find(name);
  if (it == counts_.end()) {
    parser_->reportError(kVariableNotFound, token, name);
  } else if (it->second > 1) {
    parser_->reportError(kVariableAmbiguous, parser_->getCurrentToken(), name, it->second);
  }
}

void TSpcSymbols::checkVariables(const std::vector<VortabSpcParser::VariableContext*>& variables) {
  for (auto* variable : variables) {
    antlr4::tree::TerminalNode* node = variable->IDENTIFIER() != nullptr ? variable->IDENTIFIER() : variable->VARNAME();
    // After a syntax error a variable may hold neither kind of name and is passed over.
    if (node != nullptr) check(node->getSymbol(), node->getText());
  }
}

antlrcpp::Any VortabSpcVisitorTerminal::visitTerminal(antlr4::tree::TerminalNode* node) {
  antlr4::Token* token = node->getSymbol();
  const size_t type = token->getType();
  if (type != VortabSpcParser::IDENTIFIER && type != VortabSpcParser::VARNAME) return defaultResult();
  // CMPCODE(name) names an entity, not a variable.
  auto* parent = dynamic_cast<VortabSpcParser::ExpressionContext*>(node->parent);
  // Holds only when the name is a direct child of the CMPCODE expression; below another rule the
  // cast gives null and the name is tested as a variable.
  if (type == VortabSpcParser::IDENTIFIER && parent != nullptr && parent->CMPCODE() != nullptr) {
    TVorDictionary* dictionary = symbols_->dictionary();
    if (dictionary == nullptr || dictionary->findEntity(node->getText()) == nullptr) {
      parser_->reportError(kEntityNotFound, token, node->getText());
    }
    return defaultResult();
  }
  symbols_->check(token, node->getText());
  return defaultResult();
}

void checkExpression(TSpcSymbols& symbols, VortabSpcParser::ExpressionContext* expression) {
  // Lets callers pass the expression of a clause that the parser could not complete.
  if (expression == nullptr) return;
  VortabSpcVisitorTerminal visitor(symbols.parser(), &symbols);
  expression->accept(&visitor);
}
