#pragma once

// Compiles single expressions of the command language over a dictionary and renders the result
// with names in place of addresses and constants resolved.

#include <antlr4-runtime.h>
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "VortabSpcLexer.h"
#include "collecting_listener.h"
#include "language/compiler_error_listener.h"
#include "vm/expression_compiler.h"
#include "vm/instructions.h"
#include "vm/spc_code.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace vortest {

inline std::string constantText(const std::vector<TSymbolData>& constants, std::int64_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= constants.size()) return fmt::format("#{}=?", index);
  const auto& value = constants[static_cast<std::size_t>(index)].value;
  if (const auto* i = std::get_if<std::int64_t>(&value)) return fmt::format("#{}={}", index, *i);
  if (const auto* d = std::get_if<double>(&value)) return fmt::format("#{}={}", index, *d);
  if (const auto* s = std::get_if<std::string>(&value)) return fmt::format("#{}=\"{}\"", index, *s);
  return fmt::format("#{}=?", index);
}

inline std::string variableText(std::int64_t word) {
  if (word == 0) return "null";
  return reinterpret_cast<TVorVariable*>(static_cast<std::intptr_t>(word))->fullName();
}

// "LOAD_VARIABLE PERSON.AGE LDXCL #1=15 GT": opcodes by name, variables by full name, entities
// and outputs by name, constants as #index=value.
inline std::string renderCode(const std::vector<std::int64_t>& code, const std::vector<TSymbolData>& constants,
                              const std::function<std::string(std::int64_t)>& outputName = {}) {
  std::string out;
  for (std::size_t at = 0; at < code.size();) {
    const auto op = code[at];
    const auto& entry = vor::instruction(op);
    if (!out.empty()) out += ' ';
    out += entry.name.empty() ? fmt::format("?{}", op) : entry.name;
    const auto word = [&](std::size_t i) { return at + i < code.size() ? code[at + i] : 0; };
    switch (op) {
      case LOAD_VARIABLE:
      case MISSING:
      case NOTAPP:
        out += " " + variableText(word(1));
        break;
      case LDXCL:
      case POS:
        out += " " + constantText(constants, word(1));
        break;
      case CMPCODE:
        out += " " + (word(1) == 0 ? std::string("null")
                                   : reinterpret_cast<TVorEntity*>(static_cast<std::intptr_t>(word(1)))->name());
        break;
      case SUBSTR:
        out += fmt::format(" {} {}", word(1), word(2));
        break;
      case CONCAT:
        out += fmt::format(" {}", word(1));
        for (std::int64_t i = 0; i < word(1); ++i) out += " " + variableText(word(2 + static_cast<std::size_t>(i)));
        break;
      case OUTPUT_LOAD:
      case OUTPUT_TOTAL:
      case OUTPUT_SUM:
        out += " " + (outputName ? outputName(word(1)) : fmt::format("{}", word(1)));
        break;
      default:
        for (int i = 1; i <= entry.operands; ++i) out += fmt::format(" {}", word(static_cast<std::size_t>(i)));
    }
    at += static_cast<std::size_t>(vor::instructionLength(code.data(), code.size(), at));
  }
  return out;
}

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
  ParsedText(TVorDictionary* dictionary, const std::string& text)
      : input_(text), lexer_(&input_), tokens_(&lexer_), parser(&tokens_), errors_(&listener) {
    parser.symbolTable()->push_back(TSymbolData{VAR_TYPE_INTEGER, std::int64_t{0}});
    parser.loadDictionaryNames(dictionary);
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
