/*
 * Builds the definitions behind RECODE and SWITCH from their parse trees. For RECODE, buildRecode
 * resolves the source variable, readRecodeClause turns the clause into a flat list of items, and
 * checkRecodeOverlaps warns where numeric ranges meet. For SWITCH, buildSwitch compiles each
 * condition and value and gathers the entities they use. Errors go to the parser's reports, and
 * the return value says whether the definition is usable.
 */
#include "language/recode_builder.h"

#include <fmt/format.h>

#include <string>

#include "language/compile_stop.h"
#include "vm/define.h"
#include "vm/expression_compiler.h"
#include "vm/recode_kind.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/entity.h"

namespace {

// Running numbers of the error and warning tables.
constexpr int kVariableNotFound = 9;   // SE_0100
constexpr int kNotAncestor = 56;       // SE_0306
constexpr int kStringNumbers = 59;     // SE_0310
constexpr int kMinAboveMax = 60;       // SE_0311
constexpr int kNumericText = 61;       // SE_0312
constexpr int kCaseNotBoolean = 73;    // SE_0324
constexpr int kNoMissing = 82;         // SE_0334
constexpr int kNoNotapp = 83;          // SE_0335
constexpr int kSetsOverlap = 5;        // SW_0040
constexpr int kExpressionEntity = 25;  // SW_0600

// LOWEST and HIGHEST become finite bounds, so open ranges are stored and compared like closed
// ones.
constexpr double kLowest = -9223372036854775808.0;
constexpr double kHighest = 4611686018427387904.0;

// The sign is handed to the literal reader with the digits, not applied afterwards. Integers
// become doubles too, which hold them exactly up to 2^53.
double numberOf(VortabSpcParser::NumeroContext* number) {
  const bool negative = number->OP_SUB() != nullptr;
  if (number->INTEGER() != nullptr) {
    return static_cast<double>(vor::literalInteger(number->INTEGER()->getText(), negative));
  }
  return vor::literalReal(number->DOUBLE()->getText(), negative);
}

// The output of an item or of ELSE: a number, or a truth value 1 or 0.
void outputOf(antlr4::tree::TerminalNode* integer, antlr4::tree::TerminalNode* isTrue, std::int64_t& output,
              int& kind) {
  // Without an integer, anything but the true token gives 0.
  if (integer != nullptr) {
    output = vor::literalInteger(integer->getText(), false);
    kind = VAR_TYPE_INTEGER;
  } else {
    output = isTrue != nullptr ? 1 : 0;
    kind = VAR_TYPE_BOOLEAN;
  }
}

bool numeric(TVorVariable* variable) {
  return variable->type() == VAR_TYPE_INTEGER || variable->type() == VAR_TYPE_REAL;
}

}  // namespace

// Returns null once an error has been reported. The RECODE token is stored first because
// readElement and checkRecodeOverlaps place their messages at it.
std::unique_ptr<TVorDefineRecodeImpl> TVorRecodeBuilder::buildRecode(VortabSpcParser::Define_typeContext* type,
                                                                       TVorEntity* entity) {
  recodeToken = type->RECODE()->getSymbol();
  auto* variable = type->variable();
  if (variable->SEVERAL() != nullptr) {
    parser_->reportError(kVariableNotFound, variable->SEVERAL()->getSymbol(), variable->SEVERAL()->getText());
    return nullptr;
  }
  auto* name = variable->VARNAME() != nullptr ? variable->VARNAME() : variable->IDENTIFIER();
  TVorVariableInternal* source = parser_->findVariable(name->getText(), true);
  TVorEntity* level = source->entity();
  // The source must belong to the entity's own line of ancestors; on any other branch there is no
  // definition.
  if (!entity->isMyAncestor(level, true)) {
    parser_->reportError(kNotAncestor, variable->getStart(), level->name(), entity->name());
    return nullptr;
  }
  // Set only after the ancestor check, but kept even if the clause then turns out to be
  // unreadable.
  source->setActive(true);
  level->setActive(true);
  auto define = std::make_unique<TVorDefineRecodeImpl>(entity);
  define->sourceEntity = entity;
  define->source = source;
  if (!readRecodeClause(type->recode_clause(), define.get())) return nullptr;
  define->addDependency(source);
  return define;
}

