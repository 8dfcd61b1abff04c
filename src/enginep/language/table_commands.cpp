// The table commands that list rather than count: AREALIST, VIEW, TABLIST and TABOP.
#include <fmt/format.h>

#include <algorithm>

#include "language/table_listener.h"
#include "language/table_messages.h"
#include "output/arealist2.h"
#include "output/output_internal.h"
#include "output/view.h"
#include "vm/spc_parse_internal.h"
#include "vm/tabop_compiler.h"
#include "vorengine/config.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/variable_internal.h"

using namespace table_codes;

namespace {

// The cast turns away a table that is not a TVorOutputInternal, and the empty test keeps front()
// from being called on a table without dimensions. Only the first dimension counts: a table by
// area code and then sex passes, one by sex and then area code does not.
bool byAreaCode(TVorOutput* table, TVorEntity* area) {
  auto* internal = dynamic_cast<TVorOutputInternal*>(table);
  return internal != nullptr && !internal->dimensions.empty() && internal->dimensions.front() == area->codeVar();
}

// Compares pointers, not names, so a repeat is found only if the caller has already added the
// earlier mention to the output.
bool holds(TVorOutputInternal* output, TVorVariable* variable) {
  const auto& variables = output->variables();
  return std::find(variables.begin(), variables.end(), variable) != variables.end();
}

// A listed variable must come from the listed entity or above it, and only once. A virtual
// entity has its parent's records, so its variables are judged where those records are.
bool acceptListed(TVorSpcParseInternal* parser, TVorOutputInternal* output, TVorVariable* variable,
                  const std::string& name, antlr4::Token* at) {
  // Activation comes before the checks, so a refused variable and its entity stay active.
  variable->setActive(true);
  variable->entity()->setActive(true);
  TVorEntity* entity = variable->entity()->getRealEntity();
  TVorEntity* area = output->entity()->getRealEntity();
  if (entity != area && !area->isMyAncestor(entity, false)) {
    parser->reportError(kArealistBelow, at, name, name);
    return false;
  }
  if (holds(output, variable)) {
    parser->reportError(kArealistVariableTwice, at, name);
    return false;
  }
  return true;
}

}  // namespace

