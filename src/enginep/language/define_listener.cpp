/*
 * Turns DEFINE commands of the parse tree into TVorDefine objects of the matching class. The tree
 * walk calls enterDefine_item, which lets build pick a builder by the define's keyword, registers
 * the result with the parser under its short and full names, then applies the options and
 * completes it. Builders that take named operands look them up, check the entity hierarchy and,
 * for variables, the type; on a problem they report it and answer null, so nothing is registered.
 * They also set sourceEntity, which FILTER and WEIGHT are later checked against. Finished defines
 * collect in a shared list owned here until the driver takes them.
 */
#include "language/define_listener.h"

#include <fmt/format.h>

#include "language/define_messages.h"
#include "language/recode_builder.h"
#include "output/output_internal.h"
#include "vm/aggregate_kinds.h"
#include "vm/define.h"
#include "vm/expression_compiler.h"
#include "vm/ratio_kinds.h"
#include "vm/recode_kind.h"
#include "vm/rundef_internal.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

using namespace define_codes;

namespace {

// Booleans and strings fail this test, so a SUM or RATIO over a VAR_TYPE_BOOLEAN variable is
// reported as an error.
bool numeric(TVorVariable* variable) {
  return variable->type() == VAR_TYPE_INTEGER || variable->type() == VAR_TYPE_REAL;
}

// A is a proper ancestor of B.
bool properAncestor(TVorEntity* a, TVorEntity* b) { return b != nullptr && b->isMyAncestor(a, false); }

}  // namespace

// Both lists exist from construction on, so the builders and the destructor use them without a
// null test.
VortabSpcListenerDefine::VortabSpcListenerDefine(TVorDictionary* dictionary, TVorSpcParseInternal* parser)
    : VortabSpcListenerBase(dictionary, parser),
      defines(std::make_shared<std::vector<TVorDefine*>>()),
      auxiliaryTables(std::make_shared<std::vector<TVorOutputInternal*>>()) {}

VortabSpcListenerDefine::~VortabSpcListenerDefine() {
  // MEDIAN tables belong to their define, which frees them.
  for (auto* define : *defines) delete define;
  // The vectors are shared, so any other holder finds them empty afterwards instead of full of
  // freed pointers.
  defines->clear();
  // Only the pointers are dropped; deleting the tables too would free each one a second time after
  // its median define.
  auxiliaryTables->clear();
}

antlr4::Token* VortabSpcListenerDefine::noPosition() { return parser_->getCurrentToken(); }

antlr4::Token* VortabSpcListenerDefine::tokenOf(VortabSpcParser::VariableContext* variable) {
  return variable->getStart();
}

// Callers must test for null before they touch the variable's entity or type.
TVorVariable* VortabSpcListenerDefine::operand(VortabSpcParser::VariableContext* variable) {
  if (variable->SEVERAL() != nullptr) {
    parser_->reportError(kVariableNotFound, variable->SEVERAL()->getSymbol(), variable->SEVERAL()->getText());
    return nullptr;
  }
  // VARNAME is the dotted ENTITY.NAME form, IDENTIFIER the bare name; the parser knows defines
  // under both, see enterDefine_item.
  auto* name = variable->VARNAME() != nullptr ? variable->VARNAME() : variable->IDENTIFIER();
  return parser_->findVariable(name->getText(), true);
}

