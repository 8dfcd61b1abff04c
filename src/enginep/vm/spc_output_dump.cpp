/*
 * Runs a program through the symbol, RUNDEF, DEFINE and TABLE passes and renders the resulting
 * outputs as text. dumpOutputs drives the stages itself, each one starting only while the parser's
 * error count is zero, and prints outputs even when the TABLE pass reported errors. The define
 * list is moved out of its pass, lent to the TABLE pass and freed here afterwards. outputText
 * formats one output with optionsText and code; it also receives the whole output list, since code
 * of one table can refer to another by address. Messages come first in the returned text.
 */
#include "vm/spc_output_dump.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "VortabSpcLexer.h"
#include "language/compiler_error_listener.h"
#include "language/define_listener.h"
#include "language/rundef_listener.h"
#include "language/spc_error_strategy.h"
#include "language/spc_symbols.h"
#include "language/table_listener.h"
#include "output/arealist.h"
#include "output/output_internal.h"
#include "vm/message_lines.h"
#include "vm/code_text.h"
#include "vm/define.h"
#include "vm/rundef_internal.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/errors_listener.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace vor {
namespace {

// For an optional string this overload wins over the template below, which would print the text
// without quotes. The quotes keep an empty string distinct from an unset one: "" against (none).
std::string orNone(const std::optional<std::string>& text) { return text.has_value() ? "\"" + *text + "\"" : "(none)"; }
template <typename T>
std::string orNone(const std::optional<T>& value) {
  return value.has_value() ? fmt::format("{}", *value) : "(none)";
}
std::string entityName(TVorEntity* entity) { return entity != nullptr ? entity->name() : "(none)"; }
std::string variableName(TVorVariable* variable) { return variable != nullptr ? variable->fullName() : "(none)"; }

// Beyond the words, the bracketed part shows what the block refers to: its own entity, then the
// entities and variables it collected. Those two lists print as nothing when empty, while a
// missing own entity prints as (none).
std::string code(const TSpcCode& block, const std::vector<TSymbolData>& constants) {
  if (block.empty()) return block.type == 0 ? "(empty)" : fmt::format("type {}, no words", block.type);
  std::vector<std::string> names;
  for (auto* e : block.entities) names.push_back(e->name());
  // Sorted by name so that the text does not depend on the order in which the container holds the
  // pointers.
  std::sort(names.begin(), names.end());
  std::string entities;
  for (const auto& n : names) entities += (entities.empty() ? "" : ", ") + n;
  names.clear();
  for (auto* v : block.variables) names.push_back(v->fullName());
  std::sort(names.begin(), names.end());
  std::string variables;
  for (const auto& n : names) variables += (variables.empty() ? "" : ", ") + n;
  return fmt::format("type {}: {} [entity {}; entities {}; variables {}]", block.type, codeText(block.code, constants),
                     entityName(block.entity), entities, variables);
}

// Writes a line for every option handled here, set or not, so a change in one option changes one
// line. Enumerations are printed as their integer codes.
std::string optionsText(TVorOutputConfig& o) {
  std::string out;
  out += fmt::format("options.title: {}\n", orNone(o.title));
  out += fmt::format("options.decimals: {}\n", orNone(o.decimals));
  out += fmt::format("options.filter: {}\n", orNone(o.filter));
  out += fmt::format("options.sdc: {}\n", orNone(o.sdc));
  out += fmt::format("options.styles: {} {} {}\n", orNone(o.graphStyle), orNone(o.mapStyle), orNone(o.tableStyle));
  // The nested settings are read only when present; the test before each format call guards the
  // access to its members.
  out += fmt::format("options.outputFile: {}\n",
                     o.outputFile
                         ? fmt::format("\"{}\" type {} overwrite {} mode {}", o.outputFile->path,
                                       static_cast<int>(o.outputFile->fileType),
                                       static_cast<int>(o.outputFile->overwrite), static_cast<int>(o.outputFile->mode))
                         : "(none)");
  out +=
      fmt::format("options.weight: {}\n",
                  o.weighting ? fmt::format("mode {} type {} \"{}\" {}", static_cast<int>(o.weighting->mode),
                                            static_cast<int>(o.weighting->type), o.weighting->name, o.weighting->value)
                              : "(none)");
  // A sort can exist without a column count, so the count goes through orNone on its own.
  out += fmt::format("options.sort: {}\n",
                     o.sort ? fmt::format("order {} \"{}\" column {}", static_cast<int>(o.sort->order), o.sort->name,
                                          orNone(o.sort->count))
                            : "(none)");
  out += fmt::format("options.outputGraph: {}\n",
                     o.outputGraph ? fmt::format("overwrite {} chart {} image {} \"{}\"", o.outputGraph->overwrite,
                                                 o.outputGraph->chart, o.outputGraph->image, o.outputGraph->path)
                                   : "(none)");
  out += fmt::format("options.save: {} raw {}\n", orNone(o.save), orNone(o.raw));
  // Ordered for a stable listing.
  const std::map<std::string, std::string> params(o.saveParams.begin(), o.saveParams.end());
  std::string list;
  for (const auto& [key, value] : params) list += fmt::format("{}{}=\"{}\"", list.empty() ? "" : ", ", key, value);
  out += fmt::format("options.saveParams: {}\n", list.empty() ? "(none)" : list);
  out += fmt::format("options.quantiles: {}\n", orNone(o.quantiles));
  return out;
}

// Table operands of TABOP code are addresses; the listing names them.
std::string namedOutputs(std::string text, const std::vector<TVorOutputInternal*>& outputs) {
  // Works on finished text: the address of each output, written in decimal, is replaced by "@" and
  // its name. For an output T1 whose address prints as 5000, "5000" becomes "@T1". Without this
  // the listing would change from run to run, as addresses do.
  for (TVorOutputInternal* o : outputs) {
    // The same decimal form as an address held in a 64-bit code word; another width or base would
    // not be found in the text.
    const std::string address = std::to_string(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(o)));
    // Goes on after each hit, since one table can occur several times in an expression. The search
    // resumes one character further, past the "@" just written.
    for (auto at = text.find(address); at != std::string::npos; at = text.find(address, at + 1)) {
      text.replace(at, address.size(), "@" + o->name());
    }
  }
  return text;
}

