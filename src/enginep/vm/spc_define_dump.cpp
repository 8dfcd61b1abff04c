/*
 * Runs a program through the symbol, RUNDEF and DEFINE passes and renders the resulting defines as
 * text. dumpDefines builds its own lexer, parser and error listener, stops before any table is
 * made, and prints the defines even when the DEFINE pass reported errors. A stage starts only
 * while the parser's syntax error count is zero. defineText formats one define with the small
 * helpers above it and needs the parser's symbol table to spell out code. Messages gather in the
 * listener and are put in front of the define text at the very end.
 */
#include "vm/spc_define_dump.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "VortabSpcLexer.h"
#include "language/compiler_error_listener.h"
#include "language/define_listener.h"
#include "language/rundef_listener.h"
#include "language/spc_error_strategy.h"
#include "language/spc_symbols.h"
#include "output/output_internal.h"
#include "vm/message_lines.h"
#include "vm/code_text.h"
#include "vm/define.h"
#include "vm/kinds_text.h"
#include "vm/define_writer.h"
#include "vm/rundef_internal.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/errors_listener.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace vor {
namespace {

// The kind appears only beside a value; an unset literal prints as (none) whatever its kind field
// holds.
std::string literal(const std::optional<double>& value, int kind) {
  return value.has_value() ? fmt::format("{} (literal kind {})", *value, kind) : "(none)";
}

// Takes the list by value, so sorting leaves the caller's vector as it was and the caller can
// clear and refill it.
std::string joined(std::vector<std::string> names) {
  // Sets of objects are ordered by address; names give a stable order.
  std::sort(names.begin(), names.end());
  // The separator depends on what is already in the string, so no comma leads or trails: B, A
  // gives "A, B".
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "(none)" : out;
}

std::string entityName(TVorEntity* entity) { return entity != nullptr ? entity->name() : "(none)"; }
std::string variableName(TVorVariable* variable) { return variable != nullptr ? variable->fullName() : "(none)"; }

// Keeps the order of the list, unlike joined(). Two pairs come out as "(1.5, 2.5), (5.5, 9.5)",
// and an empty list as (none).
std::string ranges(const std::vector<std::pair<double, double>>& list) {
  std::string out;
  for (const auto& [low, high] : list) out += fmt::format("{}({}, {})", out.empty() ? "" : ", ", low, high);
  return out.empty() ? "(none)" : out;
}

// A block without words can still carry a type. Only type 0 without words counts as empty; another
// type is printed so that the difference stays visible in the dump.
std::string code(const TSpcCode& block, const std::vector<TSymbolData>& constants) {
  if (block.empty()) return block.type == 0 ? "(empty)" : fmt::format("type {}, no words", block.type);
  return fmt::format("type {}: {}", block.type, codeText(block.code, constants));
}

// Prints the fields common to all defines first, in a fixed order, then those of the concrete
// class. Unset values still get their line, so two dumps can be compared line by line.
std::string defineText(TVorDefine* define, const std::vector<TSymbolData>& constants) {
  std::string out = fmt::format("-- define {} ({}, kind {})\n", define->fullName(), define->kindName(), define->kind);
  out += fmt::format("type: {}\n", static_cast<int>(define->type()));
  out += fmt::format("size: {}\n", define->size());
  out += fmt::format("decimals: {}\n", define->decimals);
  out += fmt::format("default: {}\n", literal(define->defaultValue, define->defaultKind));
  out += fmt::format("missing: {}\n", literal(define->missing(), define->missingKind));
  out += fmt::format("notapp: {}\n", literal(define->notapp(), define->notappKind));
  out += fmt::format("ranges: {}\n", ranges(define->validRanges()));
  std::string labels;
  for (const auto* label : define->valueLabels()) {
    labels += fmt::format("{}{}=\"{}\"", labels.empty() ? "" : ", ", label->value, label->label);
  }
  out += fmt::format("labels: {}\n", labels.empty() ? "(none)" : labels);
  // The weight is an optional variant: unset stays (none), a double prints as a constant, and
  // otherwise it must hold a variable pointer, since std::get throws on a different alternative.
  std::string weight = "(none)";
  if (define->weight.has_value()) {
    if (const auto* constant = std::get_if<double>(&*define->weight)) {
      weight = fmt::format("constant {}", *constant);
    } else {
      weight = "variable " + variableName(std::get<TVorVariable*>(*define->weight));
    }
  }
  out += fmt::format("weight: {}\n", weight);
  out += fmt::format("filterText: \"{}\"\n", define->filterText);
  out += fmt::format("filter: {}\n", code(define->filter, constants));
  out += fmt::format("sourceEntity: {}\n", entityName(define->sourceEntity));
  std::vector<std::string> names;
  for (auto* e : define->entities) names.push_back(e->name());
  out += fmt::format("entities: {}\n", joined(names));
  // The same vector serves both lists, so it has to be emptied first or the entity names would
  // show up among the dependencies.
  names.clear();
  for (auto* v : define->dependencies) names.push_back(v->fullName());
  out += fmt::format("dependencies: {}\n", joined(names));
  out += fmt::format("skipInvalidInputs: {}\n", define->skipInvalidInputs);
  out += fmt::format("alias: \"{}\"\n", define->alias());
  out += fmt::format("group: \"{}\"\n", define->group());
  out += fmt::format("label: \"{}\"\n", define->label());
  out += fmt::format("documentation: \"{}\"\n", define->documentation());
  // Three cases: no writer, a raw writer that has a file name, and any other writer, listed as
  // memory. The cast of a null writer yields null, so that case falls through both tests and keeps
  // (none).
  std::string writer = "(none)";
  if (auto* raw = dynamic_cast<TVorDefineWriterRaw*>(define->writer.get())) {
    writer = fmt::format("file \"{}\"", raw->fileName);
  } else if (define->writer) {
    writer = "memory";
  }
  out += fmt::format("writer: {}\n", writer);
  // The first cast that succeeds decides the extra lines, so a class derived from another one in
  // this chain has to be tested before its base. A define that matches no branch shows just the
  // common fields.
  if (auto* d = dynamic_cast<TVorDefineExpression*>(define)) {
    out += fmt::format("expression: {}\n", code(d->expression, constants));
  } else if (auto* d = dynamic_cast<TVorDefineNumber*>(define)) {
    out += fmt::format("countedEntity: {}\n", entityName(d->countedEntity));
  } else if (auto* d = dynamic_cast<TVorDefineSample*>(define)) {
    out += fmt::format("sample: {} interval {}\n", d->random ? "random" : "systematic", d->interval);
  } else if (auto* d = dynamic_cast<TVorDefineSum*>(define)) {
    out += fmt::format("source: {}\n", variableName(d->source));
  } else if (auto* d = dynamic_cast<TVorDefineAverage*>(define)) {
    out += fmt::format("source: {}\n", variableName(d->source));
  } else if (auto* d = dynamic_cast<TVorDefineMinMax*>(define)) {
    out += fmt::format("source: {}\n", variableName(d->source));
  } else if (auto* d = dynamic_cast<TVorDefineMedian*>(define)) {
    out += fmt::format("source: {}\n", variableName(d->source));
    // The median is the one source-based kind here that also names an output; a null pointer
    // prints as (none).
    out += fmt::format("table: {}\n", d->output != nullptr ? d->output->name() : "(none)");
  } else if (auto* d = dynamic_cast<TVorDefineRatio*>(define)) {
    out += fmt::format("source: {}\nratioRanges: {}\n", variableName(d->source), ranges(d->ranges));
  } else if (auto* d = dynamic_cast<TVorDefineFraction*>(define)) {
    out += fmt::format("numerator: {} {}\n", variableName(d->numeratorVariable), ranges(d->numeratorRanges));
    out += fmt::format("denominator: {} {}\n", variableName(d->denominatorVariable), ranges(d->denominatorRanges));
  } else if (auto* d = dynamic_cast<TVorDefineIndicator*>(define)) {
    out += fmt::format("numerator: {}\n", code(d->numerator, constants));
    out += fmt::format("denominator: {}\n", code(d->denominator, constants));  } else if (auto* d = dynamic_cast<TVorDefineRecode*>(define)) {
    out += fmt::format("source: {}\n", variableName(d->source));
    // One line per item, so a define without items adds nothing after its source.
    for (const auto& line : recodeItemsText(*d)) out += fmt::format("item: {}\n", line);
  } else if (auto* d = dynamic_cast<TVorDefineSwitch*>(define)) {
    for (const auto& line : switchCasesText(*d, constants)) out += fmt::format("case: {}\n", line);
  }
  return out;
}

}  // namespace

