/*
 * Finishes a define once its clauses have been read. It first settles the weight, filter, copied
 * attributes and type, then checks the result, and last adds the auxiliary defines that the define
 * expands into. The order matters, because the checks depend on the final type and the expansion
 * works on attributes that the checks may have corrected. Problems go to the parser as reports: an
 * unsuitable attribute is mostly dropped or replaced with a warning, while a contradiction is
 * reported as an error and left in place.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "language/define_listener.h"
#include "language/define_messages.h"
#include "output/output_internal.h"
#include "vm/define.h"
#include "vm/rundef_internal.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/config.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"

using namespace define_codes;

namespace {

// The entity against which the RUNDEF filter is checked; none for FRACTION and SWITCH.
TVorEntity* referenceEntity(TVorDefine* define) {
  switch (define->kind) {
    case 8: {
      // A recode is measured by the variable it recodes. Without a source there is no reference,
      // and the RUNDEF filter is then skipped without a report.
      auto* recode = dynamic_cast<TVorDefineRecode*>(define);
      return recode != nullptr && recode->source != nullptr ? recode->source->entity() : nullptr;
    }
    case 4:
    case 10: return define->entity();
    case 12:
    case 14: return nullptr;
    default: return define->sourceEntity;
  }
}

// Finds the first TYPE clause of the item, or null when none was written. checkDefine uses it to
// place a type mismatch on the clause itself.
VortabSpcParser::Def_type_optionContext* typeOption(VortabSpcParser::Define_itemContext* item) {
  for (auto* option : item->define_options())
    if (auto* type = option->def_type_option()) return type;
  return nullptr;
}

// A type as the TYPE clause writes it.
std::string typeWord(int type) {
  switch (type) {
    case VAR_TYPE_INTEGER: return "INTEGER";
    case VAR_TYPE_REAL: return "REAL";
    case VAR_TYPE_STRING: return "STRING";
    case VAR_TYPE_BOOLEAN: return "BOOL";
    default: return "NONE";
  }
}

// A numeric prefix is enough: "12abc" passes, "abc" does not, and "1e999" fails because it
// overflows. errno is cleared first since strtod sets it on a range error but never resets it.
bool startsWithNumber(const std::string& text) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end != text.c_str() && errno != ERANGE;
}

}  // namespace

// Returns true even when errors were reported, so the result does not tell whether the define is
// valid.
bool VortabSpcListenerDefine::completeDefine(TVorDefine* define, Item* item) {
  // 1. Weighting by default.
  const auto configuration = vor::config();
  const bool autoWeight = (runDef && runDef->autoWeight) || (configuration && configuration->autoweight());
  // Either the RUNDEF or the configuration can switch automatic weighting on. The RUNDEF's
  // noWeight overrides both, and a weight given in the define itself is kept.
  if (autoWeight && !(runDef && runDef->noWeight) && !define->weight.has_value() && define->sourceEntity != nullptr) {
    if (TVorVariableInternal* weight = TVorOutputInternal::findWeightVariable(define->sourceEntity)) {
      weight->setActive(true);
      weight->entity()->setActive(true);
      // Stored as the base pointer because checkDefine later looks for the TVorVariable*
      // alternative to add the weight's entity.
      define->weight = static_cast<TVorVariable*>(weight);
    }
  }
  // 2. The RUNDEF filter.
  if (runDef && runDef->filterExpression.has_value() && !runDef->filterExpression->empty()) {
    const TSpcCode& rundefFilter = runDef->universeCode;
    if (!define->filterText.empty()) {
      // The code is postfix: the define's own condition comes first, the RUNDEF's second, and AND
      // then joins the two results. Emitting AND earlier would leave it without its second
      // operand.
      define->filter.append(rundefFilter.code);
      define->filter.emit(AND);
    } else if (TVorEntity* reference = referenceEntity(define); reference != nullptr && rundefFilter.entity != nullptr) {
      TVorEntity* level = rundefFilter.entity;
      // The RUNDEF filter can be taken over when its entity is the reference itself or one of its
      // ancestors. Otherwise the error names both entities and the define stays without a filter.
      if (reference == level || reference->isMyAncestor(level, false)) {
        define->filterText = *runDef->filterExpression;
        define->filter = rundefFilter;
      } else {
        parser_->reportError(kRundefFilter, item->getStart(), level->name(), reference->name());
      }
    }
  }
  // 3. LIKE, 4. the type.
  if (likeVariable_ != nullptr) define->copyAttributesFrom(likeVariable_);
  // Runs after LIKE, so a type taken over from the liked variable is not worked out again.
  if (define->type() == VAR_TYPE_NONE) define->finishType();
  // 5. Boolean ranges.
  if (define->type() == VAR_TYPE_BOOLEAN) {
    if (!define->validRanges().empty()) {
      parser_->reportWarning(kBoolRange, noPosition(), "RANGE", define->name());
    }
    // Set whether or not a range was written, so a boolean always accepts exactly the closed range
    // 0 to 1.
    define->setValidRanges({{0.0, 1.0}});
  }
  // 6. The checks.
  checkDefine(define, item);
  // 7. The auxiliary defines, in front of their define.
  auto* symbols = parser_->symbolTable();
  // Appends the constant to the parser's symbol table and returns its index: with five symbols
  // present, the new one gets index 5. The index stays valid as long as symbols are only appended.
  const TVorConstantAdder addConstant = [symbols](const TSymbolData& constant) {
    symbols->push_back(constant);
    return static_cast<std::int64_t>(symbols->size()) - 1;
  };
  // Each auxiliary define enters the list before its user and is registered under its full name,
  // entity and variable joined by a dot.
  for (TVorDefine* auxiliary : define->expand(addConstant)) {
    defines->push_back(auxiliary);
    parser_->addVariable(auxiliary->entity()->name() + "." + auxiliary->name(), auxiliary);
    if (parser_->findVariable(auxiliary->name(), false) != nullptr) parser_->addVariable(auxiliary->name(), auxiliary);
  }
  return true;
}

// Checks the define and repairs it as it goes, so later steps see the corrected attributes. The
// result is true whatever is found; callers learn of problems from the parser's reports.
bool VortabSpcListenerDefine::checkDefine(TVorDefine* define, Item* item) {
  const std::string& name = define->name();
  const std::string fullName = define->entity()->name() + "." + name;
  const eVarType type = define->type();
  // 1, 2. Size and decimals of the wrong type.
  if (define->size() != -1 && type != VAR_TYPE_STRING) {
    parser_->reportWarning(kSizeNotString, noPosition(), name);
    define->setSize(-1);
  }
  // Zero decimals pass without a warning on any type, as they ask for nothing a whole number
  // lacks.
  if (define->decimals > 0 && type != VAR_TYPE_REAL) {
    parser_->reportWarning(kDecimalsNotReal, noPosition(), name);
    define->decimals = -1;
  }
  // 3. Strings.
  if (type == VAR_TYPE_STRING) {
    // DEFAULT, MISSING, NOTAPP and RANGE are held as numbers, so a text variable loses each of
    // them with a warning that names the clause.
    if (define->defaultValue.has_value()) {
      parser_->reportWarning(kNotForString, noPosition(), "DEFAULT", name);
      define->defaultValue.reset();
    }
    if (define->missing().has_value()) {
      parser_->reportWarning(kNotForString, noPosition(), "MISSING", name);
      define->setMissing(std::nullopt);
    }
    if (define->notapp().has_value()) {
      parser_->reportWarning(kNotForString, noPosition(), "NOTAPP", name);
      define->setNotapp(std::nullopt);
    }
    if (!define->validRanges().empty()) {
      parser_->reportWarning(kNotForString, noPosition(), "RANGE", name);
      define->setValidRanges({});
    }
    if (define->size() == -1) {
      parser_->reportWarning(kNoSize, noPosition(), name, "64");
      define->setSize(64);
    } else if (define->size() > 512) {
      // An oversized string falls back to the default of 64, not to the limit: 512 is kept, 513
      // becomes 64.
      parser_->reportWarning(kSizeTooLarge, noPosition(), std::to_string(define->size()), name, "512", "64");
      define->setSize(64);
    }
  }
  // 4. Literal kinds.
  if (define->defaultValue.has_value() && checkLiteralType(define, define->defaultValue, "DEFAULT", define->defaultKind)) {
    define->defaultValue.reset();
  }
  if (define->missing().has_value() && checkLiteralType(define, define->missing(), "MISSING", define->missingKind)) {
    define->setMissing(std::nullopt);
  }
  if (define->notapp().has_value() && checkLiteralType(define, define->notapp(), "NOTAPP", define->notappKind)) {
    define->setNotapp(std::nullopt);
  }
  // 5. Integer scope.
  if (type == VAR_TYPE_INTEGER) {
    std::vector<double> values;
    for (const auto& v : {define->defaultValue, define->missing(), define->notapp()}) {
      if (v.has_value()) values.push_back(*v);
    }
    // The smallest and largest value stand for all three. The empty test must come first, because
    // min_element on an empty list returns the end iterator, which must not be dereferenced.
    if (!values.empty() && (*std::min_element(values.begin(), values.end()) < -9223372036854775808.0 ||
                            *std::max_element(values.begin(), values.end()) > 9223372036854775808.0)) {
      parser_->reportError(kIntegerScope, noPosition(), name);
    }
  }
  // 6. Value labels.
  if (type != VAR_TYPE_REAL) {
    checkValueLabels(define);
  } else if (!define->valueLabels().empty()) {
    parser_->reportWarning(kRealLabels, noPosition(), name);
    define->setValueLabels({});
  }
  // 7. Recode outputs.
  if (auto* recode = dynamic_cast<TVorDefineRecode*>(define); recode != nullptr && define->kind == 8) {
    // Zero means no demand: string and real defines accept any kind of recode output here.
    const int wanted = type == VAR_TYPE_INTEGER ? VAR_TYPE_INTEGER : type == VAR_TYPE_BOOLEAN ? VAR_TYPE_BOOLEAN : 0;
    if (wanted != 0) {
      for (const auto& entry : recode->items) {
        if (entry.outputKind != wanted) {
          parser_->reportError(kRecodeType, recodeToken_ != nullptr ? recodeToken_ : noPosition(), name);
          // One report per define is enough, however many items have the wrong kind.
          break;
        }
      }
    }
  }
  // 8. Integer ranges.
  if (type == VAR_TYPE_INTEGER) checkIntegerRanges(define);
  // 9. The expression against the TYPE given: a number or truth value may be stored as any of
  // those kinds (an integer of a real with a warning), a text only as a text.
  if (auto* expression = dynamic_cast<TVorDefineExpression*>(define)) {
    const int computed = expression->expression.type;
    // True when exactly one side is text. A real expression under TYPE STRING is an error, whereas
    // a boolean expression under TYPE REAL passes. An expression whose type is unknown is not
    // compared.
    if (computed != VAR_TYPE_NONE && (computed == VAR_TYPE_STRING) != (type == VAR_TYPE_STRING)) {
      VortabSpcParser::Def_type_optionContext* given = typeOption(item);
      // Points at the TYPE clause when there is one; otherwise the type was settled without it and
      // the whole item is blamed.
      parser_->reportError(kTypeMismatch, given != nullptr ? given->getStart() : item->getStart(),
                           given != nullptr ? given->getStop()->getText() : typeWord(type), fullName,
                           typeWord(computed));
    } else if (type == VAR_TYPE_INTEGER && computed == VAR_TYPE_REAL) {
      parser_->reportWarning(kMightTruncate, item->getStart());
    }
  }
  // 10. Numeric defaults.
  if (type == VAR_TYPE_INTEGER || type == VAR_TYPE_REAL) {
    // Fills only what is still empty, so a written value, even 0, stays. This includes values
    // dropped by the literal check above, which end up as -1 and -2.
    if (!define->missing().has_value()) define->setMissing(-1.0);
    if (!define->notapp().has_value()) define->setNotapp(-2.0);
  }
  // 11. SWITCH value types.
  if (auto* sw = dynamic_cast<TVorDefineSwitch*>(define)) {
    int found = VAR_TYPE_NONE;
    for (const auto& c : sw->cases) {
      // The first case sets the expected type and each later case that differs is reported:
      // integer, string, string gives two errors.
      if (found == VAR_TYPE_NONE) {
        found = c.value.type;
      } else if (c.value.type != found) {
        parser_->reportError(kSwitchTypes, noPosition(), fullName);
      }
    }
    if (define->type() != VAR_TYPE_NONE && define->type() != found) {
      parser_->reportError(kSwitchDefineType, noPosition(), fullName);
    } else if (define->type() == VAR_TYPE_NONE) {
      define->setType(static_cast<eVarType>(found));
    }
  }
  // 12, 13. The weight's entity and the branches.
  if (define->weight.has_value()) {
    // The weight's entity has to join the list before the branch test below, otherwise a weight
    // from an unrelated branch would go unnoticed.
    if (auto* const* weight = std::get_if<TVorVariable*>(&*define->weight)) define->addEntity((*weight)->entity());
  }
  const auto [first, second] = vor::findUnrelatedEntities(define->entities);
  if (first != nullptr && second != nullptr) {
    parser_->reportError(kBranches, item->getStart(), first->name(), second->name());
  }
  return true;
}

bool VortabSpcListenerDefine::checkLiteralType(TVorDefine* define, const std::optional<double>&, const char* word,
                                               std::int32_t kind) {
  const eVarType type = define->type();
  // Judged by the literal's kind, not its value: a real literal is refused for an integer define
  // even when it is whole. Integer literals fit every type.
  const bool wrong = (kind == VAR_TYPE_REAL && (type == VAR_TYPE_INTEGER || type == VAR_TYPE_BOOLEAN)) ||
                     (kind == VAR_TYPE_BOOLEAN && (type == VAR_TYPE_INTEGER || type == VAR_TYPE_REAL));
  if (wrong) parser_->reportWarning(kLiteralType, noPosition(), word, define->name());
  return wrong;
}

void VortabSpcListenerDefine::checkIntegerRanges(TVorDefine* define) {
  const auto& ranges = define->validRanges();
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    // Only the low bound is tested.
    if (std::trunc(ranges[i].first) != ranges[i].first) {
      // The number in the message counts from 1: if the low bounds are 1 and 2.5, range 2 is
      // reported. The check stops at the first such range.
      parser_->reportError(kRangeType, noPosition(), fmt::format("{:f}", ranges[i].first),
                           fmt::format("{:f}", ranges[i].second), std::to_string(i + 1), define->name());
      return;
    }
  }
}

// Unwanted labels are first overwritten with labelMarker_ and removed together at the end, so the
// indexes stay stable while the list is scanned.
void VortabSpcListenerDefine::checkValueLabels(TVorDefine* define) {
  auto& labels = define->valueLabels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i]->value == labelMarker_) continue;
    for (std::size_t j = 0; j < i; ++j) {
      // The first label of a value wins: for 1, 2, 1 the third is dropped. Values are compared as
      // text, so "1" and "01" count as different.
      if (labels[j]->value == labels[i]->value) {
        parser_->reportWarning(kLabelDuplicate, noPosition(), labels[i]->value, define->name());
        labels[i]->value = labelMarker_;
        labelsMarked_ = true;
        break;
      }
    }
  }
  const eVarType type = define->type();
  if (type == VAR_TYPE_INTEGER || type == VAR_TYPE_BOOLEAN) {
    for (auto* label : labels) {
      if (label->value == labelMarker_ || startsWithNumber(label->value)) continue;
      parser_->reportWarning(kLabelNotNumeric, noPosition(), label->value, define->name());
      label->value = labelMarker_;
      labelsMarked_ = true;
    }
  }
  // The flag is a member, so markers set before this call also lead to a rebuild.
  if (labelsMarked_) {
    // Rebuilding the list keeps the order and the value index in step.
    std::vector<std::pair<std::string, std::string>> ordered;
    // The texts are copied out first, because labels refers to the define's own list, which is
    // emptied before the kept labels are added again.
    for (auto* label : labels) {
      if (label->value != labelMarker_) ordered.emplace_back(label->value, label->label);
    }
    define->setValueLabels({});
    for (const auto& [value, text] : ordered) define->addValueLabel(value, text);
  }
}
