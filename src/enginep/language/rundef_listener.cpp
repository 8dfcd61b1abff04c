/*
 * Turns the items of a RUNDEF clause, in source order, into fields of one shared run definition.
 * Text clauses, decimals, the filter and the weight keep what was given first and answer a repeat
 * with a warning, whereas a later selection or SDC option replaces the earlier one. Filter and
 * selection expressions are compiled during the walk, so their code is stored beside the texts
 * when the clause has been passed. Problems are reported through the parse context under the
 * numbers below.
 */
#include "language/rundef_listener.h"

#include <optional>
#include <string>

#include "foundation/path_check.h"
#include "vm/expression_compiler.h"
#include "vm/rundef_internal.h"
#include "vm/selection_compiler.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/config.h"
#include "vorengine/exception.h"
#include "vorengine/selection.h"
#include "vorengine/utils.h"

namespace {
constexpr int kFilterType = 2;       // SE_0011
constexpr int kFileNotFound = 8;     // SE_0025
constexpr int kAreabreak = 21;       // SE_0112
constexpr int kSelectionType = 88;   // SE_0411
constexpr int kWeightConflict = 26;  // SW_0710
constexpr int kWeightTwice = 27;     // SW_0720
constexpr int kTitleTwice = 28;      // SW_0730
constexpr int kLabelTwice = 29;      // SW_0740
constexpr int kFilterTwice = 30;     // SW_0750
constexpr int kDecimalsTwice = 31;   // SW_0760
constexpr int kTableStyleTwice = 32; // SW_0770
constexpr int kGraphStyleTwice = 33; // SW_0780
constexpr int kMapStyleTwice = 34;   // SW_0790

// A missing terminal gives an empty string, so callers may pass what the grammar left out.
std::string unquoted(antlr4::tree::TerminalNode* node) {
  std::string text = node != nullptr ? node->getText() : std::string();
  vor::remove(text, '"');
  return text;
}
}  // namespace

// The run definition exists before the walk starts, so a program without a RUNDEF clause leaves a
// default one and not a null pointer.
VortabSpcListenerRundef::VortabSpcListenerRundef(TVorDictionary* dictionary, TVorSpcParseInternal* parser)
    : VortabSpcListenerBase(dictionary, parser), runDef(std::make_shared<TVorRunDefInternal>()) {}

void VortabSpcListenerRundef::enterRundef_clause(VortabSpcParser::Rundef_clauseContext* ctx) {
  auto* rundef = ctx->rundef();
  if (rundef == nullptr) return;
  if (rundef->IDENTIFIER() != nullptr) runDef->name = rundef->IDENTIFIER()->getText();

  // A text clause keeps its first non-empty value; a repeat is reported and discarded.
  const auto text = [this](std::optional<std::string>& field, antlr4::tree::TerminalNode* value, int warning,
                           antlr4::Token* at) {
    // An empty text counts as not given: an empty title followed by "A" stores A without a
    // warning, while "A" followed by "B" warns and keeps A.
    if (field.has_value() && !field->empty()) {
      parser_->reportWarning(warning, at);
      return;
    }
    field = unquoted(value);
  };

  for (auto* item : ctx->rundef_item()) {
    antlr4::Token* at = item->getStart();
    if (auto* c = item->title_clause()) {
      text(runDef->title, c->STRING(), kTitleTwice, at);
    } else if (auto* c = item->filter_clause()) {
      filter(c);
    } else if (auto* c = item->rundef_filterLabel()) {
      text(runDef->filterLabel, c->STRING(), kLabelTwice, at);
    } else if (auto* c = item->rundef_weight_clause()) {
      weight(c);
    } else if (auto* c = item->decimals_clause()) {
      if (runDef->decimalsGiven) {
        parser_->reportWarning(kDecimalsTwice, at);
      } else {
        if (const auto digits = parser_->decimals(c->INTEGER())) runDef->decimals = *digits;
        // Set even when the number was rejected, so a second DECIMALS is a repeat either way and
        // the default value stays.
        runDef->decimalsGiven = true;
      }
    } else if (item->areabreak_clause() != nullptr) {
      // The grammar accepts AREABREAK as a run item, so it has to be refused here.
      parser_->reportError(kAreabreak, at);
    } else if (auto* c = item->rundef_selection()) {
      selection(c);
    } else if (auto* c = item->graphstyle_clause()) {
      text(runDef->graphStyle, c->STRING(), kGraphStyleTwice, at);
    } else if (auto* c = item->mapstyle_clause()) {
      text(runDef->mapStyle, c->STRING(), kMapStyleTwice, at);
    } else if (auto* c = item->tablestyle_clause()) {
      text(runDef->tableStyle, c->STRING(), kTableStyleTwice, at);
    } else if (auto* c = item->rundef_sdc_option()) {
      if (c->STRING() != nullptr) {
        runDef->sdcMethod = unquoted(c->STRING());
      } else {
        // Without a method in the text the configured one applies; when no configuration is
        // loaded, a default-constructed one supplies it.
        const auto cfg = vor::config();
        runDef->sdcMethod = cfg ? cfg->sdc_method() : TVorConfigImpl().sdc_method();
      }
    }
  }
}

