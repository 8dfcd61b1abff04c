// The assembler's building blocks (emit, relocate, comments, the guard narrowing) and the shape of
// the code it lays out: the run entity and the guards of defines, switch cases and output filters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_support.h"
#include "vm/spc_assembler.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace {

using Code = std::vector<std::int64_t>;

// Moving a block by 120 must turn a target of 7 into 127 and leave other words alone. The target
// is the third word of a guard, after the variable, but the second word of JMP_ON_FALSE. A plain
// JMP keeps its operand.
TEST(Assembler, RelocateMovesTheTargetsOfTheGuardsAndOfJmpOnFalseOnly) {
  struct Case {
    const char* what;
    Code block;
    Code expected;
  };
  // In the CONCAT row the final JMP_ON_FALSE does move, from 3 to 123, which shows that the walk
  // is back in step after the four words.
  const Case cases[] = {
      {"invalid guard", {JMP_ON_INVALID, 5, 7, RETURN}, {JMP_ON_INVALID, 5, 127, RETURN}},
      {"missing guard", {JMP_ON_MISSING, 5, 7}, {JMP_ON_MISSING, 5, 127}},
      {"not-applicable guard", {JMP_ON_NOTAPP, 5, 7}, {JMP_ON_NOTAPP, 5, 127}},
      {"false jump", {JMP_ON_FALSE, 7}, {JMP_ON_FALSE, 127}},
      // The words of CONCAT look like opcodes but are stepped over as 4 words.
      {"concat", {CONCAT, 2, JMP_ON_FALSE, 7, JMP_ON_FALSE, 3}, {CONCAT, 2, JMP_ON_FALSE, 7, JMP_ON_FALSE, 123}},
      {"other operands", {LDXCL, 7, JMP, 7, READ_VAR, 7}, {LDXCL, 7, JMP, 7, READ_VAR, 7}},
  };
  for (const auto& c : cases) {
    // relocate changes the block in place, so it works on a copy and the table stays const.
    Code block = c.block;
    TVorSpcAssembler::relocate(block, 120);
    EXPECT_EQ(block, c.expected) << c.what;
  }
}

// The instruction's length decides how many operand words are written, not the list passed in.
// Surplus operands are dropped, as 5 and 6 are for JMP, and missing ones are filled with 0, as
// after the 3 of JMP_ON_INVALID.
TEST(Assembler, EmitStepsByTheInstructionTable) {
  auto dictionary = vortest::readLanguageCensus();
  TVorSpcAssembler assembler(dictionary.get());
  assembler.emit(JMP, {4, 5, 6});
  assembler.emit(POST_PROCESS, {1, 2});
  assembler.emit(NOOP, {9});
  assembler.emit(CMPCODE, {8, 9});
  assembler.emit(JMP_ON_INVALID, {3});
  EXPECT_EQ(assembler.code, (Code{JMP, 4, POST_PROCESS, NOOP, CMPCODE, 8, JMP_ON_INVALID, 3, 0}));
}

// Comments are keyed by the address of the next word to be emitted. The first two share address 0;
// STOPRUN takes one word, so the third lands at 1. No instruction follows there, and the listing
// does not print it.
TEST(Assembler, ALaterCommentAtOneAddressReplacesTheEarlier) {
  auto dictionary = vortest::readLanguageCensus();
  TVorSpcAssembler assembler(dictionary.get());
  assembler.addComment("first");
  assembler.addComment("second");
  assembler.emit(STOPRUN);
  assembler.addComment("third");
  EXPECT_EQ(assembler.comments, (std::map<std::int64_t, std::string>{{0, "second"}, {1, "third"}}));
  const auto lines = assembler.print_assembler();
  EXPECT_EQ(lines, (std::vector<std::string>{"Tables:", "", "       /** second */", "[  0]: STOPRUN(0)",
                                             "----Subroutines start----"}));
}

// The arguments say whether MISSING and NOTAPP are tested, in that order. A tested state has to
// reach the expression, so the guard skips only the other one, and with both tested there is
// nothing left to skip.
TEST(Assembler, GuardsFollowTheTestedStates) {
  EXPECT_EQ(vor::guardOpcode(false, false), JMP_ON_INVALID);
  EXPECT_EQ(vor::guardOpcode(true, false), JMP_ON_NOTAPP);
  EXPECT_EQ(vor::guardOpcode(false, true), JMP_ON_MISSING);
  EXPECT_EQ(vor::guardOpcode(true, true), NOOP);
}

TEST(Assembler, NarrowedFilterGuardsKeepTheirTarget) {
  // Two guards to LDXCL 0; variable 11 is tested for both states, 12 for MISSING only.
  Code block{JMP_ON_INVALID, 11, 15, JMP_ON_INVALID, 12, 15, MISSING, 11, NOTAPP, 11, OR, MISSING, 12, OR, RETURN,
             LDXCL, 0, RETURN};
  // The guard for variable 11 disappears, since both its states are tested, and the one for 12
  // becomes JMP_ON_NOTAPP. Losing those three words moves LDXCL from 15 to 12, so the remaining
  // target has to move with it.
  vor::narrowFilterGuards(block, 2);
  EXPECT_EQ(block, (Code{JMP_ON_NOTAPP, 12, 12, MISSING, 11, NOTAPP, 11, OR, MISSING, 12, OR, RETURN, LDXCL, 0,
                         RETURN}));
  // Follows the target through the narrowed code itself, so it holds independently of the literal
  // 12.
  EXPECT_EQ(block[static_cast<std::size_t>(block[2])], LDXCL);
}

