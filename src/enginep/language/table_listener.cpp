/*
 * Turns each table command of the parse tree into output objects ready for the run.
 * enterTable_item picks a builder by the command's keyword, replaces wildcard outputs by
 * single-variable ones, and then takes each output through registration, options, run definition
 * and cell building. That order matters, because the run definition only fills in disclosure
 * control and weighting that the options left open, and joins its filter to the output's own.
 * Builders hand over unique_ptrs, which become raw pointers in the shared list `outputs`. Counters
 * kept across commands supply the names and groups that the source leaves out. A builder answers
 * some bad operands with a reported error and others with an exception that ends the pass.
 */
#include "language/table_listener.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "language/table_messages.h"
#include "output/output_internal.h"
#include "vm/expression_compiler.h"
#include "vm/rundef_internal.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/config.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

using namespace table_codes;

namespace {

// Works by exclusion: a type other than string and boolean counts as numeric.
bool isNumeric(TVorVariable* variable) {
  return variable->type() != VAR_TYPE_STRING && variable->type() != VAR_TYPE_BOOLEAN;
}

// The entity is marked along with the variable; a variable without an entity is accepted.
void activate(TVorVariable* variable) {
  variable->setActive(true);
  if (TVorEntity* entity = variable->entity()) entity->setActive(true);
}

}  // namespace

// For X.* the text keeps its ".*", which makeFrequencyOutput searches for to recognise a wildcard.
// An operand with none of the three tokens throws.
std::string tableOperandName(VortabSpcParser::VariableContext* operand) {
  if (operand->VARNAME() != nullptr) return operand->VARNAME()->getText();
  if (operand->IDENTIFIER() != nullptr) return operand->IDENTIFIER()->getText();
  if (operand->SEVERAL() != nullptr) return operand->SEVERAL()->getText();
  throw vor::exception("VortabSpcListenerTable::getVarName invalid variable option");
}

VortabSpcListenerTable::VortabSpcListenerTable(TVorDictionary* dictionary, std::vector<TVorDefine*>* defines,
                                               TVorSpcParseInternal* parser)
    : VortabSpcListenerBase(dictionary, parser), defines_(defines) {}

// Whatever is still in the list is deleted, so an output taken over by someone else must have been
// removed from it by then.
VortabSpcListenerTable::~VortabSpcListenerTable() {
  for (TVorOutputInternal* output : outputs) delete output;
}

// Each call for an unnamed table uses up a number: an unnamed FREQUENCY over a list of three
// variables gives $table1, $table2 and $table3 when the counter starts at 1.
std::string VortabSpcListenerTable::outputName(VortabSpcParser::Table_nameContext* name) {
  if (name != nullptr && name->IDENTIFIER() != nullptr) return name->IDENTIFIER()->getText();
  return fmt::format("$table{}", tableCounter++);
}

// The result can still be null. The average, quantile, GINI and STATS builders throw in that case,
// while buildFrequency leaves it to makeFrequencyOutput.
TVorVariableInternal* VortabSpcListenerTable::requiredVariable(VortabSpcParser::VariableContext* operand) {
  return parser_->findVariable(tableOperandName(operand), true);
}

void VortabSpcListenerTable::enterTable_item(VortabSpcParser::Table_itemContext* ctx) {
  VortabSpcParser::Table_clauseContext* clause = ctx->table_clause();
  if (clause == nullptr || clause->table_type() == nullptr) return;
  // Wildcards are expanded before anything is registered, so the options and the run definition
  // reach each single output and the replaced one is never registered.
  Outputs built = expandEntityWide(buildOutputs(clause));
  for (Owned& owned : built) {
    // From here the list owns the output. It is pushed at once, so that an exception from a later
    // step leaves it to the destructor.
    TVorOutputInternal* output = owned.release();
    outputs.push_back(output);
    parser_->addOutput(output->name(), output);
    // Options go first: applyRunDefinition checks what they have set for disclosure control,
    // weight and filter.
    applyTableOptions(clause->table_options(), output);
    // AREALIST and VIEW outputs both have this type and take nothing from the run definition.
    if (output->type() == OUTPUT_TYPE_AREALIST) continue;
    applyRunDefinition(output);
    // TABLIST and TABOP outputs get their tables at run time; they keep no tree of their own.
    if (output->type() == OUTPUT_TYPE_TABLE) output->buildCells();
  }
}

