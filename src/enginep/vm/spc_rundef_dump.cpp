/*
 * Compiles a program's text as far as its run definition and renders that as plain lines of text.
 * dumpRunDef sets up the parser, then runs the symbol passes and the run-definition walk over one
 * parse tree, each only while the parser's syntax-error count is still zero. The messages gather
 * in a listener and stand before the dump in the result. The compiled conditions are printed with
 * the parser's constant table, so the dump is built while the parser still lives.
 */
#include "vm/spc_rundef_dump.h"

#include <fmt/format.h>
#include <utf8.h>

#include <memory>
#include <optional>

#include "VortabSpcLexer.h"
#include "language/compiler_error_listener.h"
#include "language/rundef_listener.h"
#include "language/spc_error_strategy.h"
#include "language/spc_symbols.h"
#include "vm/message_lines.h"
#include "vm/code_text.h"
#include "vm/rundef_internal.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/errors_listener.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace vor {
namespace {

// The quotes set a text that is present but empty, shown as "", apart from one that was never
// given.
std::string optionalText(const std::optional<std::string>& text) {
  return text.has_value() ? fmt::format("\"{}\"", *text) : "(unset)";
}

// A code without words still shows a type other than 0: type 2 gives "type 2, no words", while
// type 0 gives "(empty)".
std::string codeLine(const TSpcCode& code, const std::vector<TSymbolData>& constants) {
  if (code.empty()) return code.type == 0 ? "(empty)" : fmt::format("type {}, no words", code.type);
  return fmt::format("type {}: {}", code.type, codeText(code.code, constants));
}

std::string runDefText(TVorRunDefInternal& runDef, TVorDictionary* dictionary,
                       const std::vector<TSymbolData>& constants) {
  std::string out = "-- run definition\n";
  out += fmt::format("name: {}\n", optionalText(runDef.name));
  out += fmt::format("title: {}\n", optionalText(runDef.title));
  out += fmt::format("sdcMethod: {}\n", optionalText(runDef.sdcMethod));
  out += fmt::format("noWeight: {}\n", runDef.noWeight);
  out += fmt::format("autoWeight: {}\n", runDef.autoWeight);
  out += fmt::format("decimals: {}\n", runDef.decimals);
  out += fmt::format("decimalsGiven: {}\n", runDef.decimalsGiven);
  out += fmt::format("filterExpression: {}\n", optionalText(runDef.filterExpression));
  out += fmt::format("filterLabel: {}\n", optionalText(runDef.filterLabel));
  out += fmt::format("filterType: {}\n", static_cast<int>(runDef.filterType));
  if (!runDef.selection) {
    out += "selection: (none)\n";
  } else {
    auto& selection = *runDef.selection;
    out += fmt::format("selection: type {} label \"{}\" source \"{}\"\n", selection.type(), selection.label(),
                       selection.source());
    // The codes are asked for entity by entity, so without a dictionary the selection is shown by
    // its heading line alone.
    if (dictionary != nullptr) {
      dictionary->forEachEntity([&](TVorEntity* entity) {
        for (const auto& [code, explicitly] : selection.codes(entity))
          out += fmt::format("  {} {} {}\n", entity->name(), code, explicitly ? "explicit" : "derived");
      });
    }
  }
  out += fmt::format("graphStyle: {}\n", optionalText(runDef.graphStyle));
  out += fmt::format("mapStyle: {}\n", optionalText(runDef.mapStyle));
  out += fmt::format("tableStyle: {}\n", optionalText(runDef.tableStyle));
  out += fmt::format("universeCode: {}\n", codeLine(runDef.universeCode, constants));
  out += fmt::format("selectionCode: {}\n", codeLine(runDef.selectionCode, constants));
  return out;
}

}  // namespace

std::string dumpRunDef(const std::string& text, TVorDictionary* dictionary, bool* errors) {
  // Refused before any stage runs: the caller gets an exception and *errors keeps the value it
  // had.
  if (utf8::find_invalid(text.begin(), text.end()) != text.end()) throw vor::exception("text is not valid UTF-8");
  // Declared outside the block because its error flag is read after the parser is gone.
  TMessageLines listener;
  std::string out;
  {
    // The stages of the driver up to the RUNDEF pass, keeping the run definition after errors.
    antlr4::ANTLRInputStream input(text);
    VortabSpcLexer lexer(&input);
    antlr4::CommonTokenStream tokens(&lexer);
    TVorSpcParseInternal parser(&tokens);
    // Goes in before any pass runs, so this integer 0 precedes whatever constants they append.
    parser.symbolTable()->push_back(TSymbolData{VAR_TYPE_INTEGER, std::int64_t{0}});
    parser.loadDictionaryNames(dictionary);
    TVorCompilerErrorListener errorListener(&listener);
    // The runtime's parser starts with a listener that prints to the console; without this,
    // messages would appear there too.
    parser.removeErrorListeners();
    parser.addErrorListener(&errorListener);
    parser.setErrorHandler(std::make_shared<VortabSpcErrorStrategy>());
    // The parser owns the tree, which is valid only as long as the parser is.
    antlr4::tree::ParseTree* tree = parser.program();
    std::string dump;
    if (parser.getNumberOfSyntaxErrors() == 0) {
      {
        TSpcSymbols symbols(dictionary, &parser);
        runSymbolPasses(symbols, tree);
      }
      // The count is never reset in between, so zero here means the symbol passes reported no
      // error either.
      if (parser.getNumberOfSyntaxErrors() == 0) {
        VortabSpcListenerRundef rundef(dictionary, &parser);
        antlr4::tree::ParseTreeWalker::DEFAULT.walk(&rundef, tree);
        dump = runDefText(*rundef.runDef, dictionary, *parser.symbolTable());
      }
    }
    out = listener.lines + dump;
  }
  // Assigned on either outcome, so a value left from an earlier call does not linger.
  if (errors != nullptr) *errors = listener.errors;
  return out;
}

}  // namespace vor