// Operands are resolved one at a time, first as a variable and then as a registered output, so a
// name that is both is listed as a variable. A failed operand returns the empty result and the
// half-built output goes with its unique_ptr: the list is made whole or not at all.
VortabSpcListenerTable::Outputs VortabSpcListenerTable::buildArealist(VortabSpcParser::Table_clauseContext* clause) {
  Outputs result;
  auto* list = clause->table_type()->table_arealist_clause();
  if (list == nullptr) return result;
  bool failed = false;
  TVorEntity* entity = findEntityOrReport(list->IDENTIFIER()->getText(), list->IDENTIFIER(), failed);
  if (entity == nullptr) return result;
  // The root entity is accepted even when it is not selectable.
  if (entity != dictionary_->root().get() && !entity->selectable()) {
    parser_->reportError(kNotSelectable, list->getStart(), list->IDENTIFIER()->getText());
    return result;
  }
  entity->activateBranch(true);
  auto output = std::make_unique<TVorOutputInternal>(dictionary_);
  output->setType(OUTPUT_TYPE_AREALIST);
  output->setMethod(TABLE_METHOD_AREALIST);
  output->setDimension(0);
  output->setEntity(entity);
  // The distribution has to be in place before arealist() is called below, because the columns go
  // into the body read back from the output.
  output->setDistribution(newArealist2(output.get()));
  output->setName(outputName(clause->table_name()));
  TVorArealist* body = output->arealist();
  for (VortabSpcParser::VariableContext* operand : list->variable()) {
    const std::string name = tableOperandName(operand);
    antlr4::Token* at = operand->getStart();
    if (TVorVariableInternal* variable = parser_->findVariable(name, false)) {
      if (!acceptListed(parser_, output.get(), variable, name, at)) return result;
      output->addVariable(variable);
      // A column carries either a variable or a table, and the other slot is null.
      body->addColumn({variable, nullptr});
      continue;
    }
    TVorOutput* table = parser_->findOutput(name, false);
    if (table == nullptr) {
      parser_->reportError(kSymbolNotFound, at, name);
      return result;
    }
    const eTableMethod method = table->method();
    // Outputs of these four methods get no cells from enterTable_item, which calls buildCells only
    // for OUTPUT_TYPE_TABLE, so they cannot serve as a column of the list.
    if (method == TABLE_METHOD_AREALIST || method == TABLE_METHOD_VIEW || method == TABLE_METHOD_TABOP ||
        method == TABLE_METHOD_TABLIST) {
      parser_->reportError(kArealistNotTable, at, table->name());
      return result;
    }
    // A column can take a table with one categorising variable or none. An average of one operand
    // has dimension 0 and passes, a frequency by two variables has dimension 2 and is refused.
    if (table->dimension() > 1) {
      parser_->reportError(kArealistDimension, at, std::to_string(table->dimension()), table->name());
      return result;
    }
    if (body->hasOutput(table)) {
      parser_->reportError(kArealistTableTwice, at, table->name());
      return result;
    }
    if (auto* listed = dynamic_cast<TVorOutputInternal*>(table)) {
      listed->intermediate = true;
      // Only the categorising variable joins; an average's measured variable is not one.
      if (!listed->dimensions.empty()) output->addVariable(listed->dimensions.front());
    }
    // Nesting comes before addColumn, so a table that cannot be nested never becomes a column.
    if (!parser_->nestInArealist(table, output->name(), at)) return result;
    body->addColumn({nullptr, table});
  }
  result.push_back(std::move(output));
  return result;
}

// The variable list is optional; without one the view is made with no columns added here. A
// variable that fails acceptListed drops the whole command, as in buildArealist.
VortabSpcListenerTable::Outputs VortabSpcListenerTable::buildView(VortabSpcParser::Table_clauseContext* clause) {
  Outputs result;
  VortabSpcParser::Table_typeContext* type = clause->table_type();
  bool failed = false;
  TVorEntity* entity = findEntityOrReport(type->IDENTIFIER()->getText(), type->IDENTIFIER(), failed);
  if (entity == nullptr) return result;
  entity->activateBranch(true);
  auto output = std::make_unique<TVorOutputInternal>(dictionary_);
  // A view shares the AREALIST type, so enterTable_item applies its options and then stops before
  // the run definition and the cells. The method is what tells the two apart.
  output->setType(OUTPUT_TYPE_AREALIST);
  output->setMethod(TABLE_METHOD_VIEW);
  output->setDimension(0);
  output->setEntity(entity);
  output->setName(outputName(clause->table_name()));
  auto view = std::make_unique<TVorView>(output.get());
  if (auto* list = type->table_variable_list()) {
    for (VortabSpcParser::VariableContext* operand : list->variable()) {
      const std::string name = tableOperandName(operand);
      TVorVariableInternal* variable = parser_->findVariable(name, false);
      if (variable != nullptr) {
        if (!acceptListed(parser_, output.get(), variable, name, operand->getStart())) return result;
        output->addVariable(variable);
      }
      view->addColumn({variable, nullptr});
    }
  }
  // Up to this point an early return frees the view through its unique_ptr. After release() that
  // pointer no longer does, so the output must receive it in the same step.
  output->setDistribution(view.release());
  result.push_back(std::move(output));
  return result;
}