// The order matters: build, register the names, apply the options, complete, then put the define
// behind its auxiliaries. The per-command members are reset first so that a LIKE model of the
// previous DEFINE cannot leak into this one.
void VortabSpcListenerDefine::enterDefine_item(VortabSpcParser::Define_itemContext* ctx) {
  likeVariable_ = nullptr;
  labelsMarked_ = false;
  // Splits at the dot: HOUSE.ROOMS gives the entity HOUSE and the define name ROOMS.
  const auto [entityName, name] = vor::separate(ctx->VARNAME()->getText(), '.');
  TVorEntity* entity = dictionary_->findEntity(entityName);
  if (entity == nullptr) return;  // reported by the symbol pass
  const std::vector<VortabSpcParser::Define_optionsContext*> options = ctx->define_options();

  // Must be set before build, because the switch, ratio and fraction builders name their define
  // from it while it is still being built.
  currentName_ = name;
  std::unique_ptr<TVorDefine> made = build(ctx->define_type(), entity, ctx);
  // The builder has given up, so no name is registered and the options of this command are not
  // looked at.
  if (!made) return;
  TVorDefine* define = made.get();
  define->addEntity(entity);
  entity->setActive(true);
  define->setName(name);

  TDefineOptionState state;
  state.dictionary = dictionary_;
  state.parseContext = parser_;
  const std::string fullName = entity->name() + "." + name;
  // Registered before the options run, so that LIKE can find the define under its own name and
  // report the self reference, and GROUP can reject that name.
  parser_->addVariable(fullName, define);
  parser_->addVariable(name, define);

  // From here the list owns the define; the auxiliary defines go in front of it.
  const std::size_t at = defines->size();
  defines->push_back(made.release());
  applyDefineOptions(state, options, define, ctx);
  // Has to be handed over before completeDefine, since the option state is local to this call.
  likeVariable_ = state.likeVariable;
  completeDefine(define, ctx);
  // Moves the define from the front of its own group to the back. With at = 2 and the list a, b,
  // D, x, y the result is a, b, x, y, D. Without auxiliaries there is nothing to move.
  if (defines->size() > at + 1) std::rotate(defines->begin() + static_cast<std::ptrdiff_t>(at),
                                            defines->begin() + static_cast<std::ptrdiff_t>(at) + 1, defines->end());
  // Registers whatever alias the define carries after completion; for one given by the ALIAS
  // option this repeats what applyOption did.
  if (!define->alias().empty()) {
    parser_->addVariable(entity->name() + "." + define->alias(), define);
    parser_->addVariable(define->alias(), define);
  }
}

// Tests the alternatives of the grammar rule one after another and hands over to the first that is
// present. The caller gets sole ownership, or null when the builder failed or no alternative
// matched.
std::unique_ptr<TVorDefine> VortabSpcListenerDefine::build(Type* type, TVorEntity* entity, Item* item) {
  if (type->RECODE() != nullptr) {
    TVorRecodeBuilder builder(dictionary_, parser_);
    auto made = builder.buildRecode(type, entity);
    // Has to be copied out here, because the builder goes out of scope with this branch.
    recodeToken_ = builder.recodeToken;
    return made;
  }
  if (type->COUNT() != nullptr) return buildCount(type, entity);
  if (type->MAXIMUM() != nullptr || type->MINIMUM() != nullptr || type->SUM() != nullptr ||
      type->AVERAGE() != nullptr || type->MEDIAN() != nullptr) {
    return buildAggregate(type, entity);
  }
  if (type->NUMBER() != nullptr) return buildNumber(type, entity);
  if (type->sample_clause() != nullptr) return buildSample(type, entity);
  if (type->RATIO() != nullptr) return buildRatio(type, entity);
  if (type->FRACTION() != nullptr) return buildFraction(type, entity);
  if (type->INDICATOR() != nullptr) return buildIndicator(type, entity, item);
  if (type->expression() != nullptr) return buildExpression(type, entity, item);
  if (type->switch_clause() != nullptr) return buildSwitch(type, entity, item);
  return nullptr;
}

// The builder fills in the branches and the entities they use; the level can only be derived after
// that.
std::unique_ptr<TVorDefine> VortabSpcListenerDefine::buildSwitch(Type* type, TVorEntity* entity, Item* item) {
  auto define = std::make_unique<TVorDefineSwitch>(entity);
  define->setName(currentName_);
  TVorRecodeBuilder builder(dictionary_, parser_);
  if (!builder.buildSwitch(type->switch_clause(), define.get(), item)) return nullptr;
  // Without any entity the level stays null, and the FILTER and WEIGHT checks skip a define that
  // has none.
  define->sourceEntity = define->entities.empty() ? nullptr : vor::lowestEntity(define->entities);
  return define;
}

