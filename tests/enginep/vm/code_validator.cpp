/*
 * Walks an instruction array twice. The first walk steps from opcode to opcode by instruction
 * length and records where each one starts; the second visits those starts, reads the target of
 * every jumping opcode and looks it up among them. For a subroutine call it also scans the called
 * block. Faults are collected rather than thrown, so one run can report several.
 */
#include "code_validator.h"

#include <set>
#include <utility>

#include "vm/instructions.h"

namespace vortest {
namespace {

// The operand index of the jump target of each jumping opcode.
int targetOperand(std::int64_t opcode) {
  // Index 0 holds the opcode itself, so 0 is free to mean "no jump target". A JMP at 10 has its
  // target in code[11], a JMP_ON_MISSING at 10 in code[12].
  switch (opcode) {
    case JMP:
    case CALL_SUBROUTINE:
    case JMP_ON_FALSE:
      return 1;
    case READ_NEXT_ENTALL:
    case CHECK_SELECTION:
    case JMP_ON_INVALID:
    case JMP_ON_MISSING:
    case JMP_ON_NOTAPP:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

std::vector<std::string> validateCode(const std::vector<std::int64_t>& code) {
  std::vector<std::string> faults;
  std::vector<std::size_t> starts;
  std::set<std::size_t> startSet;
  std::size_t at = 0;
  while (at < code.size()) {
    if (code[at] != POST_PROCESS && vor::instruction(code[at]).name.empty())
      faults.push_back("unknown opcode " + std::to_string(code[at]) + " at " + std::to_string(at));
    starts.push_back(at);
    startSet.insert(at);
    at += static_cast<std::size_t>(vor::instructionLength(code.data(), code.size(), at));
  }
  if (at != code.size()) faults.push_back("the last instruction runs past the end");
  // The size test must come first: with fewer than two starts, starts.size() - 2 would wrap
  // around.
  if (starts.size() < 2 || code[starts[starts.size() - 2]] != POST_PROCESS || code[starts.back()] != STOPRUN)
    faults.push_back("the code does not end with post-processing and STOPRUN");
  for (std::size_t start : starts) {
    const int operand = targetOperand(code[start]);
    if (operand == 0 || start + static_cast<std::size_t>(operand) >= code.size()) continue;
    const std::int64_t target = code[start + static_cast<std::size_t>(operand)];
    const std::string where = vor::instruction(code[start]).name + " at " + std::to_string(start);
    // Recorded starts all lie below code.size(), so this lookup also refuses a target at or past
    // the end.
    if (target < 0 || startSet.count(static_cast<std::size_t>(target)) == 0) {
      faults.push_back(where + " jumps to " + std::to_string(target) + ", not an instruction start");
      continue;
    }
    if (static_cast<std::size_t>(target) == start) faults.push_back(where + " jumps to itself");
    if (code[start] != CALL_SUBROUTINE) continue;
    bool returned = false;
    // The scan is linear and follows no jumps; it ends at the first RETURN, at STOPRUN or at the
    // end of the code.
    for (std::size_t walk = static_cast<std::size_t>(target); walk < code.size() && !returned;
         walk += static_cast<std::size_t>(vor::instructionLength(code.data(), code.size(), walk))) {
      if (code[walk] == RETURN) returned = true;
      if (code[walk] == CALL_SUBROUTINE) faults.push_back(where + " calls a block that calls again");
      if (code[walk] == STOPRUN) break;
    }
    if (!returned) faults.push_back(where + " calls a block without RETURN");
  }
  return faults;
}

}  // namespace vortest
