/*
 * Pins down the instruction table and the code container built on it. The table is compared entry
 * by entry with a checked-in text file, and instruction lengths are tested by walking a code
 * sequence from opcode to opcode. The SpcCode tests then cover how values become words and how
 * guardInvalidInputs wraps a block in jumps whose targets depend on those lengths.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vm/instructions.h"
#include "vm/spc_code.h"
#include "vorengine/instruction_set.h"

namespace {

struct Row {
  int opcode;
  std::string name;
  int operands;
};

// Reads opcode, name and operand count, separated by white space, from each line that is neither
// empty nor starts with #. A file that cannot be opened gives no rows, which the size assertion in
// the caller reports.
std::vector<Row> checkedInTable() {
  std::ifstream in(VOR_TEST_DATA_DIR "/vm/instructions.tsv");
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Row row{};
    fields >> row.opcode >> row.name >> row.operands;
    rows.push_back(row);
  }
  return rows;
}

TEST(InstructionSet, TableFollowsTheCheckedInTable) {
  const auto rows = checkedInTable();
  ASSERT_EQ(rows.size(), 118u);
  ASSERT_EQ(vor::instructionTable().size(), rows.size());
  std::vector<std::string> names;
  for (const auto& row : rows) {
    const auto& entry = vor::instruction(row.opcode);
    EXPECT_EQ(entry.name, row.name) << row.opcode;
    EXPECT_EQ(entry.operands, row.operands) << row.name;
    names.push_back(row.name);
  }
  // The names were gathered in file order, so this also fixes the order in which instructionSet
  // lists them.
  EXPECT_EQ(vor::instructionSet(), names);
  // The enumeration carries the same numbers.
  EXPECT_EQ(vor::instruction(NOOP).name, "NOOP");
  EXPECT_EQ(vor::instruction(OUTPUT_0D).name, "OUTPUT_0D");
  EXPECT_EQ(vor::instruction(STOPRUN).name, "STOPRUN");
}

TEST(InstructionSet, SettledCountsAndNumbersWithoutEntry) {
  EXPECT_EQ(vor::instruction(NOOP).operands, 0);
  EXPECT_EQ(vor::instruction(CMPCODE).operands, 1);
  EXPECT_EQ(vor::instruction(CONCAT).operands, -1);
  // The numbers cover a gap inside the table, one below it, one above it, and 1 << 40, which would
  // become 0 if a lookup narrowed it to 32 bits.
  for (std::int64_t opcode : {std::int64_t{74}, std::int64_t{-1}, std::int64_t{119}, std::int64_t{1} << 40}) {
    EXPECT_EQ(vor::instruction(opcode).name, "") << opcode;
    EXPECT_EQ(vor::instruction(opcode).operands, 0) << opcode;
  }
  // Lookups of numbers without entry leave the table as it was.
  EXPECT_EQ(vor::instructionTable().size(), 118u);
  const auto names = vor::instructionSet();
  EXPECT_EQ(names[73], "RESET");
  // A position in this list is not an opcode: STOPRUN sits at index 74, although the number 74 has
  // no entry.
  EXPECT_EQ(names[74], "STOPRUN");
}

TEST(InstructionSet, SteppingOverCodeFindsEveryInstruction) {
  // CONCAT with three variables takes 2 + 3 words; the next instruction follows the last operand.
  const std::vector<std::int64_t> code{LOAD_VARIABLE, 100, CONCAT, 3, 11, 12, 13, SUBSTR, 2, -1,
                                       JMP_ON_INVALID, 200, 0, ADD, CONCAT, 0, STOPRUN};
  std::vector<std::int64_t> starts;
  for (std::size_t at = 0; at < code.size(); at += vor::instructionLength(code.data(), code.size(), at))
    starts.push_back(static_cast<std::int64_t>(at));
  // The steps are 2, 5, 3, 3, 1 and 2 words. A CONCAT with count 0 still takes two words, so 14
  // leads to 16, and operands such as 200 or -1 are never taken for opcodes.
  EXPECT_EQ(starts, (std::vector<std::int64_t>{0, 2, 7, 10, 13, 14, 16}));
  // A count word cut off by the end of the code steps by two.
  const std::vector<std::int64_t> cut{CONCAT};
  // The result is larger than the one word present, so a loop on at < size ends, but a caller that
  // copies words has to clip.
  EXPECT_EQ(vor::instructionLength(cut.data(), cut.size(), 0), 2);
}

TEST(SpcCode, EmitWritesOperationsIntegersAndAddresses) {
  TSpcCode code;
  int object = 0;
  code.emit(LOAD_VARIABLE, &object, LDXCL, std::int64_t{7}, AND);
  code.emit(3.5);  // no word for a value of another kind
  // One word each for LOAD_VARIABLE, the address, LDXCL, 7 and AND; the 3.5 added nothing.
  ASSERT_EQ(code.code.size(), 5u);
  EXPECT_EQ(code.code[0], LOAD_VARIABLE);
  EXPECT_EQ(code.code[1], reinterpret_cast<std::intptr_t>(&object));
  EXPECT_EQ(code.code[3], 7);
  EXPECT_EQ(code.code[4], AND);
  code.append({1, 2});
  EXPECT_EQ(code.code.size(), 7u);
}

TEST(SpcCode, GuardJumpsPastTheBlockToConstantZero) {
  // These addresses belong to no object and serve only as words and set members, so the guard must
  // not follow them.
  auto* a = reinterpret_cast<TVorVariable*>(std::intptr_t{0x1000});
  auto* b = reinterpret_cast<TVorVariable*>(std::intptr_t{0x2000});
  TSpcCode code(4, {LOAD_VARIABLE, 0x1000, LOAD_VARIABLE, 0x2000, GT}, {}, {a, b});
  code.guardInvalidInputs();
  // Each of the two variables puts a three-word JMP_ON_INVALID in front. The target is 2 * 3 guard
  // words + 5 block words + 1 RETURN = 12, the index of the LDXCL 0 that replaces the result when
  // an input is invalid.
  const std::vector<std::int64_t> expected{JMP_ON_INVALID, 0x1000, 12, JMP_ON_INVALID, 0x2000, 12,
                                           LOAD_VARIABLE, 0x1000, LOAD_VARIABLE, 0x2000, GT, RETURN,
                                           LDXCL, 0, RETURN};
  EXPECT_EQ(code.code, expected);
  EXPECT_EQ(code.entity, nullptr);

  TSpcCode constant(1, {LDXCL, 1}, {}, {});
  constant.guardInvalidInputs();
  // Without variables there is nothing to guard, so the code stays as it was and gets no RETURN
  // either.
  EXPECT_EQ(constant.code, (std::vector<std::int64_t>{LDXCL, 1}));
}

}  // namespace
