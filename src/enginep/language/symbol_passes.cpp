/*
 * Tests the names of a program against one symbol table in three walks: run definition, defines,
 * tables. Each define enters its names as the walk passes it, so later defines and all tables can
 * use them, while the run filter is tested before any of them exist. The walks follow one another
 * whatever has been reported.
 */
#include "language/symbol_passes.h"

#include <fmt/format.h>

#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/reserved_words.h"
#include "vorengine/utils.h"

namespace {

constexpr int kEntityNotFound = 10;     // SE_0101
constexpr int kOutputDuplicated = 11;   // SE_0102
constexpr int kAliasExists = 63;        // SE_0314
constexpr int kVariableExists = 81;     // SE_0333
constexpr int kReservedName = 24;       // SW_0510

using P = VortabSpcParser;

}  // namespace

void VortabSpcListenerRundefSymbols::enterRundef_clause(P::Rundef_clauseContext* ctx) {
  for (auto* item : ctx->rundef_item()) {
    if (item->filter_clause() != nullptr) checkExpression(symbols_, item->filter_clause()->expression());
  }
}

void VortabSpcListenerDefineSymbols::enterDefine_item(P::Define_itemContext* ctx) {
  antlr4::tree::TerminalNode* varname = ctx->VARNAME();
  if (varname == nullptr) return;
  antlr4::Token* at = varname->getSymbol();
  const std::string name = varname->getText();
  // Reporting does not end the method, so the remaining names of a repeated define are still
  // tested.
  if (symbols_.known(name)) parser_->reportError(kVariableExists, at, name);
  const auto [entity, shortName] = vor::separate(name, '.');
  if (dictionary_ == nullptr || dictionary_->findEntity(entity) == nullptr) {
    parser_->reportError(kEntityNotFound, at, entity);
  }
  if (vor::isReserved(shortName)) parser_->reportWarning(kReservedName, at, shortName);
  // Set and not counted: a repeated define is reported once above, and its later uses are not
  // reported as ambiguous as well.
  symbols_.set(name, 1);
  // With SIZE already counted once, defining PP.SIZE raises SIZE to 2, so the bare name becomes
  // ambiguous while PP.SIZE stays usable.
  symbols_.set(shortName, symbols_.known(shortName) ? symbols_.countOf(shortName) + 1 : 1);

  for (auto* option : ctx->define_options()) {
    auto* alias = option->def_alias_option();
    if (alias == nullptr || alias->IDENTIFIER() == nullptr) continue;
    const std::string a = alias->IDENTIFIER()->getText();
    const std::string qualified = fmt::format("{}.{}", entity, a);
    // The duplicate test uses the name qualified by the entity, so the same alias in two entities
    // is not reported here.
    if (symbols_.known(qualified)) parser_->reportError(kAliasExists, alias->IDENTIFIER()->getSymbol(), qualified);
    symbols_.set(a, 1);
    symbols_.set(qualified, 1);
  }

  P::Define_typeContext* type = ctx->define_type();
  // A define type that fits none of these branches has no names tested in this pass.
  if (type != nullptr && type->COUNT() == nullptr) {
    if (type->MINIMUM() != nullptr || type->MAXIMUM() != nullptr) {
      if (type->variable() != nullptr) symbols_.checkVariables({type->variable()});
    } else if (type->expression() != nullptr) {
      checkExpression(symbols_, type->expression());
    } else if (type->switch_clause() != nullptr) {
      for (auto* item : type->switch_clause()->switch_item()) {
        // A SWITCH item without a condition has no names to test.
        if (item->switch_incase() != nullptr) checkExpression(symbols_, item->switch_incase()->expression());
      }
    }
  }

  // A second loop, because the first must have entered all aliases: a filter may then use an alias
  // that its own define gives further on.
  for (auto* option : ctx->define_options()) {
    if (option->filter_clause() != nullptr) checkExpression(symbols_, option->filter_clause()->expression());
  }
}