// A command whose keyword matches no branch yields an empty list, and enterTable_item then does
// nothing.
VortabSpcListenerTable::Outputs VortabSpcListenerTable::buildOutputs(VortabSpcParser::Table_clauseContext* clause) {
  VortabSpcParser::Table_typeContext* type = clause->table_type();
  if (type->FREQUENCY() != nullptr) return buildFrequency(clause);
  if (type->AREALIST() != nullptr) return buildArealist(clause);
  if (type->AVERAGE() != nullptr) return buildAverageLike(clause, TABLE_METHOD_AVERAGE);
  if (type->MAXIMUM() != nullptr) return buildAverageLike(clause, TABLE_METHOD_MAXIMUM);
  if (type->MEDIAN() != nullptr) return buildAverageLike(clause, TABLE_METHOD_MEDIAN);
  if (type->MINIMUM() != nullptr) return buildAverageLike(clause, TABLE_METHOD_MINIMUM);
  if (type->SUM() != nullptr) return buildAverageLike(clause, TABLE_METHOD_SUM);
  if (type->QUANTILE() != nullptr || type->GINI() != nullptr) return buildGiniQuantile(clause);
  if (type->STATS() != nullptr) return buildStats(clause);
  if (type->VIEW() != nullptr) return buildView(clause);
  if (type->TABLIST() != nullptr) return buildTablist(clause);
  if (type->TABOP() != nullptr) return buildTabop(clause);
  return {};
}

// Builds one table with an operand per dimension and places it at the lowest entity among its
// variables. A plain name that is not found throws; a wildcard that matches nothing is reported
// and gives null, so callers must test the result. Name and group are left to the caller, and
// STATS, QUANTILE and GINI reuse the table with their own method.
VortabSpcListenerTable::Owned VortabSpcListenerTable::makeFrequencyOutput(const Operands& operands) {
  auto output = std::make_unique<TVorOutputInternal>(dictionary_);
  output->setDimension(static_cast<int>(operands.size()));
  output->setType(OUTPUT_TYPE_TABLE);
  output->setMethod(TABLE_METHOD_FREQUENCY);
  std::set<TVorEntity*> entities;
  for (VortabSpcParser::VariableContext* operand : operands) {
    const std::string name = tableOperandName(operand);
    const auto star = name.find(".*");
    if (star == std::string::npos) {
      TVorVariableInternal* variable = parser_->findVariable(name, true);
      if (variable == nullptr) throw vor::errorException(kSymbolNotFound, name);
      activate(variable);
      entities.insert(variable->entity());
      output->addVariable(variable);
      continue;
    }
    // X.*: every variable of the entity X and of the group X; activated when expanded.
    const std::string prefix = name.substr(0, star);
    // The value -1 marks the output for expandEntityWide and replaces the operand count set above.
    // For the operand AREA.* the search finds position 4, so the prefix is AREA.
    output->setDimension(-1);
    if (TVorEntity* entity = dictionary_->findEntity(prefix)) {
      for (TVorVariable* variable : entity->variables()) {
        if (auto* internal = dynamic_cast<TVorVariableInternal*>(variable)) output->addVariable(internal);
      }
      entities.insert(entity);
    }
    // The group search covers the whole dictionary, so its variables can come from several
    // entities; each one is entered in the set used for the table's level.
    dictionary_->forEachVariable([&](TVorVariable* variable) {
      auto* internal = dynamic_cast<TVorVariableInternal*>(variable);
      if (internal == nullptr || !vor::stricmp(variable->group(), prefix)) return;
      output->addVariable(internal);
      entities.insert(variable->entity());
    });
    // Tested only after both searches, because the prefix may name an entity, a group or both.
    if (output->variables().empty()) {
      parser_->reportError(kEntityNotFound, parser_->getCurrentToken(), prefix);
      return nullptr;
    }
  }
  output->setEntity(vor::lowestEntity(entities));
  return output;
}

