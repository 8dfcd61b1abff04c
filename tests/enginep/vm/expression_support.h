/*
 * Renders compiled code and sets of names as strings that tests can compare, and sets up a parser
 * over a text. The names overloads return comma-joined text in alphabetical order, so an expected
 * string never depends on where objects lie in memory. A ParsedText holds the whole chain from
 * characters to parser, so a test can call a grammar rule on parser and then read the messages
 * from listener.
 */
#pragma once

// Compiles single expressions of the command language over a dictionary and renders the result
// with names in place of addresses and constants resolved.

#include <antlr4-runtime.h>
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "VortabSpcLexer.h"
#include "collecting_listener.h"
#include "language/compiler_error_listener.h"
#include "vm/code_text.h"
#include "vm/expression_compiler.h"
#include "vm/instructions.h"
#include "vm/spc_code.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace vortest {

// The words as text (vor::codeText); outputs of table operations by the name that outputName gives.
inline std::string renderCode(const std::vector<std::int64_t>& code, const std::vector<TSymbolData>& constants,
                              const std::function<std::string(std::int64_t)>& outputName = {}) {
  if (!outputName) return vor::codeText(code, constants);
  std::string out;
  std::vector<std::int64_t> plain;
  // Hands the words gathered so far to codeText in one call and empties the buffer. It has to run
  // before an output operation is written and once after the loop, or the text would lose words or
  // change their order.
  const auto flush = [&] {
    if (plain.empty()) return;
    out += (out.empty() ? "" : " ") + vor::codeText(plain, constants);
    plain.clear();
  };
  for (std::size_t at = 0; at < code.size();) {
    const auto length = static_cast<std::size_t>(vor::instructionLength(code.data(), code.size(), at));
    const auto op = code[at];
    // An output opcode that is the last word has no operand to read, so it takes the other branch
    // and is rendered as a plain word.
    if ((op == OUTPUT_LOAD || op == OUTPUT_TOTAL || op == OUTPUT_SUM) && at + 1 < code.size()) {
      flush();
      out += (out.empty() ? "" : " ") + vor::instruction(op).name + " " + outputName(code[at + 1]);
    } else {
      // instructionLength can reach past the end, as it gives 2 for a lone CONCAT, so the copy is
      // clipped to the code.
      plain.insert(plain.end(), code.begin() + static_cast<std::ptrdiff_t>(at),
                   code.begin() + static_cast<std::ptrdiff_t>(std::min(at + length, code.size())));
    }
    at += length;
  }
  flush();
  return out;
}

// A set of pointers iterates by address, hence the second set keyed by name. Entities that share a
// name appear once, and an empty set gives an empty string.
inline std::string names(const std::set<TVorEntity*>& entities) {
  std::set<std::string> sorted;
  for (auto* e : entities) sorted.insert(e->name());
  std::string out;
  for (const auto& n : sorted) out += (out.empty() ? "" : ",") + n;
  return out;
}

inline std::string names(const std::set<TVorVariable*>& variables) {
  std::set<std::string> sorted;
  for (auto* v : variables) sorted.insert(v->fullName());
  std::string out;
  for (const auto& n : sorted) out += (out.empty() ? "" : ",") + n;
  return out;
}

inline std::string names(const std::set<std::string>& texts) {
  std::string out;
  for (const auto& n : texts) out += (out.empty() ? "" : ",") + n;
  return out;
}

// One parse context over a text, with its tokens and error listener, ready for a rule.
class ParsedText {
 public:
  // Members are initialised in the order of their declaration, and each stage takes the address of
  // an earlier one. That is why the public and private sections alternate; regrouping them would
  // hand out pointers to members not yet built.
  ParsedText(TVorDictionary* dictionary, const std::string& text)
      : input_(text), lexer_(&input_), tokens_(&lexer_), parser(&tokens_), errors_(&listener) {
    // Goes in before any rule runs, so constants that a parse appends come after it. Code from
    // guardInvalidInputs falls back to LDXCL 0, the constant at index 0.
    parser.symbolTable()->push_back(TSymbolData{VAR_TYPE_INTEGER, std::int64_t{0}});
    parser.loadDictionaryNames(dictionary);
    // ANTLR's default listener prints to the console; without this call, syntax errors would be
    // printed as well as collected.
    parser.removeErrorListeners();
    parser.addErrorListener(&errors_);
  }

  CollectingListener listener;

 private:
  antlr4::ANTLRInputStream input_;
  VortabSpcLexer lexer_;
  antlr4::CommonTokenStream tokens_;

 public:
  TVorSpcParseInternal parser;

 private:
  TVorCompilerErrorListener errors_;
};

}  // namespace vortest
