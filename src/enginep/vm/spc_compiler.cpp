#include "vm/spc_compiler.h"

#include <utf8.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "VortabSpcLexer.h"
#include "foundation/messages.h"
#include "language/compile_stop.h"
#include "language/compiler_error_listener.h"
#include "language/define_listener.h"
#include "language/depth_guard.h"
#include "language/lexer_error_listener.h"
#include "language/quiet_parse.h"
#include "language/rundef_listener.h"
#include "language/table_listener.h"
#include "language/spc_error_strategy.h"
#include "language/spc_symbols.h"
#include "output/output_internal.h"
#include "vm/define.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/encoding.h"
#include "vorengine/errors_listener.h"
#include "vorengine/utils.h"

namespace {
constexpr int kFileNotFound = 8;  // SE_0025
constexpr int kNotUtf8 = 114;     // SE_1021
constexpr int kTooDeep = 123;     // SE_0006
}  // namespace

TVorSpcCompiler::TVorSpcCompiler(TVorSpcErrorsListener* listener) : listener_(listener) {}

TVorSpcCompiler::~TVorSpcCompiler() {
  releaseOutputs();
  releaseDefines();
}

void TVorSpcCompiler::releaseOutputs() {
  for (auto* output : outputs_) delete output;
  outputs_.clear();
}

void TVorSpcCompiler::releaseDefines() {
  for (auto* define : defines_) delete define;
  defines_.clear();
}

void TVorSpcCompiler::compileFile(TVorDictionary* dictionary, const std::string& path) {
  if (!std::filesystem::exists(path)) throw vor::errorException(kFileNotFound, path);
  compileText(dictionary, vor::readWholeTextFile(path));
}

void TVorSpcCompiler::compileText(TVorDictionary* dictionary, const std::string& text) {
  // The runtime's input stream would throw on malformed UTF-8; the host hears one coded error
  // naming what the text seems to be instead.
  if (utf8::find_invalid(text.begin(), text.end()) != text.end()) {
    const std::string message = vor::formatErrorMessage(kNotUtf8, vor::uchardet_textEncoding(text));
    if (listener_ != nullptr) listener_->error(static_cast<vor::eSpcErrors>(kNotUtf8), message, 0, 0);
    return;
  }
  antlr4::ANTLRInputStream input(text);
  compile(dictionary, &input);
}

void TVorSpcCompiler::compile(TVorDictionary* dictionary, antlr4::ANTLRInputStream* input) {
  releaseOutputs();
  releaseDefines();
  runDef_.reset();

  // Declared in the order of making, so that they are released in the reverse order: the
  // strategy and the error listener before the parser with its tree, then the tokens and the
  // lexer. The parser shares the strategy, whose conjured tokens sit in the tree's error nodes.
  VortabSpcLexer lexer(input);
  antlr4::CommonTokenStream tokens(&lexer);
  // The tokens of a second, full parse, when the first one fails.
  std::optional<antlr4::CommonTokenStream> retried;
  TVorSpcParseInternal parser(&tokens);
  // Entry 0 is the integer 0, so that guard code reading constant 0 gets false; literals start at 1.
  parser.symbolTable()->push_back(TSymbolData{VAR_TYPE_INTEGER, std::int64_t{0}});
  parser.loadDictionaryNames(dictionary);

  TVorCompilerErrorListener errorListener(listener_);
  parser.removeErrorListeners();
  parser.addErrorListener(&errorListener);
  TVorLexerErrorListener lexerListener(&parser);
  auto strategy = std::make_shared<VortabSpcErrorStrategy>();

  // No program may nest deeper than the passes can walk: the guard stops the parser's own
  // recursion, the measure of the finished tree the operator chains, before any pass recurses.
  std::optional<TVorDepthGuard> guard;
  antlr4::tree::ParseTree* tree = vor::quickParse(lexer, parser, guard);
  if (tree == nullptr) {
    // The full parse reads the text again from its start, reporting what it finds.
    lexer.reset();
    lexer.removeErrorListeners();
    lexer.addErrorListener(&lexerListener);
    retried.emplace(&lexer);
    parser.setTokenStream(&*retried);
    parser.getInterpreter<antlr4::atn::ParserATNSimulator>()->setPredictionMode(antlr4::atn::PredictionMode::LL);
    parser.setErrorHandler(strategy);
    parser.removeParseListeners();
    guard.emplace();
    parser.addParseListener(&*guard);
    try {
      tree = parser.program();
    } catch (const TVorDepthGuard::TooDeep& deep) {
      parser.reportError(kTooDeep, deep.at, kMaxProgramDepth);
    }
  }
  parser.removeParseListeners();
  if (parser.getNumberOfSyntaxErrors() != 0) return;
  if (const auto deep = tooDeepAt(tree)) {
    parser.reportError(kTooDeep, *deep, kMaxProgramDepth);
    return;
  }
  parser.checkNumberLiterals(tree);
  if (parser.getNumberOfSyntaxErrors() != 0) return;

  {
    TSpcSymbols symbols(dictionary, &parser);
    vor::stopCompilingIfAsked();
    runSymbolPasses(symbols, tree);
  }
  if (parser.getNumberOfSyntaxErrors() != 0) return;
  vor::stopCompilingIfAsked();
  runRundefPass(dictionary, parser, tree);
  if (parser.getNumberOfSyntaxErrors() != 0) {
    runDef_.reset();
    return;
  }
  vor::stopCompilingIfAsked();
  runDefinePass(dictionary, parser, tree);
  if (parser.getNumberOfSyntaxErrors() != 0) return;
  vor::stopCompilingIfAsked();
  runTablePass(dictionary, parser, tree);
  if (parser.getNumberOfSyntaxErrors() != 0) return;
  symbols_ = std::shared_ptr<std::vector<TSymbolData>>(parser.releaseSymbolTable());
}

void TVorSpcCompiler::runRundefPass(TVorDictionary* dictionary, TVorSpcParseInternal& parser,
                                    antlr4::tree::ParseTree* tree) {
  VortabSpcListenerRundef listener(dictionary, &parser);
  antlr4::tree::ParseTreeWalker::DEFAULT.walk(&listener, tree);
  runDef_ = listener.runDef;
}

void TVorSpcCompiler::runDefinePass(TVorDictionary* dictionary, TVorSpcParseInternal& parser,
                                    antlr4::tree::ParseTree* tree) {
  VortabSpcListenerDefine listener(dictionary, &parser);
  listener.runDef = runDef_;
  antlr4::tree::ParseTreeWalker::DEFAULT.walk(&listener, tree);
  // The defines are the driver's from here, also after errors: the listener keeps none.
  defines_.insert(defines_.end(), listener.defines->begin(), listener.defines->end());
  listener.defines->clear();
}

// The TABLE pass appends its outputs to outputs_, even when it reported errors.
void TVorSpcCompiler::runTablePass(TVorDictionary* dictionary, TVorSpcParseInternal& parser,
                                   antlr4::tree::ParseTree* tree) {
  VortabSpcListenerTable listener(dictionary, &defines_, &parser);
  listener.runDef = runDef_;
  antlr4::tree::ParseTreeWalker::DEFAULT.walk(&listener, tree);
  // The outputs are the driver's from here, also after errors: the listener keeps none.
  outputs_.insert(outputs_.end(), listener.outputs.begin(), listener.outputs.end());
  listener.outputs.clear();
}
