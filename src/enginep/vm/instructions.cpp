/*
 * Holds the table that gives each listed opcode its name and operand count, and answers questions
 * about code words from it. A lookup goes from a raw 64-bit word through a range check to the
 * table, and falls back to an empty entry when nothing is found. Word lengths are derived from
 * that same lookup, so a wrong operand count here makes a walk over the code land in the middle of
 * an instruction. The table is the only shared state and does not change once it is built.
 */
#include "vm/instructions.h"

#include <cstdint>

#include "vorengine/instruction_set.h"

namespace vor {

// An entry must agree with the number of words that the emitters write after the opcode. CONCAT is
// the one entry with -1, because its length is stored in the code itself. The names repeat the
// enumerators as text, so renaming an opcode means changing both.
const std::map<int, TVorInstruction>& instructionTable() {
  // Built once, on first use (thread-safe), and only read afterwards.
  static const std::map<int, TVorInstruction> table{
      {NOOP, {"NOOP", 0}},
      {OPEN_VAR_FILE, {"OPEN_VAR_FILE", 1}},
      {CLOSE_VAR_FILE, {"CLOSE_VAR_FILE", 1}},
      {OPEN_ENTITY_FILE, {"OPEN_ENTITY_FILE", 1}},
      {CLOSE_ENTITY_FILE, {"CLOSE_ENTITY_FILE", 1}},
      {INIT_ENT_LOOP, {"INIT_ENT_LOOP", 2}},
      {INIT_ENTSEL_LOOP, {"INIT_ENTSEL_LOOP", 2}},
      {READ_NEXT_ENTALL, {"READ_NEXT_ENTALL", 2}},
      {INIT_BIN_LOOP, {"INIT_BIN_LOOP", 2}},
      {READ_VAR, {"READ_VAR", 1}},
      {TAB_EXTENDED, {"TAB_EXTENDED", 1}},
      {TAB_EXTENDED_STRING, {"TAB_EXTENDED_STRING", 1}},
      {TAB_EXTENDED_DOUBLE, {"TAB_EXTENDED_DOUBLE", 1}},
      {INIT_OUT_AREALIST, {"INIT_OUT_AREALIST", 1}},
      {MOVE_CODE, {"MOVE_CODE", 1}},
      {OUT_AREALIST, {"OUT_AREALIST", 1}},
      {CHECK_SELECTION, {"CHECK_SELECTION", 2}},
      {RESET_SELECTION, {"RESET_SELECTION", 1}},
      {INIT_DEFINE, {"INIT_DEFINE", 1}},
      {DESTROY_DEFINE, {"DESTROY_DEFINE", 1}},
      {RESET_DEFINE, {"RESET_DEFINE", 1}},
      {COMPUTE_DEFINE, {"COMPUTE_DEFINE", 1}},
      {CHECK_RANGE, {"CHECK_RANGE", 1}},
      {STORE_VARIABLE, {"STORE_VARIABLE", 1}},
      {SAVE_VARIABLE, {"SAVE_VARIABLE", 1}},
      {LOAD_VARIABLE, {"LOAD_VARIABLE", 1}},
      {FINALIZE_DEFINE, {"FINALIZE_DEFINE", 1}},
      {ADD, {"ADD", 0}},
      {SUBS, {"SUBS", 0}},
      {SUBS1, {"SUBS1", 0}},
      {MULT, {"MULT", 0}},
      {DIV, {"DIV", 0}},
      {LDXCL, {"LDXCL", 1}},
      {EXP, {"EXP", 0}},
      {MOD, {"MOD", 0}},
      {LT, {"LT", 0}},
      {GT, {"GT", 0}},
      {LE, {"LE", 0}},
      {GE, {"GE", 0}},
      {EQ, {"EQ", 0}},
      {NE, {"NE", 0}},
      {EQ_STR, {"EQ_STR", 0}},
      {NE_STR, {"NE_STR", 0}},
      {AND, {"AND", 0}},
      {OR, {"OR", 0}},
      {NOT, {"NOT", 0}},
      {ABS, {"ABS", 0}},
      {CMPCODE, {"CMPCODE", 1}},
      {LENGTH, {"LENGTH", 0}},
      {LN, {"LN", 0}},
      {LOG, {"LOG", 0}},
      {LOWER, {"LOWER", 0}},
      {LTRIM, {"LTRIM", 0}},
      {MISSING, {"MISSING", 1}},
      {NOTAPP, {"NOTAPP", 1}},
      {POS, {"POS", 1}},
      {RTRIM, {"RTRIM", 0}},
      {SQRT, {"SQRT", 0}},
      {STRI, {"STRI", 0}},
      {STRD, {"STRD", 0}},
      {SUBSTR, {"SUBSTR", 2}},
      {TRIM, {"TRIM", 0}},
      {UPPER, {"UPPER", 0}},
      {VAL, {"VAL", 0}},
      {VALBOOL, {"VALBOOL", 0}},
      {CONCAT, {"CONCAT", -1}},
      {JMP, {"JMP", 1}},
      {CALL_SUBROUTINE, {"CALL_SUBROUTINE", 1}},
      {RETURN, {"RETURN", 0}},
      {JMP_ON_FALSE, {"JMP_ON_FALSE", 1}},
      {JMP_ON_INVALID, {"JMP_ON_INVALID", 2}},
      {JMP_ON_MISSING, {"JMP_ON_MISSING", 2}},
      {JMP_ON_NOTAPP, {"JMP_ON_NOTAPP", 2}},
      {RESET, {"RESET", 0}},
      {STOPRUN, {"STOPRUN", 0}},
      {OPEN_SOURCE, {"OPEN_SOURCE", 1}},
      {INIT_ENTITY, {"INIT_ENTITY", 1}},
      {OPEN_VARFILE, {"OPEN_VARFILE", 1}},
      {SAVE_INIT, {"SAVE_INIT", 1}},
      {WRITE_PTR, {"WRITE_PTR", 1}},
      {DATASET_RDSRC, {"DATASET_RDSRC", 1}},
      {ON_EOF_GOTO, {"ON_EOF_GOTO", 2}},
      {ON_RECTYPE, {"ON_RECTYPE", 3}},
      {CLOSE_SOURCE, {"CLOSE_SOURCE", 1}},
      {ENDPOINT, {"ENDPOINT", 0}},
      {DATASET_LOADENTCODE, {"DATASET_LOADENTCODE", 2}},
      {CHECK_SEQUENCE, {"CHECK_SEQUENCE", 1}},
      {LOAD_ENTCODECOMPUTE, {"LOAD_ENTCODECOMPUTE", 1}},
      {ON_SAME_CODE, {"ON_SAME_CODE", 2}},
      {ON_FIRST_REC, {"ON_FIRST_REC", 2}},
      {WRITE_CODE, {"WRITE_CODE", 1}},
      {RAO_PTR, {"RAO_PTR", 1}},
      {DATASET_LDVAR, {"DATASET_LDVAR", 2}},
      {SDC_LDVAR, {"SDC_LDVAR", 1}},
      {CMP_LDVAR, {"CMP_LDVAR", 1}},
      {WRITEVARIABLE, {"WRITEVARIABLE", 1}},
      {LOOKUP_LDVAR, {"LOOKUP_LDVAR", 1}},
      {OPEN_LOOKUP, {"OPEN_LOOKUP", 2}},
      {RESET_CODE, {"RESET_CODE", 1}},
      {CLOSE_ENT, {"CLOSE_ENT", 1}},
      {SAVE_COMMIT, {"SAVE_COMMIT", 1}},
      {CLOSE_VAR, {"CLOSE_VAR", 1}},
      {TABSDC, {"TABSDC", 1}},
      {TABOP, {"TABOP", 1}},
      {TABLIST, {"TABLIST", 1}},
      {TABSTATS, {"TABSTATS", 1}},
      {TABQUANTILE, {"TABQUANTILE", 1}},
      {TABGINI, {"TABGINI", 1}},
      {OUTPUT_LOAD, {"OUTPUT_LOAD", 1}},
      {OUTPUT_ADD, {"OUTPUT_ADD", 0}},
      {OUTPUT_SUNB1, {"OUTPUT_SUNB1", 0}},
      {OUTPUT_SUBS, {"OUTPUT_SUBS", 0}},
      {OUTPUT_MULT, {"OUTPUT_MULT", 0}},
      {OUTPUT_DIV, {"OUTPUT_DIV", 0}},
      {OUTPUT_TOTAL, {"OUTPUT_TOTAL", 1}},
      {OUTPUT_ABS, {"OUTPUT_ABS", 0}},
      {OUTPUT_SUM, {"OUTPUT_SUM", 1}},
      {OUTPUT_0D, {"OUTPUT_0D", 0}},
  };
  return table;
}

// Returns a reference either into the table or to one static empty entry, so the result stays
// valid after the call. It searches with find because operator[] would insert missing opcodes and
// does not work on a const map.
const TVorInstruction& instruction(std::int64_t opcode) {
  static const TVorInstruction none{};
  const auto& table = instructionTable();
  // The check must come before the narrowing cast: the word 4294967323 (2^32 + 27) would otherwise
  // typically turn into 27 and pass for ADD.
  if (opcode < 0 || opcode > INT32_MAX) return none;
  const auto found = table.find(static_cast<int>(opcode));
  return found == table.end() ? none : found->second;
}

// Lets a caller step through code by adding the result to the address. The result may point past
// `size` when the last instruction is cut short, so the caller has to compare the new address with
// the size before reading.
std::int64_t instructionLength(const std::int64_t* code, std::size_t size, std::size_t address) {
  // Past the end there is no word to read; 1 still moves a loop forward.
  if (address >= size) return 1;
  const int operands = instruction(code[address]).operands;
  // ON_RECTYPE has 3 operands and gives 4. Words without an entry, POST_PROCESS among them, have 0
  // operands and give 1.
  if (operands >= 0) return 1 + operands;
  // Variable length: the count word, then that many operand words.
  if (address + 1 >= size || code[address + 1] < 0) return 2;
  // A CONCAT whose count word is 3 takes 2 + 3 = 5 words: opcode, count and three operands.
  return 2 + code[address + 1];
}

// Lists the names in ascending opcode order, which is the order of the map's keys. The position is
// not the opcode throughout: 74 has no entry, so STOPRUN (75) stands at index 74.
std::vector<std::string> instructionSet() {
  std::vector<std::string> names;
  names.reserve(instructionTable().size());
  for (const auto& [opcode, entry] : instructionTable()) names.push_back(entry.name);
  return names;
}

}  // namespace vor