void VortabSpcListenerRundef::filter(VortabSpcParser::Filter_clauseContext* clause) {
  antlr4::Token* at = clause->getStart();
  if (runDef->filterExpression.has_value()) {
    parser_->reportWarning(kFilterTwice, at);
    return;
  }
  auto* expression = clause->expression();
  // Storing the text first marks the filter as given, even if compiling then reports an error.
  // getText joins the tokens of the rule and drops those off the parser's channel, so this is not
  // the source verbatim.
  runDef->filterExpression = expression->getText();
  TSpcVorExpressionCompiler compiler(dictionary_, parser_);
  runDef->universeCode = compiler.compile(expression);
  // A filter that is not boolean is reported, but its code and type are stored all the same.
  if (runDef->universeCode.type != VAR_TYPE_BOOLEAN) parser_->reportError(kFilterType, at, *runDef->filterExpression);
  runDef->filterType = static_cast<eVarType>(runDef->universeCode.type);
}

// The two flags exclude each other and the first one wins. NOWEIGHT then AUTOWEIGHT gives the
// conflict warning and leaves noWeight set; NOWEIGHT twice gives the repeat warning.
void VortabSpcListenerRundef::weight(VortabSpcParser::Rundef_weight_clauseContext* clause) {
  antlr4::Token* at = clause->getStart();
  if (clause->NOWEIGHT() != nullptr) {
    if (runDef->autoWeight) {
      parser_->reportWarning(kWeightConflict, at);
    } else if (runDef->noWeight) {
      parser_->reportWarning(kWeightTwice, at);
    } else {
      runDef->noWeight = true;
    }
  } else if (clause->AUTOWEIGHT() != nullptr) {
    if (runDef->noWeight) {
      parser_->reportWarning(kWeightConflict, at);
    } else if (runDef->autoWeight) {
      parser_->reportWarning(kWeightTwice, at);
    } else {
      runDef->autoWeight = true;
    }
  }
  // WEIGHT with a variable, a number or SDCVAR has no meaning for the run.
}

void VortabSpcListenerRundef::selection(VortabSpcParser::Rundef_selectionContext* clause) {
  if (auto* file = clause->STRING()) {
    // A path in the program text must stay inside the host's output root, when it has one.
    std::string path;
    try {
      path = vor::checkProgramPath(unquoted(file), vor::PathAccess::Read);
    } catch (const vor::exception&) {
      // A refused path is reported as a file that was not found, and the selection set before, if
      // there was one, stays.
      parser_->reportError(kFileNotFound, file->getSymbol(), unquoted(file));
      return;
    }
    runDef->selection = vor::loadSelection(dictionary_, path);
    return;
  }
  auto* expression = clause->expressionS();
  // Neither a file nor an expression, as can happen after a syntax error: nothing is changed.
  if (expression == nullptr) return;
  TSpcVorExpressionSelectionCompiler compiler(dictionary_, parser_);
  runDef->selectionCode = compiler.compileSelection(expression);
  if (runDef->selectionCode.type != VAR_TYPE_BOOLEAN)
    parser_->reportError(kSelectionType, clause->getStart(), expression->getText());
  // Fetched from the compiler only after compileSelection has run, and stored even when the type
  // test reported an error.
  runDef->selection = compiler.selection();
}