// Collects tables that are already registered, optionally headed by an area entity. A table that
// is unknown, unreadable or of the wrong kind ends the command with no output, though tables
// accepted before it keep their changed intermediate flag.
VortabSpcListenerTable::Outputs VortabSpcListenerTable::buildTablist(VortabSpcParser::Table_clauseContext* clause) {
  Outputs result;
  auto* list = clause->table_type()->table_tablelist_clause();
  if (list == nullptr) return result;
  auto output = std::make_unique<TVorOutputInternal>(dictionary_);
  output->setType(OUTPUT_TYPE_TABLIST);
  output->setMethod(TABLE_METHOD_TABLIST);
  output->setName(outputName(clause->table_name()));
  std::vector<antlr4::tree::TerminalNode*> ids = list->IDENTIFIER();
  TVorEntity* entity = nullptr;
  // The first name is the area entity only when table names follow it.
  if (ids.size() > 1) entity = dictionary_->findEntity(ids.front()->getText());
  // Index of the first table name. With the names REGION, T1, T2 and REGION an entity, it becomes
  // 1 and the loop reads T1 and T2; if REGION is no entity, it stays 0 and REGION is looked up as
  // a table.
  std::size_t first = 0;
  if (entity != nullptr) {
    if (!entity->selectable()) parser_->reportError(kNotSelectable, ids.front()->getSymbol(), entity->name());
    first = 1;
  }
  const auto configuration = vor::config();
  const bool showIntermediate = configuration && configuration->tab_show_intermediate();
  std::vector<TVorOutput*> tables;
  for (std::size_t i = first; i < ids.size(); ++i) {
    const std::string name = ids[i]->getText();
    TVorOutput* table = parser_->findOutput(name, false);
    if (table == nullptr) {
      parser_->reportError(kOutputNotFound, ids[i]->getSymbol(), name);
      return result;
    }
    if (table->method() == TABLE_METHOD_AREALIST || table->method() == TABLE_METHOD_VIEW) {
      parser_->reportError(kTablistNotTable, ids[i]->getSymbol(), table->name());
      return result;
    }
    if (!parser_->readTable(table, ids[i]->getSymbol())) return result;
    // The rows of a list by areas are the area codes, looked up in each table's first dimension.
    if (entity != nullptr && entity->codeVar() != nullptr && !byAreaCode(table, entity)) {
      parser_->reportError(kTablistNotByArea, ids[i]->getSymbol(), table->name(), entity->codeVar()->fullName(),
                           entity->name());
      return result;
    }
    // Without a configuration showIntermediate is false, so the listed tables are marked
    // intermediate.
    if (auto* listed = dynamic_cast<TVorOutputInternal*>(table)) listed->intermediate = !showIntermediate;
    tables.push_back(table);
  }
  if (tables.empty()) return result;
  // The first table gives the list its dimension, which may be at most 2.
  const int dimension = tables.front()->dimension();
  if (dimension > 2) {
    parser_->reportError(kTablistDimension, parser_->getCurrentToken(), output->name(), std::to_string(dimension));
    return result;
  }
  output->setDimension(dimension);
  // These are plain pointers, so the listed tables have to stay alive as long as the list is used.
  output->listedOutputs = std::move(tables);
  output->listEntity = entity;
  // The move below passes on ownership but leaves the object where it is, so the registered
  // pointer stays valid.
  parser_->addOutput(output->name(), output.get());
  result.push_back(std::move(output));
  return result;
}

VortabSpcListenerTable::Outputs VortabSpcListenerTable::buildTabop(VortabSpcParser::Table_clauseContext* clause) {
  Outputs result;
  auto output = std::make_unique<TVorOutputInternal>(dictionary_);
  output->setType(OUTPUT_TYPE_TABOP);
  output->setMethod(TABLE_METHOD_TABOP);
  output->setDimension(0);
  output->setName(outputName(clause->table_name()));
  // The expression is only compiled here, into code kept on the output; no cell is computed in
  // this pass.
  if (auto* expression = clause->table_type()->expressionT()) {
    TSpcVorExpressionTabopCompiler compiler(dictionary_, parser_);
    output->tabopCode = compiler.compileTabop(expression);
  }
  parser_->addOutput(output->name(), output.get());
  result.push_back(std::move(output));
  return result;
}