// Every guard of the assembled program as "OPCODE ENTITY.VARIABLE", in code order.
std::vector<std::string> guards(const std::string& program) {
  auto dictionary = vortest::readLanguageCensus();
  vortest::AssembledProgram assembled(dictionary.get(), program);
  std::vector<std::string> out;
  // The walk goes by instruction length because operand words, such as constants and addresses,
  // could otherwise be mistaken for guard opcodes.
  const Code& code = assembled.assembler.code;
  for (std::size_t at = 0; at < code.size();
       at += static_cast<std::size_t>(vor::instructionLength(code.data(), code.size(), at))) {
    if (code[at] != JMP_ON_INVALID && code[at] != JMP_ON_MISSING && code[at] != JMP_ON_NOTAPP) continue;
    // The word after a guard opcode is the variable's address stored as an integer. It is valid
    // only while the local dictionary lives, so names are turned into strings before returning.
    auto* variable = reinterpret_cast<TVorVariable*>(static_cast<std::intptr_t>(code[at + 1]));
    out.push_back(vor::instruction(code[at]).name + " " + variable->fullName());
  }
  return out;
}

// An expression that tests neither state, such as SCHOOL + 1, gets the full guard. Testing one
// state narrows the guard to the other, and switch conditions follow the same rule.
TEST(Assembler, DefinesAndSwitchCasesSkipOnlyWhatTheirExpressionCannotTell) {
  struct Case {
    const char* program;
    std::vector<std::string> guards;
  };
  const Case cases[] = {
      {"DEFINE PERSON.X AS PERSON.SCHOOL + 1", {"JMP_ON_INVALID PERSON.SCHOOL"}},
      {"DEFINE PERSON.X AS MISSING(PERSON.SCHOOL)", {"JMP_ON_NOTAPP PERSON.SCHOOL"}},
      {"DEFINE PERSON.X AS NOTAPP(PERSON.SCHOOL)", {"JMP_ON_MISSING PERSON.SCHOOL"}},
      // Tested in both states: true on exactly the records a guard would skip, so none.
      {"DEFINE PERSON.X AS MISSING(PERSON.SCHOOL) OR NOTAPP(PERSON.SCHOOL)", {}},
      {"DEFINE PERSON.X AS SWITCH CASE MISSING(PERSON.SCHOOL) OR NOTAPP(PERSON.SCHOOL) ASSIGN 1 ELSE 2", {}},
      {"DEFINE PERSON.X AS SWITCH CASE NOTAPP(PERSON.SCHOOL) ASSIGN 1 ELSE 2", {"JMP_ON_MISSING PERSON.SCHOOL"}},
  };
  for (const auto& c : cases) EXPECT_EQ(guards(c.program), c.guards) << c.program;
}

// Only the filter's variable is guarded; the tabulated PERSON.SEX gets no guard in these programs.
TEST(Assembler, OutputFiltersAreNarrowedLikeDefineGuards) {
  struct Case {
    const char* program;
    std::vector<std::string> guards;
  };
  const Case cases[] = {
      {"TABLE T FREQ PERSON.SEX FILTER PERSON.AGE >= 15", {"JMP_ON_INVALID PERSON.AGE"}},
      {"TABLE T FREQ PERSON.SEX FILTER MISSING(PERSON.SCHOOL)", {"JMP_ON_NOTAPP PERSON.SCHOOL"}},
      {"TABLE T FREQ PERSON.SEX FILTER NOTAPP(PERSON.SCHOOL)", {"JMP_ON_MISSING PERSON.SCHOOL"}},
      {"TABLE T FREQ PERSON.SEX FILTER MISSING(PERSON.SCHOOL) OR NOTAPP(PERSON.SCHOOL)", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(guards(c.program), c.guards) << c.program;
}

// When the used entities lie on one branch, the run starts at the topmost of them. PERSON and
// DEATH lie on different branches, so that run starts at the root, COUNTRY. The entity list also
// takes in levels the program never names: SEX by PROVCODE brings in HOUSEHOLD between PROV and
// PERSON.
TEST(Assembler, TheRunEntityIsTheTopOfOneBranchOrTheRoot) {
  struct Case {
    const char* program;
    const char* runEntity;
    std::vector<std::string> entities;
  };
  const Case cases[] = {
      {"TABLE T FREQ PERSON.SEX", "PERSON", {"PERSON"}},
      {"TABLE T FREQ PERSON.SEX BY HOUSEHOLD.ROOMS", "HOUSEHOLD", {"HOUSEHOLD", "PERSON"}},
      {"TABLE T FREQ PERSON.SEX BY PROV.PROVCODE", "PROV", {"PROV", "HOUSEHOLD", "PERSON"}},
      {"TABLE T FREQ PERSON.SEX\nTABLE D FREQ DEATH.CAUSE", "COUNTRY",
       {"COUNTRY", "PROV", "HOUSEHOLD", "PERSON", "DEATH"}},
      {"RUNDEF r NOWEIGHT", "", {}},
  };
  for (const auto& c : cases) {
    auto dictionary = vortest::readLanguageCensus();
    vortest::AssembledProgram assembled(dictionary.get(), c.program);
    ASSERT_FALSE(assembled.listener.hasErrors()) << c.program;
    const TVorSpcAssembler& assembler = assembled.assembler;
    // A program with nothing to tabulate leaves runEntity null, which the table writes as an empty
    // name.
    EXPECT_EQ(assembler.runEntity != nullptr ? assembler.runEntity->name() : "", c.runEntity) << c.program;
    std::vector<std::string> names;
    for (TVorEntity* e : assembler.entities) names.push_back(e->name());
    EXPECT_EQ(names, c.entities) << c.program;
  }
}

}  // namespace