void VortabSpcListenerTableSymbols::enterTable_item(P::Table_itemContext* item) {
  P::Table_clauseContext* ctx = item->table_clause();
  if (ctx == nullptr) return;
  if (ctx->table_name() != nullptr && ctx->table_name()->IDENTIFIER() != nullptr) {
    const std::string name = ctx->table_name()->IDENTIFIER()->getText();
    // The set lives as long as the pass, so names are compared across all tables of the program.
    // Tables without a name are not compared.
    if (!outputNames_.insert(name).second) parser_->reportError(kOutputDuplicated, parser_->getCurrentToken(), name);
  }

  // Either part may be absent, as both are optional in the clauses that use this.
  auto listAndDimensions = [this](P::Table_variable_listContext* list, P::Table_dimension_clauseContext* dims) {
    if (list != nullptr) symbols_.checkVariables(list->variable());
    if (dims != nullptr) symbols_.checkVariables(dims->variable());
  };
  // The keyword decides which children of the table type hold names; a child left out by the
  // grammar or by error repair is skipped.
  if (P::Table_typeContext* y = ctx->table_type(); y != nullptr) {
    if (y->FREQUENCY() != nullptr) {
      if (auto* freq = y->table_freq_clause()) listAndDimensions(freq->table_variable_list(), freq->table_dimension_clause());
    } else if (y->QUANTILE() != nullptr || y->GINI() != nullptr) {
      if (y->variable() != nullptr) symbols_.checkVariables({y->variable()});
    } else if (y->STATS() != nullptr) {
      if (y->table_variable_list() != nullptr) symbols_.checkVariables(y->table_variable_list()->variable());
    } else if (y->VIEW() != nullptr) {
      if (y->IDENTIFIER() != nullptr) {
        // Needed only for the call: the lookup reports an unknown entity itself, and the walk goes
        // on either way.
        bool failed = false;
        findEntityOrReport(y->IDENTIFIER()->getText(), y->IDENTIFIER(), failed);
      }
      if (y->table_variable_list() != nullptr) symbols_.checkVariables(y->table_variable_list()->variable());
    } else if (y->AVERAGE() != nullptr || y->MEDIAN() != nullptr || y->MAXIMUM() != nullptr ||
               y->MINIMUM() != nullptr || y->SUM() != nullptr) {
      if (auto* avg = y->table_avg_like_clause()) listAndDimensions(avg->table_variable_list(), avg->table_dimension_clause());
    }
  }

  // An option is tested either as a filter or as a tally weight; others hold nothing for this
  // pass.
  for (auto* option : ctx->table_options()) {
    if (option->filter_clause() != nullptr) {
      checkExpression(symbols_, option->filter_clause()->expression());
      continue;
    }
    auto* tw = option->tally_weight_option();
    if (tw == nullptr || tw->variable() == nullptr) continue;
    P::VariableContext* variable = tw->variable();
    if (variable->IDENTIFIER() != nullptr) {
      const std::string name = variable->IDENTIFIER()->getText();
      // A plain identifier may name an entity here.
      if (dictionary_ != nullptr && dictionary_->findEntity(name) != nullptr) continue;
      // A name that is neither entity nor variable is reported at the keyword TALLY, or else at
      // WEIGHT, and not at the name itself.
      antlr4::tree::TerminalNode* at = tw->TALLY() != nullptr ? tw->TALLY() : tw->WEIGHT();
      symbols_.check(at != nullptr ? at->getSymbol() : nullptr, name);
    } else if (variable->VARNAME() != nullptr) {
      // A VARNAME is not tried as an entity and is reported at its own position.
      symbols_.check(variable->VARNAME()->getSymbol(), variable->VARNAME()->getText());
    }
  }
}

// On return the table also holds the names that the program's defines added, so it should not be
// reused for another program.
void runSymbolPasses(TSpcSymbols& symbols, antlr4::tree::ParseTree* tree) {
  antlr4::tree::ParseTreeWalker walker;
  VortabSpcListenerRundefSymbols rundef(symbols);
  walker.walk(&rundef, tree);
  VortabSpcListenerDefineSymbols define(symbols);
  walker.walk(&define, tree);
  VortabSpcListenerTableSymbols table(symbols);
  walker.walk(&table, tree);
}