// Counts downwards: the define sits on the upper entity and the named one must lie below it.
// HOUSE.N as COUNT of PERSON passes if HOUSE is a proper ancestor of PERSON; naming HOUSE itself
// fails.
std::unique_ptr<TVorDefine> VortabSpcListenerDefine::buildCount(Type* type, TVorEntity* entity) {
  auto* identifier = type->IDENTIFIER();
  TVorEntity* counted = dictionary_->findEntity(identifier->getText());
  if (counted == nullptr) {
    parser_->reportError(kEntityNotFound, identifier->getSymbol(), identifier->getText());
    return nullptr;
  }
  if (!properAncestor(entity, counted)) {
    parser_->reportError(kNotAncestor, identifier->getSymbol(), entity->name(), counted->name());
    return nullptr;
  }
  entity->setActive(true);
  counted->setActive(true);
  auto define = std::make_unique<TVorDefineCountImpl>(entity);
  define->addEntity(counted);
  define->sourceEntity = counted;
  return define;
}

// The reverse direction of buildCount: the named entity must be a proper ancestor of the define's
// own, and sourceEntity is the define's own entity.
std::unique_ptr<TVorDefine> VortabSpcListenerDefine::buildNumber(Type* type, TVorEntity* entity) {
  auto* identifier = type->IDENTIFIER();
  TVorEntity* ancestor = dictionary_->findEntity(identifier->getText());
  if (ancestor == nullptr) {
    parser_->reportError(kEntityNotFound, identifier->getSymbol(), identifier->getText());
    return nullptr;
  }
  if (!properAncestor(ancestor, entity)) {
    parser_->reportError(kNotAncestor, identifier->getSymbol(), ancestor->name(), entity->name());
    return nullptr;
  }
  entity->setActive(true);
  ancestor->setActive(true);
  auto define = std::make_unique<TVorDefineNumber>(entity);
  define->sourceEntity = entity;
  define->countedEntity = ancestor;
  return define;
}

// Shared by SUM, AVERAGE, MEDIAN, MAXIMUM and MINIMUM, which have the same operand rules: a
// numeric variable from an entity strictly below the define's. Nothing is marked active until both
// checks have passed.
std::unique_ptr<TVorDefine> VortabSpcListenerDefine::buildAggregate(Type* type, TVorEntity* entity) {
  TVorVariable* variable = operand(type->variable());
  if (variable == nullptr) return nullptr;
  antlr4::Token* at = tokenOf(type->variable());
  TVorEntity* source = variable->entity();
  if (!properAncestor(entity, source)) {
    parser_->reportError(kNotAncestor, at, entity->name(), source->name());
    return nullptr;
  }
  if (!numeric(variable)) {
    parser_->reportError(kNonNumeric, at, variable->name());
    return nullptr;
  }
  variable->setActive(true);
  source->setActive(true);
  // Each branch fills its concrete class first and then moves it into the base pointer, because
  // source, output and kind are set through the derived type.
  std::unique_ptr<TVorDefine> define;
  if (type->SUM() != nullptr) {
    auto sum = std::make_unique<TVorDefineSumImpl>(entity);
    sum->source = variable;
    define = std::move(sum);
  } else if (type->AVERAGE() != nullptr) {
    auto average = std::make_unique<TVorDefineAverageImpl>(entity);
    average->source = variable;
    define = std::move(average);
  } else if (type->MEDIAN() != nullptr) {
    auto median = std::make_unique<TVorDefineMedianImpl>(entity);
    median->source = variable;
    median->output = makeMedianTable(variable->fullName());
    // Listed here for the driver as well, but the list does not own the table; the define does.
    auxiliaryTables->push_back(median->output);
    define = std::move(median);
  } else {
    auto minmax = std::make_unique<TVorDefineMinMaxImpl>(entity);
    minmax->source = variable;
    // The same class serves both extremes: 2 selects MAXIMUM and 3 MINIMUM.
    minmax->kind = type->MAXIMUM() != nullptr ? 2 : 3;
    define = std::move(minmax);
  }
  define->sourceEntity = source;
  // Records the operand as a dependency of the new define.
  define->addDependency(variable);
  return define;
}