bool TVorRecodeBuilder::readElement(VortabSpcParser::Recode_elementContext* element, TVorVariableInternal* source,
                                    TVorDefineRecodeImpl* define, std::int64_t output, int outputKind) {
  // A string source takes only quoted texts, any other source only numbers; a mix ends the whole
  // clause, not just this element.
  const bool text = source->type() == VAR_TYPE_STRING;
  TSpcRecodeItem item;
  item.output = output;
  item.outputKind = outputKind;
  if (auto* string = element->STRING()) {
    if (!text) {
      parser_->reportError(kNumericText, recodeToken, string->getText(), source->name());
      return false;
    }
    std::string value = string->getText();
    std::erase(value, '"');
    item.texts.push_back(std::move(value));
    define->items.push_back(std::move(item));
    return true;
  }
  if (text) {
    parser_->reportError(kStringNumbers, recodeToken, source->name());
    return false;
  }
  const auto numbers = element->numero();
  // With LOWEST or HIGHEST the single number is the other end: LOWEST with 10 gives the range from
  // kLowest to 10.
  if (element->LOWEST() != nullptr) {
    item.ranges.emplace_back(kLowest, numberOf(numbers.at(0)));
  } else if (element->HIGHEST() != nullptr) {
    item.ranges.emplace_back(numberOf(numbers.at(0)), kHighest);
  } else if (numbers.size() == 2) {
    const double low = numberOf(numbers[0]);
    const double high = numberOf(numbers[1]);
    // Equal bounds pass, so 5 to 5 is a valid range.
    if (low > high) {
      parser_->reportError(kMinAboveMax, recodeToken, fmt::format("{:f}", low), fmt::format("{:f}", high),
                           source->name());
      return false;
    }
    item.ranges.emplace_back(low, high);
  } else {
    // A single value is a range of no width: 7 is stored as 7 to 7, which lets the overlap check
    // treat all numbers alike.
    const double value = numberOf(numbers.at(0));
    item.ranges.emplace_back(value, value);
  }
  define->items.push_back(std::move(item));
  return true;
}

bool TVorRecodeBuilder::readRecodeClause(VortabSpcParser::Recode_clauseContext* clause,
                                         TVorDefineRecodeImpl* define) {
  auto* source = static_cast<TVorVariableInternal*>(define->source);
  bool missingRecoded = false;
  bool notappRecoded = false;
  vor::TCompileStopPoll stop(1024);
  for (auto* entry : clause->recode_item()) {
    stop.poll();
    auto* result = entry->recoded_output();
    auto* expression = entry->recode_expression();
    // Only a tree without syntax errors reaches the pass; a recovered one is skipped, not read.
    if (result == nullptr || expression == nullptr) continue;
    std::int64_t output = 0;
    int outputKind = 0;
    outputOf(result->INTEGER(), result->RETRUE(), output, outputKind);
    if (auto* special = expression->recode_mv_na()) {
      const bool isMissing = special->MISSING() != nullptr;
      // The variable's declared missing or notapp value is used as an ordinary range of one value,
      // so it takes part in the overlap check too.
      const std::optional<double>& value = isMissing ? source->missing() : source->notapp();
      if (!value.has_value()) {
        // Only this item is lost.
        parser_->reportError(isMissing ? kNoMissing : kNoNotapp, parser_->getCurrentToken(), source->name());
        continue;
      }
      TSpcRecodeItem item;
      item.ranges.emplace_back(*value, *value);
      item.missing = isMissing;
      item.notapp = !isMissing;
      item.output = output;
      item.outputKind = outputKind;
      define->items.push_back(std::move(item));
      (isMissing ? define->listsMissing : define->listsNotapp) = *value;
      (isMissing ? missingRecoded : notappRecoded) = true;
      continue;
    }
    // Each element becomes an item of its own with the entry's output: an entry listing 1 and 3 to
    // 5 adds two items.
    for (auto* element : expression->recode_element()) {
      if (!readElement(element, source, define, output, outputKind)) return false;
    }
  }
  // Recoding both special values turns off the skipping of invalid inputs altogether; recoding
  // just one registers the source as tested for that one. With neither, the define keeps its
  // defaults.
  if (missingRecoded && notappRecoded) {
    define->skipInvalidInputs = false;
  } else if (missingRecoded) {
    define->addMissingTestedVariables({source->name()});
  } else if (notappRecoded) {
    define->addNotappTestedVariables({source->name()});
  }
  // ELSE is appended last and has no ranges or texts, only the flag that marks it.
  if (auto* otherwise = clause->recode_else()) {
    TSpcRecodeItem item;
    item.isElse = true;
    outputOf(otherwise->INTEGER(), otherwise->RETRUE(), item.output, item.outputKind);
    define->items.push_back(std::move(item));
  }
  // An overlap is reported, yet the define is kept: overlapping values follow the evaluation order.
  if (numeric(source)) checkRecodeOverlaps(define);
  return true;
}

