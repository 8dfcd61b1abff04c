/*
 * Turns an array of machine words into one line of readable text. The walk goes from instruction
 * to instruction, takes the name and operand count of each from the instruction table, and chooses
 * by opcode whether operands read as object names, constants or plain numbers. Object operands are
 * addresses held in integers, so the variables and entities behind them must still be alive when
 * the text is made.
 */
#include "vm/code_text.h"

#include <fmt/format.h>

#include <variant>

#include "vm/instructions.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace vor {
namespace {

// An index outside the table, or a value that is neither integer, real nor text, reads as "#7=?"
// instead of failing.
std::string constantText(const std::vector<TSymbolData>& constants, std::int64_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= constants.size()) return fmt::format("#{}=?", index);
  const auto& value = constants[static_cast<std::size_t>(index)].value;
  if (const auto* i = std::get_if<std::int64_t>(&value)) return fmt::format("#{}={}", index, *i);
  if (const auto* d = std::get_if<double>(&value)) return fmt::format("#{}={}", index, *d);
  if (const auto* s = std::get_if<std::string>(&value)) return fmt::format("#{}=\"{}\"", index, *s);
  return fmt::format("#{}=?", index);
}

template <typename T>
T* object(std::int64_t word) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(word));
}

std::string variableText(std::int64_t word) { return word == 0 ? "null" : object<TVorVariable>(word)->fullName(); }

std::string entityText(std::int64_t word) { return word == 0 ? "null" : object<TVorEntity>(word)->name(); }

}  // namespace

std::string codeText(const std::vector<std::int64_t>& code, const std::vector<TSymbolData>& constants) {
  std::string out;
  for (std::size_t at = 0; at < code.size();) {
    const auto op = code[at];
    const auto& entry = instruction(op);
    // Words past the end read as 0, so a program that stops inside an instruction still prints,
    // with "null" for an object operand.
    const auto word = [&](std::size_t i) { return at + i < code.size() ? code[at + i] : 0; };
    if (!out.empty()) out += ' ';
    out += entry.name.empty() ? fmt::format("{}", op) : entry.name;
    switch (op) {
      case LOAD_VARIABLE:
      case MISSING:
      case NOTAPP:
      case STORE_VARIABLE:
      case JMP_ON_INVALID:
      case JMP_ON_MISSING:
      case JMP_ON_NOTAPP:
        out += " " + variableText(word(1));
        if (entry.operands == 2) out += fmt::format(" {}", word(2));
        break;
      case LDXCL:
      case POS:
        out += " " + constantText(constants, word(1));
        break;
      case CMPCODE:
        out += " " + entityText(word(1));
        break;
      case CONCAT:
        // The count comes first and the variables follow from word 2 on: a count of 2 makes an
        // instruction of four words.
        out += fmt::format(" {}", word(1));
        for (std::int64_t i = 0; i < word(1); ++i) out += " " + variableText(word(2 + static_cast<std::size_t>(i)));
        break;
      default:
        for (int i = 1; i <= entry.operands; ++i) out += fmt::format(" {}", word(static_cast<std::size_t>(i)));
    }
    // The loop advances nowhere else, so the length must be at least 1.
    at += static_cast<std::size_t>(instructionLength(code.data(), code.size(), at));
  }
  return out;
}

}  // namespace vor