// The first operand is the one measured and goes to the constructor; the others categorise. The
// list must not be empty, since front() is read at once.
VortabSpcListenerTable::Owned VortabSpcListenerTable::makeAverageOutput(
    const std::vector<TVorVariableInternal*>& operands, int method) {
  auto output = std::make_unique<TVorOutputInternalAvg>(dictionary_, operands.front());
  output->setType(OUTPUT_TYPE_TABLE);
  output->setMethod(static_cast<eTableMethod>(method));
  // The measured variable is not a dimension: three operands give 2, a single one gives 0.
  output->setDimension(static_cast<int>(operands.size()) - 1);
  activate(operands.front());
  // The measured variable's entity counts too, so the table can end up at its level even when the
  // categorising variables lie higher.
  std::set<TVorEntity*> entities{operands.front()->entity()};
  for (std::size_t i = 1; i < operands.size(); ++i) {
    activate(operands[i]);
    output->addVariable(operands[i]);
    entities.insert(operands[i]->entity());
  }
  output->setEntity(vor::lowestEntity(entities));
  return output;
}

// Makes the one-way table that stands in for a single variable of a wildcard. The variable is
// activated here because makeFrequencyOutput does not do so for wildcard matches.
VortabSpcListenerTable::Owned VortabSpcListenerTable::makeVariableOutput(TVorVariableInternal* variable, int method) {
  auto output = std::make_unique<TVorOutputInternal>(dictionary_);
  output->setDimension(1);
  output->setType(OUTPUT_TYPE_TABLE);
  output->setMethod(static_cast<eTableMethod>(method));
  activate(variable);
  output->addVariable(variable);
  output->setEntity(variable->entity());
  return output;
}

VortabSpcListenerTable::Outputs VortabSpcListenerTable::expandEntityWide(Outputs built) {
  Outputs result;
  for (Owned& output : built) {
    if (output->dimension() != -1) {
      result.push_back(std::move(output));
      continue;
    }
    // The single outputs stay linked through a common group. A wildcard table named T without a
    // group gives outputs named T_ plus the variable's full name, all in group T.
    const std::string group = output->group().empty() ? output->name() : output->group();
    for (TVorVariableInternal* variable : output->dimensions) {
      Owned single = makeVariableOutput(variable, output->method());
      single->setName(fmt::format("{}_{}", output->name(), variable->fullName()));
      single->setGroup(group);
      result.push_back(std::move(single));
    }
    // The replaced output goes with `built`.
  }
  return result;
}

// The command has two forms: a variable list gives a separate one-way table per entry, a dimension
// clause gives one table crossing its variables.
VortabSpcListenerTable::Outputs VortabSpcListenerTable::buildFrequency(VortabSpcParser::Table_clauseContext* clause) {
  Outputs result;
  VortabSpcParser::Table_freq_clauseContext* freq = clause->table_type()->table_freq_clause();
  if (freq == nullptr) return result;
  if (auto* list = freq->table_variable_list()) {
    for (VortabSpcParser::VariableContext* operand : list->variable()) {
      Owned output = makeFrequencyOutput({operand});
      // The error has already been reported; the other entries of the list are still built.
      if (!output) continue;
      output->setName(outputName(clause->table_name()));
      result.push_back(std::move(output));
    }
    return result;
  }
  auto* dimensions = freq->table_dimension_clause();
  if (dimensions == nullptr) return result;
  const Operands operands = dimensions->variable();
  std::vector<TVorVariableInternal*> variables;
  for (auto* operand : operands) variables.push_back(requiredVariable(operand));
  for (std::size_t i = 1; i < variables.size(); ++i) {
    // A null is passed over here because makeFrequencyOutput looks the operand up again and throws
    // for a plain name it cannot find.
    if (variables[0] == nullptr || variables[i] == nullptr) continue;
    if (!variables[0]->entity()->isSameBranch(variables[i]->entity())) {
      parser_->reportError(kNotSameBranch, clause->getStart(), variables[0]->fullName(), variables[i]->fullName());
    }
  }
  Owned output = makeFrequencyOutput(operands);
  if (!output) return result;
  output->setName(outputName(clause->table_name()));
  result.push_back(std::move(output));
  return result;
}