// Lists the general properties, then options, weighting, tally and disclosure fields, then code,
// and last the parts that depend on the type of output. The outputs argument is used only to name
// tables in TABOP code.
std::string outputText(TVorOutputInternal* output, const std::vector<TSymbolData>& constants,
                       const std::vector<TVorOutputInternal*>& outputs) {
  std::string out = fmt::format("-- output {} ({}, {})\n", output->name(), output->typeName(), output->methodName());
  out += fmt::format("group: \"{}\"\n", output->group());
  out += fmt::format("dimension: {}\n", output->dimension());
  out += fmt::format("entity: {}\n", entityName(output->entity()));
  std::string variables;
  // Left in the order the output keeps them, not sorted, so a change of order shows up in the
  // dump.
  for (TVorVariable* v : output->variables()) variables += (variables.empty() ? "" : ", ") + variableName(v);
  out += fmt::format("variables: {}\n", variables.empty() ? "(none)" : variables);
  out += fmt::format("intermediate: {}\n", output->intermediate);
  out += optionsText(output->options());
  // Shows the weight setting next to the variable and constant fields, so the dump tells which of
  // the two was filled. The tally line below follows the same pattern.
  out += fmt::format("weight: {} variable {} constant {} weighted {}\n", orNone(output->weight()),
                     variableName(output->weightVariable), orNone(output->weightConstant), output->weighted);
  out += fmt::format("tally: {} variable {} constant {}\n", orNone(output->tally()),
                     variableName(output->tallyVariable), orNone(output->tallyConstant));
  out += fmt::format("sdc: {} key {} variable {}\n", orNone(output->sdcMethod()), orNone(output->sdcKey()),
                     variableName(output->sdcKeyVariable));
  out += fmt::format("savePath: {}\n", orNone(output->savePath));
  out += fmt::format("filterCode: {}\n", code(output->filterCode, constants));
  // The names are put in after code() has built its text, because the operands appear there as
  // plain numbers.
  if (output->type() == OUTPUT_TYPE_TABOP)
    out += fmt::format("tabopCode: {}\n", namedOutputs(code(output->tabopCode, constants), outputs));
  // Only this type gets the line with the listed tables and their entity; for other types the
  // fields are left out rather than shown as empty.
  if (output->type() == OUTPUT_TYPE_TABLIST) {
    std::string tables;
    for (TVorOutput* t : output->listedOutputs) tables += (tables.empty() ? "" : ", ") + t->name();
    out += fmt::format("listed: {} entity {}\n", tables, entityName(output->listEntity));
  }
  // The body pointer is null for outputs without an arealist, and then no columns line is written.
  if (TVorArealist* body = output->arealist()) {
    std::string columns;
    for (const TArealistColumn& c : body->columns()) {
      // A variable takes precedence over a table; a column with neither is listed as "code".
      const std::string column = c.variable != nullptr ? variableName(c.variable)
                                 : c.table != nullptr  ? "table " + c.table->name()
                                                       : "code";
      columns += (columns.empty() ? "" : ", ") + column;
    }
    out += fmt::format("columns: {}\n", columns);
  }
  // Tells only whether a distribution object exists; its contents are not read.
  out += fmt::format("cells: {}\n", output->distribution() != nullptr ? "built" : "(none)");
  return out;
}

}  // namespace