// Builds the one-dimensional helper table over the median's source variable. The caller receives a
// raw pointer and must give it to the define that will free it.
TVorOutputInternal* VortabSpcListenerDefine::makeMedianTable(const std::string& name) {
  auto table = std::make_unique<TVorOutputInternal>(dictionary_);
  table->intermediate = true;
  table->setDimension(1);
  TVorVariableInternal* variable = parser_->findVariable(name, true);
  table->setEntity(variable->entity());
  variable->entity()->setActive(true);
  variable->setActive(true);
  table->addVariable(variable);
  // The running count keeps the names apart: the first table is 0_define__table_auxiliary, the
  // next 1_define__table_auxiliary.
  table->setName(fmt::format("{}_define__table_auxiliary", auxiliaryCount++));
  return table.release();
}

std::unique_ptr<TVorDefine> VortabSpcListenerDefine::buildSample(Type* type, TVorEntity* entity) {
  auto* clause = type->sample_clause();
  const std::int32_t n = parser_->integer32(clause->INTEGER());
  // An interval of zero or less is refused before the define exists, so setInterval receives 1 or
  // more.
  if (n <= 0) {
    parser_->reportError(kSampleLimit, clause->INTEGER()->getSymbol(), std::to_string(n));
    return nullptr;
  }
  auto define = std::make_unique<TVorDefineSample>(entity);
  define->sourceEntity = entity;
  define->random = clause->RANDOM() != nullptr;
  define->setInterval(n);
  return define;
}

// Needs a numeric variable from an entity strictly below the define's. The type is tested before
// the entity, and both errors point at the word RATIO rather than at the operand.
std::unique_ptr<TVorDefine> VortabSpcListenerDefine::buildRatio(Type* type, TVorEntity* entity) {
  auto* clause = type->ratio_clause();
  TVorVariable* variable = operand(clause->variable());
  if (variable == nullptr) return nullptr;
  antlr4::Token* at = type->RATIO()->getSymbol();
  if (!numeric(variable)) {
    parser_->reportError(kRatioNumeric, at, variable->name());
    return nullptr;
  }
  TVorEntity* source = variable->entity();
  if (!properAncestor(entity, source)) {
    parser_->reportError(kNotAncestor, at, entity->name(), source->name());
    return nullptr;
  }
  auto define = std::make_unique<TVorDefineRatioImpl>(entity);
  define->setName(currentName_);  // the range reader names the define in its messages
  define->sourceEntity = source;
  define->source = variable;
  variable->setActive(true);
  source->setActive(true);
  // A range with its ends reversed drops the whole define, unlike in the RANGE option, which keeps
  // the define.
  if (!readRangeList(clause->range_clause(), define->ranges, define.get())) return nullptr;
  return define;
}

// Both operands have to pass every check before the define is created; the entities of the two may
// differ as long as each lies strictly below the define's.
std::unique_ptr<TVorDefine> VortabSpcListenerDefine::buildFraction(Type* type, TVorEntity* entity) {
  auto* numeratorClause = type->fraction_numerator_clause();
  auto* denominatorClause = type->fraction_denominator_clause();
  TVorVariable* numerator = operand(numeratorClause->variable());
  if (numerator == nullptr) return nullptr;
  TVorVariable* denominator = operand(denominatorClause->variable());
  if (denominator == nullptr) return nullptr;
  TVorEntity* numeratorEntity = numerator->entity();
  TVorEntity* denominatorEntity = denominator->entity();
  if (!properAncestor(entity, numeratorEntity)) {
    parser_->reportError(kNotAncestor, tokenOf(numeratorClause->variable()), entity->name(), numeratorEntity->name());
    return nullptr;
  }
  if (!properAncestor(entity, denominatorEntity)) {
    parser_->reportError(kNotAncestor, tokenOf(denominatorClause->variable()), entity->name(),
                         denominatorEntity->name());
    return nullptr;
  }
  if (!numeric(numerator)) {
    parser_->reportError(kFractionNumeric, tokenOf(numeratorClause->variable()), numerator->name());
    return nullptr;
  }
  if (!numeric(denominator)) {
    parser_->reportError(kFractionNumeric, tokenOf(denominatorClause->variable()), denominator->name());
    return nullptr;
  }
  auto define = std::make_unique<TVorDefineFractionImpl>(entity);
  define->setName(currentName_);  // the range reader names the define in its messages
  // Takes the lower level when one entity is above the other: a numerator on PERSON and a
  // denominator on HOUSE above it give PERSON, and so does the swapped case. For equal entities
  // either choice is the same.
  define->sourceEntity = properAncestor(denominatorEntity, numeratorEntity) ? numeratorEntity : denominatorEntity;
  numerator->setActive(true);
  denominator->setActive(true);
  define->numeratorVariable = numerator;
  define->denominatorVariable = denominator;
  if (!readRangeList(numeratorClause->range_clause(), define->numeratorRanges, define.get())) return nullptr;
  if (!readRangeList(denominatorClause->range_clause(), define->denominatorRanges, define.get())) return nullptr;
  return define;
}