// As with FREQUENCY, a list gives one output per variable, each without categories, and a
// dimension clause gives one output whose first variable is measured by the others. The method is
// passed through unchanged, so average, maximum, median, minimum and sum share this path.
VortabSpcListenerTable::Outputs VortabSpcListenerTable::buildAverageLike(VortabSpcParser::Table_clauseContext* clause,
                                                                         int method) {
  Outputs result;
  VortabSpcParser::Table_typeContext* type = clause->table_type();
  antlr4::Token* keyword = type->getStart();
  auto* avg = type->table_avg_like_clause();
  if (avg == nullptr) return result;
  // Only reports; the caller goes on and still builds the output.
  const auto numericOr = [&](TVorVariableInternal* variable) {
    if (!isNumeric(variable)) parser_->reportError(kNonNumeric, keyword, variable->name());
  };
  if (auto* list = avg->table_variable_list()) {
    for (VortabSpcParser::VariableContext* operand : list->variable()) {
      TVorVariableInternal* variable = requiredVariable(operand);
      if (variable == nullptr) throw vor::errorException(kSymbolNotFound, tableOperandName(operand));
      numericOr(variable);
      Owned output = makeAverageOutput({variable}, method);
      output->setName(outputName(clause->table_name()));
      result.push_back(std::move(output));
    }
    return result;
  }
  auto* dimensions = avg->table_dimension_clause();
  if (dimensions == nullptr) return result;
  std::vector<TVorVariableInternal*> variables;
  for (auto* operand : dimensions->variable()) {
    TVorVariableInternal* variable = requiredVariable(operand);
    if (variable == nullptr) throw vor::errorException(kSymbolNotFound, tableOperandName(operand));
    // Only the measured variable has to be numeric. The later ones form categories and may be
    // strings, but each must lie on the same branch as the first.
    if (variables.empty()) {
      numericOr(variable);
    } else if (!variables[0]->entity()->isSameBranch(variable->entity())) {
      parser_->reportError(kNotSameBranch, keyword, variables[0]->fullName(), variable->fullName());
    }
    variables.push_back(variable);
  }
  // makeAverageOutput reads the first element without a check.
  if (variables.empty()) return result;
  Owned output = makeAverageOutput(variables, method);
  output->setName(outputName(clause->table_name()));
  result.push_back(std::move(output));
  return result;
}

VortabSpcListenerTable::Outputs VortabSpcListenerTable::buildGiniQuantile(
    VortabSpcParser::Table_clauseContext* clause) {
  Outputs result;
  VortabSpcParser::Table_typeContext* type = clause->table_type();
  const bool quantile = type->QUANTILE() != nullptr;
  const char* word = quantile ? "QUANTILE" : "GINI";
  VortabSpcParser::VariableContext* operand = type->variable();
  if (operand == nullptr) return result;
  TVorVariableInternal* variable = requiredVariable(operand);
  if (variable == nullptr) throw vor::errorException(kSymbolNotFound, tableOperandName(operand));
  // Errors are gathered in this flag instead of returning at once, so a non-numeric variable and a
  // bad class count are both reported for the same command.
  bool failed = false;
  if (!isNumeric(variable)) {
    parser_->reportError(kNonNumericMethod, operand->getStart(), tableOperandName(operand), std::string(word));
    failed = true;
  }
  std::int32_t classes = 0;
  if (quantile) {
    const auto configuration = vor::config();
    // The configured number of classes applies unless the command gives its own, and 10 applies
    // without a configuration. A given 5 replaces the default; a given 1 or 0 is refused, since at
    // least two classes are needed.
    classes = configuration ? configuration->quantiles_classes() : 10;
    if (type->INTEGER() != nullptr) {
      const std::int32_t given = parser_->integer32(type->INTEGER());
      if (given > 1) {
        classes = given;
      } else {
        parser_->reportError(kQuantileClasses, clause->getStart(), type->INTEGER()->getText(), std::string(word));
        failed = true;
      }
    }
  }
  if (failed) return result;
  Owned output = makeFrequencyOutput({operand});
  if (!output) return result;
  output->setName(outputName(clause->table_name()));
  // Replaces the FREQUENCY method that makeFrequencyOutput has set.
  output->setMethod(quantile ? TABLE_METHOD_QUANTILE : TABLE_METHOD_GINI);
  output->addVariable(variable);
  if (quantile) output->options().quantiles = classes;
  result.push_back(std::move(output));
  return result;
}