// Stops at the first overlapping pair, so a clause gets at most one such warning. readRecodeClause
// does not use the result.
bool TVorRecodeBuilder::checkRecodeOverlaps(TVorDefineRecodeImpl* define) {
  const auto& items = define->items;
  const auto overlap = [](const TSpcRecodeItem& a, const TSpcRecodeItem& b) {
    for (const auto& [lowA, highA] : a.ranges) {
      for (const auto& [lowB, highB] : b.ranges) {
        // Both ends belong to a range: 1 to 5 and 5 to 9 overlap, since 1 <= 9 and 5 <= 5, while 1
        // to 4 and 5 to 9 do not, since 5 <= 4 fails.
        if (lowA <= highB && lowB <= highA) return true;
      }
    }
    return false;
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Each item is compared with all that follow it: a long RECODE spends its time here.
    vor::stopCompilingIfAsked();
    if (items[i].isElse) continue;
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (items[j].isElse || !overlap(items[i], items[j])) continue;
      // The numbers count stored items from 1, not the entries as written: an entry with two
      // elements takes up two numbers.
      parser_->reportWarning(kSetsOverlap, recodeToken, std::to_string(i + 1), std::to_string(j + 1));
      return false;
    }
  }
  return true;
}

void TVorRecodeBuilder::checkEntity(TVorEntity* level, TVorEntity* entity, VortabSpcParser::Define_itemContext* item) {
  // An expression without an entity of its own counts as being on the define's level.
  if (level == nullptr) level = entity;
  if (!entity->isMyAncestor(level, true)) {
    parser_->reportWarning(kExpressionEntity, item->getStart(), level->name(), entity->name());
  }
}

// An error does not end the loop, so every condition that is not boolean is reported in one pass;
// the define is filled even when the answer is false.
bool TVorRecodeBuilder::buildSwitch(VortabSpcParser::Switch_clauseContext* clause, TVorDefineSwitch* define,
                                    VortabSpcParser::Define_itemContext* item) {
  bool answer = true;
  TVorEntity* entity = define->entity();
  // A set, so an entity used by several cases is added to the define once. It is ordered by
  // address, not by appearance in the script.
  std::set<TVorEntity*> entities;
  for (auto* entry : clause->switch_item()) {
    TSpcCaseCode c;
    // Each expression gets a fresh compiler, so the tested flags read below belong to this
    // condition alone.
    TSpcVorExpressionCompiler conditionCompiler(dictionary_, parser_);
    c.condition = conditionCompiler.compile(entry->switch_incase()->expression());
    c.notappTested = conditionCompiler.notappTested();
    c.missingTested = conditionCompiler.missingTested();
    entities.insert(c.condition.entities.begin(), c.condition.entities.end());
    if (c.condition.type != VAR_TYPE_BOOLEAN) {
      parser_->reportError(kCaseNotBoolean, entry->getStart(), define->name());
      answer = false;
    }
    checkEntity(c.condition.entity, entity, item);
    TSpcVorExpressionCompiler valueCompiler(dictionary_, parser_);
    c.value = valueCompiler.compile(entry->switch_assign()->expression());
    checkEntity(c.value.entity, entity, item);
    entities.insert(c.value.entities.begin(), c.value.entities.end());
    define->cases.push_back(std::move(c));
  }
  if (auto* otherwise = clause->switch_else()) {
    // The ELSE case compiles no condition and leaves that member at its default; it must stay
    // behind the other cases.
    TSpcCaseCode c;
    TSpcVorExpressionCompiler valueCompiler(dictionary_, parser_);
    c.value = valueCompiler.compile(otherwise->expression());
    checkEntity(c.value.entity, entity, item);
    entities.insert(c.value.entities.begin(), c.value.entities.end());
    define->cases.push_back(std::move(c));
  }
  for (auto* e : entities) define->addEntity(e);
  return answer;
}
