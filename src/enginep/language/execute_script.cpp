/*
 * Turns a batch script into a list of program items with parameters. The text is checked for
 * UTF-8, lexed and parsed; only a tree without syntax errors is walked. For each item the walk
 * reads the program file, drops its comments and fills in the parameters on a scratch copy, just
 * to find unused parameters and unfilled placeholders. The items keep the program name and
 * parameters, not the filled text.
 */
#include "language/execute_script.h"

#include <antlr4-runtime.h>
#include <utf8.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "VortabExecuteLexer.h"
#include "foundation/messages.h"
#include "foundation/path_check.h"
#include "language/compiler_error_listener.h"
#include "language/exec_parse_internal.h"
#include "language/execute_listener.h"
#include "language/lexer_error_listener.h"
#include "language/spc_error_strategy.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace {

constexpr int kFileNotFound = 8;     // SE_0025
constexpr int kParamNotFound = 95;   // SE_0801
constexpr int kParamUnused = 36;     // SW_0800

// Runs before the input stream is built and before the old items are cleared, so a bad text leaves
// them as they were.
void requireUtf8(const std::string& text) {
  if (utf8::find_invalid(text.begin(), text.end()) != text.end()) {
    throw vor::exception("UTF-8 string contains an illegal byte sequence");
  }
}

}  // namespace

namespace vor {

std::string stripComments(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool inLine = false;
  bool inBlock = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (inLine) {
      if (c == '\n') inLine = false;
    } else if (inBlock) {
      if (c == '*' && next == '/') {
        inBlock = false;
        ++i;
      }
    } else if (c == '/' && next == '/') {
      inLine = true;
      ++i;
    } else if (c == '/' && next == '*') {
      inBlock = true;
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace vor

void TVorExecuteScript::parseFile(const std::string& path) {
  std::ifstream file(path);
  // Opening a directory as a stream can succeed on some platforms, hence the second test.
  if (!file.is_open() || std::filesystem::is_directory(path)) throw vor::errorException(kFileNotFound, path);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  requireUtf8(text);
  antlr4::ANTLRInputStream input(text);
  parseExecuteScript(input);
}

void TVorExecuteScript::parseText(const std::string& text) {
  requireUtf8(text);
  antlr4::ANTLRInputStream input(text);
  parseExecuteScript(input);
}

void TVorExecuteScript::parseExecuteScript(antlr4::ANTLRInputStream& input) {
  items_.clear();
  VortabExecuteLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  TVorExecParseInternal parser(&tokens);
  TVorCompilerErrorListener errorListener(listener_);
  parser.removeErrorListeners();
  parser.addErrorListener(&errorListener);
  // The lexer reports into the parser, so its errors raise the same count. Tokens are fetched
  // during the parse, so both listeners must be in place before program() runs.
  TVorLexerErrorListener lexerListener(&parser);
  lexer.removeErrorListeners();
  lexer.addErrorListener(&lexerListener);
  auto strategy = std::make_shared<VortabSpcErrorStrategy>();
  parser.setErrorHandler(strategy);

  antlr4::tree::ParseTree* tree = parser.program();
  // Tested before the walk: errors that the walk reports raise the same count but do not empty the
  // list.
  if (parser.getNumberOfSyntaxErrors() != 0) return;
  TVortabExecuteListener listener(&parser);
  antlr4::tree::ParseTreeWalker walker;
  walker.walk(&listener, tree);
  items_ = listener.items();
}

void TVortabExecuteListener::enterExecute_item(VortabExecuteParser::Execute_itemContext* ctx) {
  if (ctx->STRING() == nullptr) return;
  antlr4::Token* first = ctx->getStart();
  TVorExecuteItem item;
  item.program = ctx->STRING()->getText();
  vor::remove(item.program, '"');

  // Under a host's output root a path that leaves it is treated as missing.
  std::string path;
  try {
    path = vor::checkProgramPath(item.program, vor::PathAccess::Read);
  } catch (const vor::exception&) {
    parser_->reportError(kFileNotFound, first, item.program);
    return;
  }
  // With the error code a failed lookup answers false instead of throwing.
  std::error_code ec;
  // A folder (or a path that a NUL byte cuts down to one) exists but cannot be read as a program.
  if (!std::filesystem::is_regular_file(path, ec)) {
    parser_->reportError(kFileNotFound, first, item.program);
    return;
  }

  if (auto* list = ctx->exec_parm_list()) {
    for (auto* parm : list->exec_parm()) {
      if (parm->IDENTIFIER() == nullptr || parm->TEXT() == nullptr) continue;
      const std::string value = parm->TEXT()->getText();
      // Cuts the first and last character, so `{5}` becomes `5`; a text shorter than two
      // characters becomes empty.
      item.params.emplace_back(parm->IDENTIFIER()->getText(), value.size() >= 2 ? value.substr(1, value.size() - 2) : "");
    }
  }

  std::string text = vor::stripComments(vor::readWholeTextFile(path));
  for (const auto& [name, value] : item.params) {
    const std::string placeholder = "${" + name + "}";
    // Parameters are filled in one after another on the same text. A value holding `${b}` is
    // therefore filled by a later parameter b, and a second parameter with an already replaced
    // name counts as unused.
    if (text.find(placeholder) == std::string::npos) parser_->reportWarning(kParamUnused, first, name);
    vor::replaceAll(text, placeholder, value);
  }
  if (text.size() > 1) {
    const auto open = text.find("${");
    if (open != std::string::npos) {
      const auto close = text.find('}', open);
      // Only the first placeholder left over is reported; without a closing brace the rest of the
      // text stands for it. The item is still collected.
      const std::string placeholder = close == std::string::npos ? text.substr(open) : text.substr(open, close - open + 1);
      parser_->reportError(kParamNotFound, first, placeholder, item.program);
    }
  }
  items_.push_back(std::move(item));
}