VortabSpcListenerTable::Outputs VortabSpcListenerTable::buildStats(VortabSpcParser::Table_clauseContext* clause) {
  Outputs result;
  auto* list = clause->table_type()->table_variable_list();
  if (list == nullptr) return result;
  // Taken once for the whole command, so an unnamed STATS uses up one table number however many
  // variables it lists.
  const std::string name = outputName(clause->table_name());
  const Operands operands = list->variable();
  std::string group;
  // Only a command with two or more operands gets a group; for a single one the group stays empty.
  if (operands.size() >= 2) group = fmt::format("_group{}", groupCounter++);
  int made = 0;
  for (VortabSpcParser::VariableContext* operand : operands) {
    TVorVariableInternal* variable = requiredVariable(operand);
    if (variable == nullptr) throw vor::errorException(kSymbolNotFound, tableOperandName(operand));
    if (!isNumeric(variable)) {
      parser_->reportError(kNonNumericMethod, operand->getStart(), tableOperandName(operand), std::string("STATS"));
      continue;
    }
    Owned output = makeFrequencyOutput({operand});
    if (!output) continue;
    // The suffix counts tables made, not operands: for T with three variables of which the second
    // is a string, the results are T_1 and T_2. A single operand keeps the plain name.
    output->setName(operands.size() == 1 ? name : fmt::format("{}_{}", name, ++made));
    output->setGroup(group);
    output->setMethod(TABLE_METHOD_STATS);
    result.push_back(std::move(output));
  }
  return result;
}

// Does nothing without a run definition, so runDef must be set before the tables are entered.
void VortabSpcListenerTable::applyRunDefinition(TVorOutputInternal* output) {
  if (!runDef) return;
  // 1. Disclosure control of the run for outputs without their own.
  if (runDef->sdcMethod.has_value() && !output->sdcMethod().has_value()) {
    output->setSdcMethod(runDef->sdcMethod);
    output->options().sdc = runDef->sdcMethod;
  }
  // 2. Weighting by default, from the output's entity upward.
  const auto configuration = vor::config();
  const bool weighting = runDef->autoWeight || (configuration && configuration->autoweight());
  // noWeight overrides both the run's own switch and the configured default, and a table already
  // weighted keeps its weight. If no weight variable is found, the table stays unweighted.
  if (weighting && !runDef->noWeight && !output->weighted && output->entity() != nullptr) {
    if (TVorVariableInternal* weight = TVorOutputInternal::findWeightVariable(output->entity())) {
      activate(weight);
      // The weight is recorded in several places, as name, flag, pointer and option, and these
      // have to stay in step.
      output->setWeight(weight->name());
      output->weighted = true;
      output->weightVariable = weight;
      output->options().weighting =
          TVorOutputWeightConfig(OUTPUT_WEIGHT_MODE_WEIGHT, OUTPUT_WEIGHT_VARIABLE, weight->name(), -1.0);
    }
  }
  // 3. The run filter: alone, or after the output's own filter with both required.
  if (!runDef->filterExpression.has_value() || runDef->filterExpression->empty()) return;
  const TSpcCode& runFilter = runDef->universeCode;
  if (output->filterCode.empty()) {
    // Copies the run's code, so later changes to this table's filter do not touch the run
    // definition.
    output->filterCode = runFilter;
    TVorEntity* level = runFilter.entity;
    // The table's entity must have the filter's level as an ancestor by this test; a mismatch is
    // reported, but the filter stays assigned.
    if (level != nullptr && output->entity() != nullptr && !output->entity()->isMyAncestor(level, true)) {
      parser_->reportError(kRundefFilter, parser_->getCurrentToken(), level->name(), output->entity()->name());
    }
    return;
  }
  // The run filter's variables and entities join the output's, so that the guards of invalid
  // inputs see them too.
  TSpcCode& own = output->filterCode;
  // AND comes after both operands: own code A and run code B become A B AND. Emitting it before
  // the append would leave the second operand out.
  own.append(runFilter.code);
  own.emit(AND);
  own.entities.insert(runFilter.entities.begin(), runFilter.entities.end());
  own.variables.insert(runFilter.variables.begin(), runFilter.variables.end());
  // The level is worked out again from the merged entities, since the run filter may reach lower
  // than the table's own; with no entities there is no level.
  own.entity = own.entities.empty() ? nullptr : vor::lowestEntity(own.entities);
}