// Compiles the two conditions separately and, unlike the builders above, goes on after reporting
// an error, so several problems of one command can be reported together.
std::unique_ptr<TVorDefine> VortabSpcListenerDefine::buildIndicator(Type* type, TVorEntity* entity, Item* item) {
  auto define = std::make_unique<TVorDefineIndicatorImpl>(entity);
  TSpcVorExpressionCompiler numeratorCompiler(dictionary_, parser_);
  TSpcCode numerator = numeratorCompiler.compile(type->indicator_numerator_clause()->expression());
  TSpcVorExpressionCompiler denominatorCompiler(dictionary_, parser_);
  TSpcCode denominator = denominatorCompiler.compile(type->indicator_denominator_clause()->expression());
  antlr4::Token* start = item->getStart();
  if (numerator.type != VAR_TYPE_BOOLEAN || denominator.type != VAR_TYPE_BOOLEAN) {
    parser_->reportError(kIndicatorLogical, start);
  }
  define->numerator = numerator;
  define->denominator = denominator;
  // An operand without any entity (a constant) belongs to the define's own entity.
  TVorEntity* numeratorEntity = numerator.entity != nullptr ? numerator.entity : entity;
  TVorEntity* denominatorEntity = denominator.entity != nullptr ? denominator.entity : entity;
  // A constant is exempt from the ancestor test: it was given the define's own entity, which is
  // not a proper ancestor of itself and would fail.
  if (numerator.entity != nullptr && !properAncestor(entity, numeratorEntity)) {
    parser_->reportError(kIndicatorNum, start, entity->name(), numeratorEntity->name());
  }
  if (denominator.entity != nullptr && !properAncestor(entity, denominatorEntity)) {
    parser_->reportError(kIndicatorDenom, start, entity->name(), denominatorEntity->name());
  }
  // A constant side never wins over a deeper one: with a constant denominator on HOUSE and a
  // numerator on PERSON below it, the result is PERSON.
  define->sourceEntity = properAncestor(denominatorEntity, numeratorEntity) ? numeratorEntity : denominatorEntity;
  return define;
}

// The expression may live on another level than the define. The compiler also collects which
// variables are tested for missing and not applicable, and these are passed on to the define.
std::unique_ptr<TVorDefine> VortabSpcListenerDefine::buildExpression(Type* type, TVorEntity* entity, Item* item) {
  auto define = std::make_unique<TVorDefineExpression>(entity);
  TSpcVorExpressionCompiler compiler(dictionary_, parser_);
  define->expression = compiler.compile(type->expression());
  TVorEntity* level = define->expression.entity;
  // The lower of the two levels. An expression with no entity, such as a constant, runs on the
  // define's own entity.
  define->sourceEntity = level != nullptr ? vor::lowestEntity({entity, level}) : entity;
  // Warns only when the expression lies below the define's entity, for instance a HOUSE define
  // computed from PERSON variables; an expression on an ancestor passes silently.
  if (level != nullptr && !entity->isMyAncestor(level, true) && level->isMyAncestor(entity, false)) {
    parser_->reportWarning(kExpressionEntity, item->getStart(), level->name(), entity->name());
  }
  for (auto* e : define->expression.entities) define->addEntity(e);
  define->addDependencies(define->expression.variables);
  define->addMissingTestedVariables(compiler.missingTested());
  define->addNotappTestedVariables(compiler.notappTested());
  return define;
}
