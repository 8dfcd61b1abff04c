// The program listing of the assembler.
#include <fmt/format.h>

#include <algorithm>

#include "output/output_internal.h"
#include "vm/define.h"
#include "vm/spc_assembler.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace {

// Turns assembled code back into readable lines, one for each instruction and one for each
// operand. print_assembler walks the code words from address 0, mixing in comments and subroutine
// labels, and hands each operand to printOperand. Operands that are object addresses are shown by
// name; the others are printed as numbers.
const char* const kIndent = "       ";

// Gives an address the integer form used for code words, so the two can be compared directly.
std::int64_t word(const void* object) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)); }

}  // namespace

bool TVorSpcAssembler::printOperand(std::int64_t value, std::vector<std::string>& lines) {
  for (TVorVariable* v : variables)
    if (word(v) == value) return lines.push_back(kIndent + v->fullName()), true;
  for (TVorEntity* e : entities)
    if (word(e) == value) return lines.push_back(kIndent + e->name()), true;
  // Code may refer to a table through its distribution or arealist, so those addresses also give
  // the table's name. The null checks matter: without them an operand of 0 would match a table
  // that has no distribution.
  for (TVorOutput* o : outputs) {
    auto* output = dynamic_cast<TVorOutputInternal*>(o);
    if (word(o) == value ||
        (output != nullptr && ((output->distribution() != nullptr && word(output->distribution()) == value) ||
                               (output->arealist() != nullptr && word(output->arealist()) == value))))
      return lines.push_back(kIndent + o->name()), true;
  }
  for (TVorDefine* d : defines)
    if (word(d) == value) return lines.push_back(kIndent + d->fullName()), true;
  return false;
}

std::vector<std::string> TVorSpcAssembler::print_assembler() {
  std::vector<std::string> lines{"Tables:"};
  for (TVorOutput* o : outputs) lines.push_back(fmt::format("  {}[dim={}]", o->name(), o->dimension()));
  lines.emplace_back();
  // This cursor only moves forward, so subroutines must be in ascending order of start.
  std::size_t nextSubroutine = 0;
  std::size_t at = 0;
  while (at < code.size()) {
    const auto address = static_cast<std::int64_t>(at);
    if (auto comment = comments.find(address); comment != comments.end())
      lines.push_back(fmt::format("{}/** {} */", kIndent, comment->second));
    while (nextSubroutine < subroutines.size() && subroutines[nextSubroutine].start < address) ++nextSubroutine;
    if (nextSubroutine < subroutines.size() && subroutines[nextSubroutine].start == address)
      lines.push_back("_______.sub_" + subroutines[nextSubroutine++].name);
    const std::int64_t opcode = code[at];
    const vor::TVorInstruction& instruction = vor::instruction(opcode);
    lines.push_back(fmt::format("[{:>3}]: {}({})", address, instruction.name, instruction.operands));
    // Never read past the end, even for a truncated last instruction.
    const std::size_t length =
        std::min(static_cast<std::size_t>(vor::instructionLength(code.data(), code.size(), at)), code.size() - at);
    // Word 0 is the opcode, so operands start at 1. With 10 words and a four-word instruction at
    // 8, length is cut to 2: one operand is printed and the loop ends at 10.
    for (std::size_t k = 1; k < length; ++k)
      if (!printOperand(code[at + k], lines)) lines.push_back(fmt::format("{}{}", kIndent, code[at + k]));
    if (opcode == STOPRUN) lines.emplace_back("----Subroutines start----");
    at += length;
  }
  return lines;
}