// Invalid UTF-8 throws before any stage is set up, so the caller gets the exception and *errors is
// left untouched.
std::string dumpOutputs(const std::string& text, TVorDictionary* dictionary, bool* errors) {
  if (utf8::find_invalid(text.begin(), text.end()) != text.end()) throw vor::exception("text is not valid UTF-8");
  TMessageLines listener;
  std::string dump;
  bool ended = false;
  {
    // The stages of the driver up to the TABLE pass, keeping the outputs after errors.
    antlr4::ANTLRInputStream input(text);
    VortabSpcLexer lexer(&input);
    antlr4::CommonTokenStream tokens(&lexer);
    TVorSpcParseInternal parser(&tokens);
    // Occupies index 0 before any pass adds a constant, so the entries that follow start at 1.
    parser.symbolTable()->push_back(TSymbolData{VAR_TYPE_INTEGER, std::int64_t{0}});
    parser.loadDictionaryNames(dictionary);
    TVorCompilerErrorListener errorListener(&listener);
    parser.removeErrorListeners();
    parser.addErrorListener(&errorListener);
    parser.setErrorHandler(std::make_shared<VortabSpcErrorStrategy>());
    antlr4::tree::ParseTree* tree = parser.program();
    // Declared outside the try block so that the list is still there for the cleanup after the
    // catch.
    std::vector<TVorDefine*> defines;
    try {
      if (parser.getNumberOfSyntaxErrors() == 0) {
        TSpcSymbols symbols(dictionary, &parser);
        runSymbolPasses(symbols, tree);
      }
      // Shared by the two passes below. It is null only if the RUNDEF pass did not run, and in
      // that case neither of them runs.
      std::shared_ptr<TVorRunDefInternal> runDef;
      if (parser.getNumberOfSyntaxErrors() == 0) {
        VortabSpcListenerRundef rundef(dictionary, &parser);
        antlr4::tree::ParseTreeWalker::DEFAULT.walk(&rundef, tree);
        runDef = rundef.runDef;
      }
      if (parser.getNumberOfSyntaxErrors() == 0) {
        VortabSpcListenerDefine pass(dictionary, &parser);
        pass.runDef = runDef;
        antlr4::tree::ParseTreeWalker::DEFAULT.walk(&pass, tree);
        // Takes the pointers out of the pass before it goes out of scope at the end of this block,
        // leaving it with an empty list. If the walk throws, the swap is not reached and the
        // cleanup below finds nothing to delete.
        defines.swap(*pass.defines);
      }
      if (parser.getNumberOfSyntaxErrors() == 0) {
        // The pass gets a pointer to the local list, not a copy, so that list has to outlive it.
        VortabSpcListenerTable tables(dictionary, &defines, &parser);
        tables.runDef = runDef;
        antlr4::tree::ParseTreeWalker::DEFAULT.walk(&tables, tree);
        // Runs inside the block because the outputs are read from the pass object, which ends with
        // it. Errors reported by the walk do not stop the loop; an exception does.
        for (TVorOutputInternal* output : tables.outputs)
          dump += outputText(output, *parser.symbolTable(), tables.outputs);
      }
    } catch (const vor::exception& e) {
      dump += fmt::format("-- compile ended: {}\n", e.what());
      ended = true;
    }
    // Reached after a normal end as well as after a caught vor::exception. By now the TABLE pass
    // that was using the list has been destroyed.
    for (TVorDefine* define : defines) delete define;
  }
  // Joins two sources: errors the listener heard, and a compile that ended by an exception.
  if (errors != nullptr) *errors = listener.errors || ended;
  return listener.lines + dump;
}

}  // namespace vor
