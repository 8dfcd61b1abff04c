#pragma once

// The creation program: the dictionary, the data source's layout and the creation configuration
// laid out as one array of machine words that the creation machine runs record by record.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class TVorCreateMetadata;
class TVorDatasource;
class TVorDictionary;
class TVorEntity;
class TVorVariable;

// One record type of a source with several: where its ON_RECTYPE target waits to be patched.
struct t__record_values {
  int index = 0;
  std::string recordType;
  std::string recordName;
  std::int64_t target = -1;
};

class TVorCreateAssembler {
 public:
  // Collects the entities and the active variables (with the SDC, compound-code and label
  // variables) that the listing names.
  explicit TVorCreateAssembler(TVorDictionary* dictionary);
  TVorCreateAssembler(const TVorCreateAssembler&) = default;
  TVorCreateAssembler& operator=(const TVorCreateAssembler&) = default;
  ~TVorCreateAssembler();

  // Builds the program; the words stay valid until the assembler assembles again or dies. The
  // operands are addresses of the source, its fields, the lookup entries, entities and variables,
  // which must outlive every run of the program. Every non-virtual entity below the root must have
  // its creation state. A record-type value that is not a number throws ("invalid stoi argument").
  std::int64_t* assemble(TVorDatasource* datasource, TVorCreateMetadata* metadata);
  const std::vector<std::int64_t>& program() const { return code; }
  std::vector<std::string> print_assembler();

  // First word after the main loop's header, and the last word before its closing JMP: the range
  // a pushed record runs through.
  std::int64_t loopBody = 0;
  std::int64_t loopEnd = 0;

 protected:
  void initEntLoop(TVorEntity* entity);
  void loopLOADExec(TVorEntity* entity);
  void loopLOADExecM(TVorEntity* entity, t__record_values& record);
  void endLOADExec(TVorEntity* entity);
  void setFlushInstructions(TVorEntity* entity, bool withCodeVariable);
  void resetCode(TVorEntity* entity);
  void writeChildPointer(TVorEntity* entity);
  // Appends the opcode and exactly as many operands as the instruction table gives it.
  void add_instruction_to_machine_code(int opcode, std::initializer_list<std::int64_t> operands = {});
  bool print_param(int index, std::int64_t operand, std::vector<std::string>& out);
  void addComment(const std::string& text);

 private:
  // Loads the entity's code and, when it starts a new instance, flushes the previous one, resets
  // the children's codes and writes the code and the children's pointers. Answers the word of the
  // same-code jump's target, to patch (-1 without that jump).
  std::int64_t instanceStart(TVorEntity* entity, bool withSameCode);
  // SDC and compound-code loads of a new instance.
  void keyLoads(TVorEntity* entity);
  std::int64_t fieldOf(TVorVariable* variable);
  std::int64_t here() const { return static_cast<std::int64_t>(code.size()); }
  void patch(std::int64_t at, std::int64_t target);

  std::vector<TVorVariable*> variables;
  std::vector<TVorEntity*> entities;
  std::vector<std::int64_t> code;
  std::map<std::int64_t, std::string> comments;
  TVorDictionary* dictionary = nullptr;
  TVorDatasource* datasource = nullptr;
  TVorCreateMetadata* metadata = nullptr;
};
