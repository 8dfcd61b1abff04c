// The options of a table command, applied to each output the command made.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "foundation/path_check.h"
#include "language/table_listener.h"
#include "language/table_messages.h"
#include "output/arealist.h"
#include "output/output_internal.h"
#include "vm/expression_compiler.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/config.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

using namespace table_codes;
namespace fs = std::filesystem;

namespace {

// Terminal text still carries its quotation marks; they are taken out here, before the text serves
// as a path, style name or title.
std::string unquoted(antlr4::tree::TerminalNode* node) {
  std::string text = node->getText();
  vor::remove(text, '"');
  return text;
}

// A variable without an entity is marked alone; otherwise its level is activated with it.
void activate(TVorVariable* variable) {
  variable->setActive(true);
  if (TVorEntity* entity = variable->entity()) entity->setActive(true);
}

std::string entityName(TVorEntity* entity) { return entity != nullptr ? entity->name() : std::string(); }

// Gives null for a null entity, for one that is no TVorEntityInternal and for one without a usable
// sdc variable. Callers treat the three alike and report kNoSdc.
TVorVariableInternal* sdcVariableOf(TVorEntity* entity) {
  auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
  if (internal == nullptr) return nullptr;
  return dynamic_cast<TVorVariableInternal*>(internal->sdcVariable().get());
}

// Whether a level lies on the output's own level or above it; outputs without a level (TABLIST,
// TABOP) are never counted, so nothing is compared.
bool withinOutput(TVorOutputInternal* output, TVorEntity* level) {
  // A false result implies that both level and the output's entity are non-null, which is why
  // callers may take their names in the error message without a further check.
  return level == nullptr || output->entity() == nullptr || output->entity()->isMyAncestor(level, true);
}

std::string lowerCase(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// Collects the options in a local config and hands it over in one step at the end, so an option
// given twice keeps the later value. A false from applyTallyWeight or applySdc leaves before
// setOptions, although whatever the helpers already wrote straight to the output stays there. The
// order of the options matters too: a TALLY by entity changes the output's level, and later
// options are checked against the new one.
void VortabSpcListenerTable::applyTableOptions(const std::vector<VortabSpcParser::Table_optionsContext*>& options,
                                               TVorOutputInternal* output) {
  TVorOutputConfig gathered;
  for (VortabSpcParser::Table_optionsContext* option : options) {
    antlr4::Token* at = option->getStart();
    if (option->areabreak_clause() != nullptr) {
      parser_->reportError(kAreabreak, at);
    } else if (auto* filter = option->filter_clause()) {
      applyFilter(filter, output, gathered);
    } else if (auto* weight = option->tally_weight_option()) {
      if (!applyTallyWeight(weight, output, gathered)) return;
    } else if (auto* sdc = option->sdc_option()) {
      if (!applySdc(sdc, output, gathered)) return;
    } else if (auto* decimals = option->decimals_clause()) {
      if (const auto digits = parser_->decimals(decimals->INTEGER())) gathered.decimals = *digits;
    } else if (auto* style = option->graphstyle_clause()) {
      gathered.graphStyle = unquoted(style->STRING());
    } else if (auto* style = option->mapstyle_clause()) {
      gathered.mapStyle = unquoted(style->STRING());
    } else if (auto* style = option->tablestyle_clause()) {
      gathered.tableStyle = unquoted(style->STRING());
    } else if (auto* file = option->outputfile_option()) {
      applyOutputFile(file, gathered);
    } else if (auto* graph = option->outputgraph_option()) {
      applyOutputGraph(graph, gathered);
    } else if (auto* save = option->tab_save_option()) {
      applySave(save, output, gathered);
    } else if (auto* sort = option->sort_option()) {
      // Unlike the two returns above, a bad sort column only ends the loop: later options are not
      // read, but those gathered so far are still stored.
      if (!applySort(sort, output, gathered)) break;
    } else if (auto* title = option->title_clause()) {
      gathered.title = unquoted(title->STRING());
    }
  }
  // The gathered config starts from defaults, so the quantiles already held by the output must be
  // copied in before it replaces the options.
  gathered.quantiles = output->options().quantiles;
  output->setOptions(gathered);
}

// Rebuilds the text from the token stream, both end tokens included. Three adjacent tokens a, >
// and 5 give "a > 5 ", and the final trim drops the last blank. The context must have a start and
// a stop token.
std::string VortabSpcListenerTable::sourceText(antlr4::ParserRuleContext* context) {
  // Every token of the range, hidden comments included, each followed by one blank.
  antlr4::TokenStream* tokens = parser_->getTokenStream();
  std::string text;
  for (std::size_t i = context->getStart()->getTokenIndex(); i <= context->getStop()->getTokenIndex(); ++i) {
    text += tokens->get(i)->getText() + " ";
  }
  return vor::trim(text);
}

void VortabSpcListenerTable::applyFilter(VortabSpcParser::Filter_clauseContext* option, TVorOutputInternal* output,
                                         TVorOutputConfig& gathered) {
  // Code and source text are stored before the checks, so a filter of the wrong type or level is
  // reported but not withdrawn here.
  TSpcVorExpressionCompiler compiler(dictionary_, parser_);
  output->filterCode = compiler.compile(option->expression());
  gathered.filter = sourceText(option->expression());
  if (output->filterCode.type != VAR_TYPE_BOOLEAN) parser_->reportError(kFilterType, option->getStart());
  TVorEntity* level = output->filterCode.entity;
  if (!withinOutput(output, level)) {
    parser_->reportError(kNotAncestor, option->getStart(), level->name(), output->entity()->name());
  }
}

// Works in two steps: first it finds what is weighted or counted with (entity, variable, constant
// or sdc variable), then it stores that as tally or weight. Only a missing sdc variable returns
// false and makes the caller drop all gathered options; the other errors are reported and the
// caller goes on.
bool VortabSpcListenerTable::applyTallyWeight(VortabSpcParser::Tally_weight_optionContext* option,
                                              TVorOutputInternal* output, TVorOutputConfig& gathered) {
  antlr4::Token* at = option->getStart();
  const bool tally = option->TALLY() != nullptr;
  if (output->type() == OUTPUT_TYPE_AREALIST) parser_->reportError(kWeightArealist, at);
  const eTableMethod method = output->method();
  if (method == TABLE_METHOD_AREALIST || method == TABLE_METHOD_VIEW || method == TABLE_METHOD_TABLIST ||
      method == TABLE_METHOD_TABOP) {
    parser_->reportError(kWeightNotAccepted, at);
  }
  eOutputWeightType kind = OUTPUT_WEIGHT_VARIABLE;
  std::string name;
  TVorVariableInternal* variable = nullptr;
  std::optional<double> constant;
  if (auto* operand = option->variable()) {
    name = tableOperandName(operand);
    // Only a plain identifier can name an entity, and the entity is tried first, so it wins over a
    // variable of the same name.
    TVorEntity* counted = operand->IDENTIFIER() != nullptr ? dictionary_->findEntity(name) : nullptr;
    if (counted != nullptr) {
      // An entity is counted, never weighted with: WEIGHT records nothing.
      if (!tally) {
        parser_->reportError(kEntityAsWeight, at);
        return true;
      }
      // The test runs in the opposite direction to withinOutput: the output's present level must
      // be an ancestor of the counted entity. It has to come before setEntity, which replaces the
      // level it compares with.
      if (output->entity() != nullptr && !counted->isMyAncestor(output->entity(), false)) {
        parser_->reportError(kNotAncestor, at, entityName(output->entity()), counted->name());
      }
      output->setEntity(counted);
      counted->setActive(true);
      kind = OUTPUT_WEIGHT_ENTITY;
    } else {
      variable = parser_->findVariable(name, true);
      if (variable == nullptr) {
        parser_->reportError(kNotEntityOrVariable, at, name);
        return true;
      }
      // A variable may lie on the output's level or above it, not below; one without an entity
      // passes.
      if (!withinOutput(output, variable->entity())) {
        parser_->reportError(kNotAncestor, at, variable->entity()->name(), entityName(output->entity()));
      }
      if (variable->type() != VAR_TYPE_INTEGER && variable->type() != VAR_TYPE_REAL) {
        parser_->reportError(kWeightNonNumeric, at, variable->name());
      }
    }
  } else if (auto* number = option->numero()) {
    // Signed, like every number of the language.
    const bool negative = number->OP_SUB() != nullptr;
    // The sign is a token of its own, so it is put back into the name and passed on to the
    // conversion: OP_SUB followed by 5 gives the name "-5" and the constant -5.0. Since constants
    // are held as double, integers beyond 2^53 may be rounded.
    if (number->INTEGER() != nullptr) {
      name = (negative ? "-" : "") + number->INTEGER()->getText();
      constant = static_cast<double>(vor::literalInteger(number->INTEGER()->getText(), negative));
    } else {
      name = (negative ? "-" : "") + number->DOUBLE()->getText();
      constant = vor::literalReal(number->DOUBLE()->getText(), negative);
    }
    kind = OUTPUT_WEIGHT_CONSTANT;
  } else {
    // With neither an operand nor a number written, the sdc variable of the output's entity is
    // used. An output without an entity therefore ends in kNoSdc.
    variable = sdcVariableOf(output->entity());
    if (variable == nullptr) {
      parser_->reportError(kNoSdc, parser_->getCurrentToken(), entityName(output->entity()));
      return false;
    }
    // Set here for both modes, so a TALLY through the sdc variable also marks the output as
    // weighted, while a TALLY by a variable or constant does not.
    output->weighted = true;
    name = "sdc";
    kind = OUTPUT_WEIGHT_SDC;
  }
  // An entity tally needs nothing more at this point, because setEntity has already changed the
  // level; it is recorded only in the weighting config below.
  if (tally) {
    if (kind != OUTPUT_WEIGHT_ENTITY) {
      output->setTally(name);
      if (variable != nullptr) {
        activate(variable);
        output->tallyVariable = variable;
      }
      if (constant.has_value()) output->tallyConstant = constant;
    }
  } else {
    output->setWeight(name);
    output->weighted = true;
    if (variable != nullptr) {
      activate(variable);
      output->weightVariable = variable;
    }
    if (constant.has_value()) output->weightConstant = constant;
  }
  // Where there is no constant, -1.0 fills the place. A written constant of -1 gives the same
  // number, so readers must go by the kind and not by the value.
  gathered.weighting = TVorOutputWeightConfig(tally ? OUTPUT_WEIGHT_MODE_TALLY : OUTPUT_WEIGHT_MODE_WEIGHT, kind, name,
                                              constant.value_or(-1.0));
  return true;
}

// The method comes from the configuration unless the option names one in quotes; without a
// configuration it starts empty. It is set on the output before the key variable is looked up, so
// it remains there even when false is returned and the caller drops the gathered options.
bool VortabSpcListenerTable::applySdc(VortabSpcParser::Sdc_optionContext* option, TVorOutputInternal* output,
                                      TVorOutputConfig& gathered) {
  const auto configuration = vor::config();
  std::string method = configuration ? configuration->sdc_method() : std::string();
  if (option->STRING() != nullptr) method = unquoted(option->STRING());
  output->setSdcMethod(method);
  TVorVariableInternal* variable = nullptr;
  if (auto* operand = option->variable()) {
    const std::string name = tableOperandName(operand);
    variable = parser_->findVariable(name, true);
    if (variable == nullptr) {
      parser_->reportError(kNoSdc, parser_->getCurrentToken(), name);
      return false;
    }
    // Only a key written in the option is stored by name. A key taken from the entity reaches the
    // output through sdcKeyVariable alone.
    output->setSdcKey(variable->name());
  } else {
    variable = sdcVariableOf(output->entity());
    if (variable == nullptr) {
      parser_->reportError(kNoSdc, parser_->getCurrentToken(), entityName(output->entity()));
      return false;
    }
  }
  activate(variable);
  output->sdcKeyVariable = variable;
  gathered.sdc = method;
  return true;
}

namespace {

// A database, or the very file the dictionary was read from.
bool isDatabase(const std::string& path, TVorDictionary* dictionary) {
  // The extension is compared in lower case, so "DATA.VXDB" counts as a database as well.
  const std::string extension = lowerCase(fs::path(path).extension().string());
  if (extension == ".vxdb" || extension == ".vbfx") return true;
  // With an error code, fs::equivalent returns false instead of throwing when the files cannot be
  // compared, for instance because the target does not exist yet. It compares the files
  // themselves, so another spelling of the dictionary's path is still recognised.
  std::error_code ignored;
  return dictionary != nullptr && !dictionary->fileName().empty() &&
         fs::equivalent(path, dictionary->fileName(), ignored);
}

}  // namespace

// Returns the checked path, or an empty string once kForbidden has been reported. Callers need
// only test for empty and leave their option unset, without a second message.
std::string VortabSpcListenerTable::writablePath(antlr4::tree::TerminalNode* text) {
  const std::string path = unquoted(text);
  // A program never writes into a database, and under an output root never outside it.
  try {
    // The database test runs on the path as written and again on the result of checkProgramPath,
    // since the check may return a different path. The thrown text is not shown to the user: the
    // handler below turns each vor::exception into the same kForbidden.
    if (path.empty() || isDatabase(path, dictionary_)) throw vor::exception("forbidden");
    const std::string checked = vor::checkProgramPath(path, vor::PathAccess::Write);
    if (isDatabase(checked, dictionary_)) throw vor::exception("forbidden");
    return checked;
  } catch (const vor::exception&) {
    parser_->reportError(kForbidden, text->getSymbol());
    return {};
  }
}

void VortabSpcListenerTable::applyOutputFile(VortabSpcParser::Outputfile_optionContext* option,
                                             TVorOutputConfig& gathered) {
  // XLS and PDF are accepted but keep the default type. Another keyword draws a warning and also
  // continues with the default, so the file is still configured. The test for children skips a
  // type rule that matched no token.
  eOutputFileType type = OUTPUT_FILE_DEFAULT;
  if (auto* keyword = option->outputfile_type(); keyword != nullptr && !keyword->children.empty()) {
    if (keyword->SIDRA() != nullptr) {
      type = OUTPUT_FILE_SIDRA;
    } else if (keyword->CSV() != nullptr) {
      type = OUTPUT_FILE_CSV;
    } else if (keyword->XLS() == nullptr && keyword->PDF() == nullptr) {
      parser_->reportWarning(kOutputType, parser_->getCurrentToken(), keyword->getText());
    }
  }
  const std::string path = writablePath(option->STRING());
  if (path.empty()) return;
  auto* overwrite = option->overwrite_option();
  // Without APPEND an existing file is replaced.
  const eOutputFileOverwriteType mode =
      overwrite != nullptr && overwrite->APPEND() != nullptr ? OUTPUT_FILE_APPEND : OUTPUT_FILE_REPLACE;
  auto* listing = option->outputfile_mode();
  // Only the table is written unless LIST or BOTH is given.
  eOutputModeType output = OUTPUT_MODE_TABLE;
  if (listing != nullptr && listing->LIST() != nullptr) output = OUTPUT_MODE_LIST;
  if (listing != nullptr && listing->BOTH() != nullptr) output = OUTPUT_MODE_BOTH;
  gathered.outputFile = TVorOutputFileConfig(path, type, mode, output);
}

// Keywords become the numbers of TVorOutputGraphConfig, for example PIE gives chart 3 and APPEND
// gives overwrite 2. Without a keyword the default of the struct stands. A refused path leaves
// outputGraph unset.
void VortabSpcListenerTable::applyOutputGraph(VortabSpcParser::Outputgraph_optionContext* option,
                                              TVorOutputConfig& gathered) {
  const std::string path = writablePath(option->STRING());
  if (path.empty()) return;
  TVorOutputGraphConfig graph;
  graph.path = path;
  if (auto* picture = option->outputgraph_type()) {
    if (picture->EMF() != nullptr) graph.image = 2;
    if (picture->WMF() != nullptr) graph.image = 3;
  }
  if (auto* format = option->outputgraph_format()) {
    if (format->LINE() != nullptr) graph.chart = 2;
    if (format->PIE() != nullptr) graph.chart = 3;
    if (format->PYRAMID() != nullptr) graph.chart = 4;
  }
  if (auto* overwrite = option->overwrite_option(); overwrite != nullptr && overwrite->APPEND() != nullptr) {
    graph.overwrite = 2;
  }
  gathered.outputGraph = graph;
}

// Nothing is stored until the path has been accepted and an exporter found for its extension; the
// parameters are then checked by that exporter.
void VortabSpcListenerTable::applySave(VortabSpcParser::Tab_save_optionContext* option, TVorOutputInternal* output,
                                       TVorOutputConfig& gathered) {
  if (output->method() == TABLE_METHOD_VIEW) {
    parser_->reportError(kForbidden, option->getStart());
    return;
  }
  const std::string path = writablePath(option->STRING());
  if (path.empty()) return;
  // The exporter is chosen by the extension of the path as written, without its dot: "result.csv"
  // gives ".csv" and then "csv". A path without an extension finds no exporter and is reported
  // with an empty name.
  std::string extension = fs::path(unquoted(option->STRING())).extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  std::shared_ptr<TVorExporter> exporter;
  // A thrown vor::exception and a null result both mean that the format is unknown, and both lead
  // to kExporterNotFound below.
  try {
    if (!extension.empty()) exporter = vor::createExporter(extension);
  } catch (const vor::exception&) {
    exporter.reset();
  }
  if (!exporter) {
    parser_->reportError(kExporterNotFound, option->getStart(), extension);
    return;
  }
  gathered.raw = option->RAW() != nullptr;
  if (auto* params = option->save_params()) {
    for (VortabSpcParser::Save_params_itemContext* item : params->save_params_item()) {
      const std::string key = item->IDENTIFIER()->getText();
      auto* value = item->save_params_item_type();
      const std::string text = value->STRING() != nullptr ? unquoted(value->STRING()) : value->getText();
      // Stored before it is checked, so a rejected parameter is reported and the save is still set
      // up. A key given twice keeps its last value.
      gathered.saveParams[key] = text;
      if (!exporter->isValidParam(key, text)) parser_->reportError(kExporterParam, item->getStart(), key, extension);
    }
  }
  output->savePath = path;
  gathered.save = path;
}

// The two failures differ for the caller: on an output that cannot be sorted it returns true and
// the remaining options are read, while an unusable column returns false and ends the reading.
bool VortabSpcListenerTable::applySort(VortabSpcParser::Sort_optionContext* option, TVorOutputInternal* output,
                                       TVorOutputConfig& gathered) {
  if (output->method() != TABLE_METHOD_AREALIST && output->method() != TABLE_METHOD_VIEW) {
    parser_->reportError(kSortNotAccepted, option->getStart());
    return true;
  }
  VortabSpcParser::VariableContext* operand = option->variable();
  const std::string name = tableOperandName(operand);
  TVorArealist* body = output->arealist();
  if (operand->SEVERAL() != nullptr || body == nullptr || !body->hasColumn(name)) {
    parser_->reportError(kSortColumn, option->getStart(), name);
    return false;
  }
  // The number selects one category of a nested table, so that 3 sorts by the column of category
  // 3. It stays empty when none is written, and a nested table then offers no column to sort by in
  // TVorArealist2.
  std::optional<std::int64_t> column;
  if (option->INTEGER() != nullptr) column = vor::literalInteger(option->INTEGER()->getText(), false);
  gathered.sort =
      TVorOutputSortConfig(option->DESC() != nullptr ? OUTPUT_SORT_DESCENDING : OUTPUT_SORT_ASCENDING, name, column);
  return true;
}
