#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "vm/instructions.h"

class TVorDefine;
class TVorDictionary;
class TVorEntity;
class TVorOutput;
class TVorRunDefInternal;
class TVorVariable;

// One block laid out after the main program and reached by a single CALL_SUBROUTINE.
struct TSpcSubroutine {
  std::string name;
  std::int64_t callSite = 0;
  std::int64_t start = 0;
  // Jump targets relative to the block's first word.
  std::vector<std::int64_t> code;
  bool selfReturning = false;
};

// Lays out a compiled program as one vector of instruction words: nested entity loops, the
// closing block, the post-run table steps, the subroutines, post-processing and STOPRUN. The
// code embeds object addresses, so it is valid only while the dictionary, the defines and the
// outputs live.
class TVorSpcAssembler {
 public:
  // Indexes the dictionary; this may activate entities so that the loops nest below one entity.
  explicit TVorSpcAssembler(TVorDictionary* dictionary);
  TVorSpcAssembler(const TVorSpcAssembler&) = delete;
  TVorSpcAssembler& operator=(const TVorSpcAssembler&) = delete;
  ~TVorSpcAssembler() = default;

  // Called once; answers the data pointer of the code.
  std::int64_t* assemble(TVorRunDefInternal* runDefinition, std::vector<TVorDefine*> defineList,
                         std::vector<TVorOutput*> outputList);
  const std::vector<std::int64_t>& programCode() const { return code; }
  TVorEntity* programRunEntity() const { return runEntity; }
  // The program listing: the outputs, then one line per instruction and per operand.
  std::vector<std::string> print_assembler();

  // Appends the opcode and as many arguments as the instruction table gives it; surplus ones are
  // dropped.
  void emit(std::int64_t opcode, std::initializer_list<std::int64_t> arguments = {});
  void appendCode(const std::vector<std::int64_t>& words) { code.insert(code.end(), words.begin(), words.end()); }
  // A later comment at the same address replaces the earlier one.
  void addComment(const std::string& text) { comments[static_cast<std::int64_t>(code.size())] = text; }
  // Adds base to the jump targets of a block laid out at base.
  static void relocate(std::vector<std::int64_t>& block, std::int64_t base);

  std::vector<TVorVariable*> variables;
  std::vector<TVorEntity*> entities;
  std::vector<TVorOutput*> outputs;
  std::vector<TVorDefine*> defines;
  TVorRunDefInternal* runDef = nullptr;
  std::vector<TSpcSubroutine> subroutines;
  std::vector<std::int64_t> code;
  std::map<std::int64_t, std::string> comments;
  TVorDictionary* dictionary = nullptr;
  bool hasSelection = false;
  TVorEntity* runEntity = nullptr;

 private:
  void findRunEntity();
  void layoutProgram();
  void layoutEntity(TVorEntity* entity, std::int64_t loopHead);
  void emitDefineResets(TVorEntity* entity);
  void emitDefines(TVorEntity* entity);
  void emitExpressionDefine(TVorDefine* define);
  void emitSwitchDefine(TVorDefine* define);
  void emitDefineClosers(TVorEntity* entity);
  void emitOutputs(TVorEntity* entity);
  // Records a subroutine called from the operand word just emitted.
  void addSubroutine(const std::string& name, std::vector<std::int64_t> block, bool selfReturning);
  // Emits a guard (opcode, variable, 0) and answers the address of its target word.
  std::int64_t emitGuard(std::int64_t opcode, TVorVariable* variable);
  void patch(const std::vector<std::int64_t>& targetWords, std::int64_t target);
  bool printOperand(std::int64_t word, std::vector<std::string>& lines);
  std::vector<TVorVariable*> compareCodeVariables() const;
};

namespace vor {

// The guard opcode for a variable an expression tests: JMP_ON_INVALID when it tests neither
// state, JMP_ON_MISSING when only NOTAPPL, JMP_ON_NOTAPP when only MISSING, and NOOP (no guard)
// when it tests both, so that the expression runs on exactly the records it can tell apart.
std::int64_t guardOpcode(bool missingTested, bool notappTested);

// Narrows the guards that guardInvalidInputs put in front of a filter by the filter's own MISSING
// and NOTAPP tests, dropping those of variables tested in both states.
void narrowFilterGuards(std::vector<std::int64_t>& block, std::size_t guardCount);

}  // namespace vor