// The UTF-8 check comes before the try block, so bad text throws to the caller instead of becoming
// a "compile ended" line.
std::string dumpDefines(const std::string& text, TVorDictionary* dictionary, bool* errors) {
  if (utf8::find_invalid(text.begin(), text.end()) != text.end()) throw vor::exception("text is not valid UTF-8");
  TMessageLines listener;
  std::string dump;
  bool ended = false;
  {
    // The stages of the driver up to the DEFINE pass, keeping the defines after errors.
    antlr4::ANTLRInputStream input(text);
    VortabSpcLexer lexer(&input);
    antlr4::CommonTokenStream tokens(&lexer);
    TVorSpcParseInternal parser(&tokens);
    // Takes index 0 of the still empty symbol table with an integer zero. It has to happen before
    // the passes run, as entries added later get the indexes after it.
    parser.symbolTable()->push_back(TSymbolData{VAR_TYPE_INTEGER, std::int64_t{0}});
    parser.loadDictionaryNames(dictionary);
    TVorCompilerErrorListener errorListener(&listener);
    // ANTLR parsers start with a console listener; without this removal syntax errors would be
    // printed there as well as collected.
    parser.removeErrorListeners();
    parser.addErrorListener(&errorListener);
    parser.setErrorHandler(std::make_shared<VortabSpcErrorStrategy>());
    antlr4::tree::ParseTree* tree = parser.program();
    try {
      // The passes walk the parse tree, so they are held back when parsing already reported
      // errors. The same test is repeated before each later stage because errors reported through
      // the parser raise this count too.
      if (parser.getNumberOfSyntaxErrors() == 0) {
        TSpcSymbols symbols(dictionary, &parser);
        runSymbolPasses(symbols, tree);
      }
      // Stays null when the RUNDEF pass is skipped, but then the count is not zero and the DEFINE
      // pass that takes it is skipped as well.
      std::shared_ptr<TVorRunDefInternal> runDef;
      if (parser.getNumberOfSyntaxErrors() == 0) {
        VortabSpcListenerRundef rundef(dictionary, &parser);
        antlr4::tree::ParseTreeWalker::DEFAULT.walk(&rundef, tree);
        runDef = rundef.runDef;
      }
      if (parser.getNumberOfSyntaxErrors() == 0) {
        VortabSpcListenerDefine defines(dictionary, &parser);
        defines.runDef = runDef;
        antlr4::tree::ParseTreeWalker::DEFAULT.walk(&defines, tree);
        // There is no second look at the error count here, which is what keeps defines in the dump
        // after errors of this pass. An exception from the walk jumps past this loop, so such a
        // compile lists no defines.
        for (TVorDefine* define : *defines.defines) dump += defineText(define, *parser.symbolTable());
      }
    } catch (const vor::exception& e) {
      dump += fmt::format("-- compile ended: {}\n", e.what());
      // An exception need not have reached the listener, so the flag is kept apart and joined with
      // listener.errors below.
      ended = true;
    }
  }
  if (errors != nullptr) *errors = listener.errors || ended;
  return listener.lines + dump;
}

}  // namespace vor
