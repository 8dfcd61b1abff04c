#pragma once

#include <cstdint>
#include <map>
#include <string>

// The opcodes of the virtual machine. The numbers are the code words; both interpreters, every
// emitter and the listing share them.
enum emcOperation : std::int32_t {
  NOOP = 0,
  OPEN_VAR_FILE = 1,
  CLOSE_VAR_FILE = 2,
  OPEN_ENTITY_FILE = 3,
  CLOSE_ENTITY_FILE = 4,
  INIT_ENT_LOOP = 5,
  INIT_ENTSEL_LOOP = 6,
  READ_NEXT_ENTALL = 7,
  INIT_BIN_LOOP = 8,
  READ_VAR = 9,
  TAB_EXTENDED = 10,
  TAB_EXTENDED_STRING = 11,
  TAB_EXTENDED_DOUBLE = 12,
  INIT_OUT_AREALIST = 13,
  MOVE_CODE = 14,
  OUT_AREALIST = 15,
  CHECK_SELECTION = 16,
  RESET_SELECTION = 17,
  INIT_DEFINE = 18,
  DESTROY_DEFINE = 19,
  RESET_DEFINE = 20,
  COMPUTE_DEFINE = 21,
  CHECK_RANGE = 22,
  STORE_VARIABLE = 23,
  SAVE_VARIABLE = 24,
  LOAD_VARIABLE = 25,
  FINALIZE_DEFINE = 26,
  ADD = 27,
  SUBS = 28,
  SUBS1 = 29,
  MULT = 30,
  DIV = 31,
  LDXCL = 32,
  EXP = 33,
  MOD = 34,
  LT = 35,
  GT = 36,
  LE = 37,
  GE = 38,
  EQ = 39,
  NE = 40,
  EQ_STR = 41,
  NE_STR = 42,
  AND = 43,
  OR = 44,
  NOT = 45,
  ABS = 46,
  // Pushes the current compound code of its one entity operand.
  CMPCODE = 47,
  LENGTH = 48,
  LN = 49,
  LOG = 50,
  LOWER = 51,
  LTRIM = 52,
  MISSING = 53,
  NOTAPP = 54,
  POS = 55,
  RTRIM = 56,
  SQRT = 57,
  STRI = 58,
  STRD = 59,
  SUBSTR = 60,
  TRIM = 61,
  UPPER = 62,
  VAL = 63,
  VALBOOL = 64,
  CONCAT = 65,
  JMP = 66,
  CALL_SUBROUTINE = 67,
  RETURN = 68,
  JMP_ON_FALSE = 69,
  JMP_ON_INVALID = 70,
  JMP_ON_MISSING = 71,
  JMP_ON_NOTAPP = 72,
  RESET = 73,
  // Post-processing of the outputs; it has no entry in the name table.
  POST_PROCESS = 74,
  STOPRUN = 75,
  OPEN_SOURCE = 76,
  INIT_ENTITY = 77,
  OPEN_VARFILE = 78,
  SAVE_INIT = 79,
  WRITE_PTR = 80,
  DATASET_RDSRC = 81,
  ON_EOF_GOTO = 82,
  ON_RECTYPE = 83,
  CLOSE_SOURCE = 84,
  ENDPOINT = 85,
  DATASET_LOADENTCODE = 86,
  CHECK_SEQUENCE = 87,
  LOAD_ENTCODECOMPUTE = 88,
  ON_SAME_CODE = 89,
  ON_FIRST_REC = 90,
  WRITE_CODE = 91,
  RAO_PTR = 92,
  DATASET_LDVAR = 93,
  SDC_LDVAR = 94,
  CMP_LDVAR = 95,
  WRITEVARIABLE = 96,
  LOOKUP_LDVAR = 97,
  OPEN_LOOKUP = 98,
  RESET_CODE = 99,
  CLOSE_ENT = 100,
  SAVE_COMMIT = 101,
  CLOSE_VAR = 102,
  TABSDC = 103,
  TABOP = 104,
  TABLIST = 105,
  TABSTATS = 106,
  TABQUANTILE = 107,
  TABGINI = 108,
  OUTPUT_LOAD = 109,
  OUTPUT_ADD = 110,
  OUTPUT_SUNB1 = 111,
  OUTPUT_SUBS = 112,
  OUTPUT_MULT = 113,
  OUTPUT_DIV = 114,
  OUTPUT_TOTAL = 115,
  OUTPUT_ABS = 116,
  OUTPUT_SUM = 117,
  OUTPUT_0D = 118,
};

namespace vor {

// One entry of the name table: the opcode's name and the number of operand words after it
// (-1: the first operand word holds n, and n more words follow).
struct TVorInstruction {
  std::string name;
  int operands = 0;
};

// The process-wide name table, built on first use and only read afterwards.
const std::map<int, TVorInstruction>& instructionTable();
// An opcode without an entry answers an empty name and 0 operands; the table stays unchanged.
const TVorInstruction& instruction(std::int64_t opcode);
// The number of words from an instruction at `address` to the next one (opcode included); reads
// the count word of a variable-length instruction. Never below 1.
std::int64_t instructionLength(const std::int64_t* code, std::size_t size, std::size_t address);

}  // namespace vor
