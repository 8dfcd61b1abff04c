/*
 * Applies the options of a DEFINE command to the define already built for it, and reads the range
 * lists that RATIO and FRACTION share with the RANGE option. applyOption handles the options in
 * written order, either directly or through a helper, while TDefineOptionState remembers which
 * words were taken so that a repetition is discarded with a warning. Accepted values go straight
 * onto the define; LIKE alone is just noted in the state, for enterDefine_item to pass on before
 * completion. Errors are reported through the parser and the define itself stays in place.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/path_check.h"
#include "foundation/text.h"
#include "language/define_listener.h"
#include "language/define_messages.h"
#include "storage/dictionary_vbfx.h"
#include "vm/define.h"
#include "vm/define_writer.h"
#include "vm/expression_compiler.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

using namespace define_codes;
namespace fs = std::filesystem;

namespace {

// Stand for LOWEST and HIGHEST: minus and plus 2 to the power 63. Both are exact as doubles, which
// the largest 64-bit integer, one less than kHighest, is not.
constexpr double kLowest = -9223372036854775808.0;
constexpr double kHighest = 9223372036854775808.0;

std::string unquoted(antlr4::tree::TerminalNode* node) {
  // Every double quote goes, not only the enclosing ones.
  std::string text = node->getText();
  std::erase(text, '"');
  return text;
}

// The sign is handed to the literal reader together with the digits. Integers beyond 2 to the
// power 53 are rounded to the nearest double: 9007199254740993 becomes 9007199254740992.
double numberOf(VortabSpcParser::NumeroContext* number) {
  const bool negative = number->OP_SUB() != nullptr;
  if (number->INTEGER() != nullptr) {
    return static_cast<double>(vor::literalInteger(number->INTEGER()->getText(), negative));
  }
  return vor::literalReal(number->DOUBLE()->getText(), negative);
}

std::string fullNameOf(TVorDefine* define) { return define->entity()->name() + "." + define->name(); }

// Lets applySave compare with lower-case names only, so that DATA.VXDB is caught like data.vxdb.
// The character passes as unsigned because tolower is undefined for negative values.
std::string lowerExtension(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

bool VortabSpcListenerDefine::applyDefineOptions(TDefineOptionState& state,
                                                 const std::vector<VortabSpcParser::Define_optionsContext*>& options,
                                                 TVorDefine* define, Item* item) {
  // Written order counts: of two options with the same word, the first accepted one stays.
  for (auto* option : options) applyOption(state, option, define, item);
  return true;
}

// Finds the one alternative present in the option and applies it. With the repeated helper a word
// uses up its turn even if its content is then rejected. GROUP, LIKE and SIZE set their flag only
// on success: after SIZE 0 has been reported, a following SIZE 5 still takes effect without a
// repetition warning.
void VortabSpcListenerDefine::applyOption(TDefineOptionState& state, VortabSpcParser::Define_optionsContext* option,
                                          TVorDefine* define, Item* item) {
  const std::string& name = define->name();
  const std::string fullName = fullNameOf(define);
  // A repetition is discarded with the option's word, the define's name or full name, and position.
  const auto repeated = [&](bool& flag, antlr4::Token* at, const std::string& word, const std::string& who) {
    if (flag) {
      parser_->reportWarning(kRepeated, at, word, who);
      return true;
    }
    flag = true;
    return false;
  };

  if (auto* o = option->def_alias_option()) {
    if (repeated(state.alias, noPosition(), "ALIAS", fullName)) return;
    const std::string alias = o->IDENTIFIER()->getText();
    define->setAlias(alias);
    parser_->addVariable(alias, define);
    parser_->addVariable(define->entity()->name() + "." + alias, define);
  } else if (auto* o = option->decimals_clause()) {
    if (repeated(state.decimals, noPosition(), "DECIMALS", fullName)) return;
    // An empty result leaves the define's decimals unchanged.
    if (const auto digits = parser_->decimals(o->INTEGER())) define->decimals = *digits;
  } else if (auto* o = option->def_default_option()) {
    if (repeated(state.defaultValue, noPosition(), "DEFAULT", name)) return;
    // Writes directly into the define, whereas MISSING and NOTAPPL go through a local value
    // because they are stored by a setter.
    applyLiteral(define, o->DEFAULT(), o->numero(), o->RETRUE() != nullptr, o->REFALSE() != nullptr,
                 define->defaultValue, define->defaultKind);
  } else if (auto* o = option->def_documentation_option()) {
    if (repeated(state.documentation, o->STRING()->getSymbol(), "DOCUMENTATION", name)) return;
    define->setDocumentation(unquoted(o->STRING()));
  } else if (auto* o = option->filter_clause()) {
    if (repeated(state.filter, o->FILTER()->getSymbol(), "FILTER", name)) return;
    applyFilter(o, define, item);
  } else if (auto* o = option->def_group_option()) {
    if (state.group) {
      parser_->reportWarning(kRepeated, o->IDENTIFIER()->getSymbol(), "GROUP", name);
      return;
    }
    applyGroup(state, o, define);
  } else if (auto* o = option->def_like_option()) {
    if (state.like) {
      parser_->reportWarning(kRepeated, o->LIKE()->getSymbol(), "LIKE", name);
      return;
    }
    applyLike(state, o, define);
  } else if (auto* o = option->def_missing_option()) {
    if (repeated(state.missing, o->MISSING()->getSymbol(), "MISSING", name)) return;
    // Starts empty, so if no literal is read the setter receives an empty optional.
    std::optional<double> value;
    applyLiteral(define, o->MISSING(), o->numero(), o->RETRUE() != nullptr, o->REFALSE() != nullptr, value,
                 define->missingKind);
    define->setMissing(value);
  } else if (auto* o = option->def_notappl_option()) {
    if (repeated(state.notappl, o->NOTAPPL()->getSymbol(), o->NOTAPPL()->getText(), fullName)) return;
    std::optional<double> value;
    applyLiteral(define, o->NOTAPPL(), o->numero(), o->RETRUE() != nullptr, o->REFALSE() != nullptr, value,
                 define->notappKind);
    define->setNotapp(value);
  } else if (auto* o = option->def_range_option()) {
    if (repeated(state.range, o->RANGE()->getSymbol(), o->RANGE()->getText(), fullName)) return;
    // Works on a copy that already holds the define's ranges, so new ones are added behind them
    // and the overlap check sees them all. The result of readRangeList is not needed: ranges read
    // before a reversed one are still stored.
    TDefineRanges ranges = define->validRanges();
    readRangeList(o->range_clause(), ranges, define);
    define->setValidRanges(std::move(ranges));
  } else if (auto* o = option->def_save_option()) {
    applySave(state, o, define);
  } else if (auto* o = option->def_size_option()) {
    if (state.size) {
      parser_->reportWarning(kRepeated, o->INTEGER()->getSymbol(), "SIZE", fullName);
      return;
    }
    const std::int32_t size = parser_->integer32(o->INTEGER());
    if (size <= 0) {
      parser_->reportError(kSizeNotPositive, o->INTEGER()->getSymbol(), "SIZE", o->INTEGER()->getText());
      return;
    }
    state.size = true;
    define->setSize(size);
  } else if (auto* o = option->def_type_option()) {
    if (repeated(state.type, o->TYPE()->getSymbol(), "TYPE", fullName)) return;
    applyType(o, define);
  } else if (auto* o = option->def_valuelabels_option()) {
    if (repeated(state.valuelabels, o->VALUELABELS()->getSymbol(), o->VALUELABELS()->getText(), fullName)) return;
    readValueLabels(o, define);
  } else if (auto* o = option->def_varlabel_option()) {
    if (repeated(state.varlabel, o->STRING()->getSymbol(), "VARLABEL", fullName)) return;
    define->setLabel(unquoted(o->STRING()));
  } else if (auto* o = option->def_tally_weight_option()) {
    // TALLY is refused before applyWeight, so it does not use up the WEIGHT turn.
    if (o->TALLY() != nullptr) {
      parser_->reportError(kTally, o->TALLY()->getSymbol());
      return;
    }
    applyWeight(state, o, define, item);
  }
}

void VortabSpcListenerDefine::applyLiteral(TVorDefine* define, antlr4::tree::TerminalNode* keyword,
                                           VortabSpcParser::NumeroContext* number, bool isTrue, bool isFalse,
                                           std::optional<double>& value, std::int32_t& kind) {
  // Booleans are stored as numbers, TRUE as 1.0 and FALSE as 0.0; kind keeps the difference from a
  // written 1 or 0.
  if (isTrue || isFalse) {
    value = isTrue ? 1.0 : 0.0;
    kind = VAR_TYPE_BOOLEAN;
    return;
  }
  if (number == nullptr) return;
  if (number->INTEGER() != nullptr) {
    value = numberOf(number);
    kind = VAR_TYPE_INTEGER;
  } else if (define->kind == 1 || define->kind == 4) {
    // DEFAULT and MISSING are named by their word, NOTAPPL as written.
    const std::string word = keyword->getSymbol()->getType() == VortabSpcParser::NOTAPPL
                                 ? keyword->getText()
                                 : vor::toUpperAscii(keyword->getText());
    parser_->reportWarning(kTruncated, keyword->getSymbol(), word);
    // Defines of kind 1 and 4 take whole numbers only. The fraction is cut towards zero, not
    // rounded: 2.7 becomes 2 and -2.7 becomes -2, and the literal then counts as an integer.
    value = std::trunc(numberOf(number));
    kind = VAR_TYPE_INTEGER;
  } else {
    value = numberOf(number);
    kind = VAR_TYPE_REAL;
  }
}

// Compiles the condition and merges its entities, variables and tested variables into the define.
// Afterwards it checks that the filter is no deeper than the data it selects from.
void VortabSpcListenerDefine::applyFilter(VortabSpcParser::Filter_clauseContext* clause, TVorDefine* define,
                                          Item* item) {
  define->filterText = clause->expression()->getText();
  TSpcVorExpressionCompiler compiler(dictionary_, parser_);
  define->filter = compiler.compile(clause->expression());
  define->addNotappTestedVariables(compiler.notappTested());
  define->addMissingTestedVariables(compiler.missingTested());
  for (auto* e : define->filter.entities) define->addEntity(e);
  define->addDependencies(define->filter.variables);
  // The entity check below still runs after this report, so both errors can appear for one filter.
  if (define->filter.type != VAR_TYPE_BOOLEAN) parser_->reportError(kFilterType, clause->FILTER()->getSymbol());
  TVorEntity* level = define->filter.entity;
  // A filter without an entity, such as a constant, fits any level; defines of kind 14 are exempt.
  if (level == nullptr || define->kind == 14) return;
  const auto check = [&](TVorEntity* reference) {
    // The filter must be on the reference entity itself or on one above it. With data on PERSON, a
    // filter on HOUSE above it is accepted; with data on HOUSE, a filter on PERSON is an error. A
    // null reference passes.
    if (reference != nullptr && reference != level && !reference->isMyAncestor(level, false)) {
      parser_->reportError(kFilterEntity, item->getStart(), level->name(), reference->name());
    }
  };
  // A fraction reads two operands that may be on different levels, so the filter has to suit both
  // and not just sourceEntity.
  if (auto* fraction = dynamic_cast<TVorDefineFraction*>(define)) {
    check(fraction->numeratorVariable->entity());
    check(fraction->denominatorVariable->entity());
  } else {
    check(define->sourceEntity);
  }
}

// A group name must be new: it may not be an entity, a dictionary variable or a name known to the
// parser. The lookups run in that order so that the error tells which sort of name is in the way.
void VortabSpcListenerDefine::applyGroup(TDefineOptionState& state, VortabSpcParser::Def_group_optionContext* option,
                                         TVorDefine* define) {
  const std::string group = option->IDENTIFIER()->getText();
  antlr4::Token* at = option->IDENTIFIER()->getSymbol();
  if (dictionary_->findEntity(group) != nullptr) {
    parser_->reportError(kGroupEntity, at, group);
  } else if (dictionary_->findVariable(group) != nullptr) {
    parser_->reportError(kGroupVariable, at, group);
  } else if (parser_->findVariable(group, false) != nullptr) {
    parser_->reportError(kGroupDefine, at, group);
  } else {
    state.group = true;
    define->setGroup(group);
  }
}

// Only finds and notes the model. The lookup is made with false, so an unknown name is reported
// here with the LIKE error.
void VortabSpcListenerDefine::applyLike(TDefineOptionState& state, VortabSpcParser::Def_like_optionContext* option,
                                        TVorDefine* define) {
  auto* variable = option->variable();
  antlr4::Token* at = option->LIKE()->getSymbol();
  if (variable->SEVERAL() != nullptr) {
    parser_->reportError(kVariableNotFound, variable->SEVERAL()->getSymbol(), variable->SEVERAL()->getText());
    return;
  }
  const std::string name = (variable->VARNAME() != nullptr ? variable->VARNAME() : variable->IDENTIFIER())->getText();
  TVorVariable* model = parser_->findVariable(name, false);
  if (model == nullptr) {
    parser_->reportError(kLikeUnknown, at, name);
  } else if (model == define) {
    parser_->reportError(kLikeSelf, at);
  } else {
    state.like = true;
    state.likeVariable = model;
  }
}

// Gives the define a writer: into memory without a file name, or to a raw file with one. On a
// rejected path no writer is set, yet the SAVE counts as used and a second one is only warned
// about.
void VortabSpcListenerDefine::applySave(TDefineOptionState& state, VortabSpcParser::Def_save_optionContext* option,
                                        TVorDefine* define) {
  antlr4::Token* at = option->STRING() != nullptr ? option->STRING()->getSymbol() : option->SAVE()->getSymbol();
  // This error does not end the option; the path checks below still run and can report their own
  // errors.
  if (dynamic_cast<TVorDictionaryVbfx*>(dictionary_) == nullptr) parser_->reportError(kSaveUnable, at);
  if (state.save) {
    parser_->reportWarning(kRepeated, at, "SAVE", fullNameOf(define));
    return;
  }
  state.save = true;
  if (option->STRING() == nullptr) {
    define->writer = std::make_shared<TVorDefineWriterMem>(define);
    return;
  }
  std::string file = unquoted(option->STRING());
  // The program names a file to write: under an output root it must stay inside it, and no name
  // may overwrite the database itself.
  try {
    file = vor::checkProgramPath(file, vor::PathAccess::Write);
  } catch (const vor::exception&) {
    parser_->reportError(kForbidden, at);
    return;
  }
  fs::path resolved(file);
  // Relative names are resolved against the folder of the database file. The resolved path serves
  // the checks in this method, while the define and its writer get the name as checkProgramPath
  // returned it.
  if (!resolved.is_absolute()) resolved = fs::path(vor::dirnameOf(dictionary_->fileName())) / resolved;
  const std::string extension = lowerExtension(resolved);
  std::error_code ignored;
  // Compares the files themselves rather than their names, so another spelling of the database
  // path is recognised too. The error code keeps equivalent from throwing, for instance when the
  // target does not exist yet; a failed comparison counts as different.
  const bool isContainer = !dictionary_->fileName().empty() && fs::equivalent(resolved, dictionary_->fileName(), ignored);
  // Both database extensions are refused even for a file other than the open one, as is an empty
  // name.
  if (file.empty() || extension == ".vxdb" || extension == ".vbfx" || isContainer) {
    parser_->reportError(kForbidden, at);
    return;
  }
  // A file of earlier work is replaced only when the program says so.
  if (option->OVERWRITE() == nullptr && fs::exists(resolved, ignored)) {
    parser_->reportError(kSaveExists, at, file);
    return;
  }
  define->saveFile = file;
  define->setFileName(file);
  define->writer = std::make_shared<TVorDefineWriterRaw>(define, file);
}

// Sets the type first and then checks it against the define's kind, so a refused type is reported
// but remains on the define.
void VortabSpcListenerDefine::applyType(VortabSpcParser::Def_type_optionContext* option, TVorDefine* define) {
  eVarType type = VAR_TYPE_INTEGER;
  antlr4::tree::TerminalNode* word = option->TYPE_INTEGER();
  if (option->TYPE_REAL() != nullptr) {
    type = VAR_TYPE_REAL;
    word = option->TYPE_REAL();
  } else if (option->TYPE_BOOL() != nullptr) {
    type = VAR_TYPE_BOOLEAN;
    word = option->TYPE_BOOL();
  } else if (option->TYPE_STRING() != nullptr) {
    type = VAR_TYPE_STRING;
    word = option->TYPE_STRING();
  }
  define->setType(type);
  bool accepted = true;
  // Kinds 1 to 3 and 5 to 7 take either numeric type, kind 4 only INTEGER, 8 and 10 INTEGER or
  // boolean, and 11 to 13 only boolean. Other kinds accept anything. REAL on kind 4 is thus an
  // error.
  switch (define->kind) {
    case 1: case 2: case 3: case 5: case 6: case 7:
      accepted = type == VAR_TYPE_INTEGER || type == VAR_TYPE_REAL;
      break;
    case 4: accepted = type == VAR_TYPE_INTEGER; break;
    case 8: case 10: accepted = type == VAR_TYPE_INTEGER || type == VAR_TYPE_BOOLEAN; break;
    case 11: case 12: case 13: accepted = type == VAR_TYPE_BOOLEAN; break;
    default: break;
  }
  antlr4::Token* at = option->TYPE()->getSymbol();
  if (!accepted) parser_->reportError(kTypeForKind, at, word->getText());
  // INTEGER is allowed for these two kinds, but their results may lose a fraction, hence a warning
  // and not an error.
  if (type == VAR_TYPE_INTEGER && (define->kind == 6 || define->kind == 7)) {
    parser_->reportWarning(kMightTruncate, at, word->getText());
  }
}

// The weight is a variable or a number. A variable is checked before the kind and the repetition
// are looked at, so its errors appear even for a WEIGHT that is then discarded.
void VortabSpcListenerDefine::applyWeight(TDefineOptionState& state,
                                          VortabSpcParser::Def_tally_weight_optionContext* option, TVorDefine* define,
                                          Item* item) {
  antlr4::Token* at = option->WEIGHT()->getSymbol();
  auto* variable = option->variable();
  std::string name;
  if (variable != nullptr) {
    if (variable->SEVERAL() != nullptr) {
      parser_->reportError(kVariableNotFound, variable->SEVERAL()->getSymbol(), variable->SEVERAL()->getText());
      return;
    }
    name = (variable->VARNAME() != nullptr ? variable->VARNAME() : variable->IDENTIFIER())->getText();
    if (TVorVariable* found = parser_->findVariable(name, false)) {
      if (found->type() == VAR_TYPE_STRING) parser_->reportError(kWeightNonNumeric, noPosition(), name);
      TVorEntity* source = define->sourceEntity;
      // The weight must be on the source entity or above it, so that each source record has a
      // single weight: PERSON data may use a HOUSE weight from above, not the reverse. A define
      // without a source entity skips this.
      if (source != nullptr && found->entity() != source && !source->isMyAncestor(found->entity(), false)) {
        parser_->reportError(kWeightEntity, item->getStart(), name);
      }
    }
  }
  switch (define->kind) {
    // Only these kinds use a weight; for others the option is dropped with a warning and the flag
    // stays clear.
    case 1: case 5: case 6: case 7: case 11: case 12: case 13: break;
    default: parser_->reportWarning(kWeightNotApplicable, at, "WEIGHT", define->name()); return;
  }
  if (state.weight) {
    parser_->reportWarning(kRepeated, at, "WEIGHT", define->name());
    return;
  }
  state.weight = true;
  if (variable != nullptr) {
    // Looked up again, this time as required, and marked active only now, so a discarded WEIGHT
    // activates nothing.
    TVorVariable* weight = parser_->findVariable(name, true);
    weight->setActive(true);
    define->weight = weight;
  } else {
    define->weight = numberOf(option->numero());
  }
}

// Turns each clause into a pair of inclusive ends. Where LOWEST or HIGHEST replaces one end, the
// only number in the clause is numbers.at(0) and belongs to the other end.
bool VortabSpcListenerDefine::readRangeList(const std::vector<VortabSpcParser::Range_clauseContext*>& clauses,
                                            TDefineRanges& target, TVorDefine* define) {
  for (auto* clause : clauses) {
    const auto numbers = clause->numero();
    double low = kLowest;
    double high = kHighest;
    if (clause->LOWEST() != nullptr && clause->HIGHEST() != nullptr) {
      // both fixed
    } else if (clause->LOWEST() != nullptr) {
      high = numberOf(numbers.at(0));
    } else if (clause->HIGHEST() != nullptr) {
      low = numberOf(numbers.at(0));
    } else {
      low = numberOf(numbers.at(0));
      high = numberOf(numbers.at(1));
      // Equal ends are accepted and describe a single value: 5 to 5 passes, 7 to 5 stops the
      // reading, leaving out later clauses and the overlap check.
      if (low > high) {
        parser_->reportError(kMinAboveMax, clause->getStart(), define->name(), fmt::format("{:f}", low),
                             fmt::format("{:f}", high));
        return false;
      }
    }
    target.emplace_back(low, high);
  }
  // Covers the whole target, including ranges it held before this call.
  checkRangeOverlaps(target, define);
  return true;
}

// Warns about the first overlapping pair only and changes nothing. Positions in the message count
// from 1 in list order.
void VortabSpcListenerDefine::checkRangeOverlaps(const TDefineRanges& ranges, TVorDefine* define) {
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    for (std::size_t j = i + 1; j < ranges.size(); ++j) {
      // Ends are inclusive, so 1 to 5 and 5 to 9 overlap (5 >= 5 and 1 <= 9), while 1 to 5 and 6
      // to 9 do not (5 >= 6 fails).
      if (ranges[i].second >= ranges[j].first && ranges[i].first <= ranges[j].second) {
        parser_->reportWarning(kOverlap, noPosition(), define->name(), std::to_string(i + 1), std::to_string(j + 1));
        return;
      }
    }
  }
}

// Values are kept as text, with TRUE and FALSE written as 1 and 0. TRUE and a plain 1 in the same
// list therefore name the same value.
void VortabSpcListenerDefine::readValueLabels(VortabSpcParser::Def_valuelabels_optionContext* option,
                                              TVorDefine* define) {
  for (auto* clause : option->def_vl_clause()) {
    std::string value;
    if (clause->REFALSE() != nullptr) {
      value = "0";
    } else if (clause->RETRUE() != nullptr) {
      value = "1";
    } else if (clause->INTEGER() != nullptr) {
      value = clause->INTEGER()->getText();
    } else {
      value = unquoted(clause->STRING(0));
    }
    // The label is the last string of the clause. A string value comes before it as STRING(0),
    // making the label STRING(1); after a number or a boolean the label is the only string.
    const std::string label = unquoted(clause->STRING(clause->STRING().size() - 1));
    // A refused label is only warned about, and the remaining clauses are still read.
    if (!define->addValueLabel(value, label)) {
      parser_->reportWarning(kLabelClauseTwice, noPosition(), value, define->name());
    }
  }
}
