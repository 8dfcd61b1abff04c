// Lays out the creation program. One main loop reads a source record; per record type (or for the
// only one) the entities of the hierarchy load their codes, detect a new instance, flush the
// previous one, write their children's pointers and load their variables. The end code flushes
// the last instances and closes every entity.
#include "vm/create_assembler.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "datasource/create_metadata.h"
#include "storage/load_state.h"
#include "vm/instructions.h"
#include "vorengine/datasource_interface.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace {

// Seven blanks, the width of "[  0]: ", so that operands line up below the instruction's name.
const char* const kIndent = "       ";

// A null object becomes 0. The listing finds an object's name by comparing words made by this same
// conversion.
std::int64_t word(const void* object) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)); }

// Null has three causes that callers treat alike: the variable is of another class, it has no load
// state, or its state has no metadata.
TVorCreateVariableMetadata* bindingOf(TVorVariable* variable) {
  auto* internal = dynamic_cast<TVorVariableInternal*>(variable);
  if (internal == nullptr) return nullptr;
  const auto state = internal->loadState();
  return state ? state->metadata : nullptr;
}

bool isLookup(TVorVariable* variable) {
  const auto* binding = bindingOf(variable);
  return binding != nullptr && binding->lookup;
}

// A variable without a binding or without a record name falls under "Common", which loopLOADExecM
// accepts in the block of every record type.
std::string recordOf(TVorVariable* variable) {
  const auto* binding = bindingOf(variable);
  return binding != nullptr && !binding->record.empty() ? binding->record : std::string("Common");
}

// The cast is unchecked: the load state of an entity must be a TVorCreateEntityState when there is
// one. A null state stays null.
TVorCreateEntityState* stateOf(TVorEntity* entity) {
  auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
  return internal != nullptr ? static_cast<TVorCreateEntityState*>(internal->loadState()) : nullptr;
}

// The pointer is borrowed from the entity's own handle; null means that the entity has no such
// variable, and callers then leave out its instructions.
TVorVariable* sdcOf(TVorEntity* entity) {
  auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
  return internal != nullptr ? internal->sdcVariable().get() : nullptr;
}

TVorVariable* cmpcodeOf(TVorEntity* entity) {
  auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
  return internal != nullptr ? internal->cmpcodeVariable().get() : nullptr;
}

// Variables whose values a record block loads: the active ones, and the label variable when it
// is bound to the source (an unbound, inactive label has nothing to load).
bool loaded(TVorEntity* entity, TVorVariable* variable) {
  if (variable->active()) return true;
  return variable == entity->labelVar() && bindingOf(variable) != nullptr;
}

// The record-type text as a number by the std::stoi contract (leading blanks, a sign, the digits
// up to the first other character) and with its texts, free of the process locale.
int recordTypeNumber(const std::string& text) {
  // For example " +12ab" gives 12, while "ab" and a text of blanks throw invalid_argument and
  // "3000000000" throws out_of_range.
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')) ++p;
  // std::from_chars takes a minus but no plus, so the plus is skipped here. It stays when another
  // sign follows, otherwise "+-5" would pass as -5.
  if (p < end && *p == '+' && p + 1 < end && p[1] != '-' && p[1] != '+') ++p;
  int value = 0;
  const auto [at, error] = std::from_chars(p, end, value, 10);
  if (error == std::errc::invalid_argument || at == p) throw std::invalid_argument("invalid stoi argument");
  if (error == std::errc::result_out_of_range) throw std::out_of_range("stoi argument out of range");
  return value;
}

}  // namespace

TVorCreateAssembler::TVorCreateAssembler(TVorDictionary* dictionary) : dictionary(dictionary) {
  // Every entity appears in the program (INIT_ENTITY); only active variables are loaded.
  dictionary->forEachEntity([this](TVorEntity* entity) {
    // Both lists serve print_param alone; assemble walks the tree from the dictionary's root
    // instead.
    entities.push_back(entity);
    if (!entity->active()) return;
    if (auto* sdc = sdcOf(entity)) variables.push_back(sdc);
    if (auto* cmpcode = cmpcodeOf(entity)) variables.push_back(cmpcode);
  });
  dictionary->forEachVariable([this](TVorVariable* variable) {
    TVorEntity* owner = variable->entity();
    // The label variable is listed even when inactive, because a record block still loads it when
    // it is bound to the source.
    if (variable->active() || (owner != nullptr && owner->labelVar() == variable)) variables.push_back(variable);
  });
}

TVorCreateAssembler::~TVorCreateAssembler() = default;

// The count check protects the layout: print_assembler steps from one instruction to the next by
// the table's operand count, so one operand too many or too few would shift everything behind it.
// An instruction with a negative count in the table cannot be added this way.
void TVorCreateAssembler::add_instruction_to_machine_code(int opcode, std::initializer_list<std::int64_t> operands) {
  const int count = vor::instruction(opcode).operands;
  if (count < 0 || static_cast<std::size_t>(count) != operands.size()) {
    throw std::logic_error(fmt::format("instruction {} takes {} operands, {} given", opcode, count, operands.size()));
  }
  code.push_back(opcode);
  code.insert(code.end(), operands.begin(), operands.end());
}

// The text belongs to the instruction appended next. A second comment at the same address replaces
// the first.
void TVorCreateAssembler::addComment(const std::string& text) { comments[here()] = text; }

// Jump targets are word indexes from the start of the program. The -1 that instanceStart answers
// without a same-code jump must not come here: at() throws for it.
void TVorCreateAssembler::patch(std::int64_t at, std::int64_t target) { code.at(static_cast<std::size_t>(at)) = target; }

// Answers 0 for a variable that is not bound to the source, so the instruction is still laid out
// with its full operand count.
std::int64_t TVorCreateAssembler::fieldOf(TVorVariable* variable) {
  const auto* binding = bindingOf(variable);
  if (binding == nullptr || datasource == nullptr) return 0;
  return word(datasource->fieldByName(binding->field));
}

// Jumps forward are laid out with target 0 and patched once the place they lead to is known; jumps
// back use loopStart directly. The order is fixed: open the source and the files, loop over the
// records, flush and close the entities, then close the source.
std::int64_t* TVorCreateAssembler::assemble(TVorDatasource* source, TVorCreateMetadata* creationMetadata) {
  datasource = source;
  metadata = creationMetadata;
  code.clear();
  comments.clear();

  std::vector<t__record_values> records;
  if (datasource->isMultiple()) {
    for (int i = 0; i < datasource->groupCount(); ++i) {
      const auto [name, value] = datasource->group(i);
      // The -1 stands until the dispatch below has laid out the ON_RECTYPE whose target word it
      // will hold.
      records.push_back({i, value, name, -1});
    }
  }

  TVorEntity* root = dictionary->root().get();
  add_instruction_to_machine_code(OPEN_SOURCE, {word(datasource)});
  initEntLoop(root);
  if (root != nullptr) {
    for (auto* child : root->children()) {
      // The loop lays out no instance start for the root, so the pointers of its children are
      // written here, once, before the first record.
      if (!child->isVirtual()) add_instruction_to_machine_code(WRITE_PTR, {word(child)});
    }
  }

  addComment("main loop");
  const std::int64_t loopStart = here();
  add_instruction_to_machine_code(DATASET_RDSRC, {word(datasource)});
  add_instruction_to_machine_code(ON_EOF_GOTO, {word(datasource), 0});
  // The target is the last operand just appended: an ON_EOF_GOTO at word 12 fills 12 to 14, so
  // eofTarget is 14.
  const std::int64_t eofTarget = here() - 1;
  loopBody = here();

  // A source with several record types but an empty group list also takes this path.
  if (records.empty()) {
    loopLOADExec(root);
  } else {
    for (auto& record : records) {
      // All tests stand together ahead of the blocks, so a record passes the tests in group order
      // until one type fits and then jumps to that type's block.
      add_instruction_to_machine_code(ON_RECTYPE, {word(datasource), recordTypeNumber(record.recordType), 0});
      record.target = here() - 1;
    }
    // A record of no listed type is skipped.
    add_instruction_to_machine_code(JMP, {loopStart});
    for (auto& record : records) {
      patch(record.target, here());
      addComment(fmt::format("--- Record [{},{}]", record.recordName, record.recordType));
      loopLOADExecM(root, record);
      // Without this jump a record would run on into the block of the next record type.
      add_instruction_to_machine_code(JMP, {loopStart});
    }
  }
  loopEnd = here() - 1;
  add_instruction_to_machine_code(JMP, {loopStart});

  addComment("end main loop");
  // End of file leads to the final flush, past the closing jump of the loop.
  patch(eofTarget, here());
  endLOADExec(root);
  add_instruction_to_machine_code(CLOSE_SOURCE, {word(datasource)});
  add_instruction_to_machine_code(STOPRUN);
  return code.data();
}

// Lays out the opening instructions, a parent before its children. Virtual entities are visited
// too and open their own variables here, whereas the load and flush walks skip them and reach
// those variables through allVariables of the entity above.
void TVorCreateAssembler::initEntLoop(TVorEntity* entity) {
  if (entity == nullptr) return;
  add_instruction_to_machine_code(INIT_ENTITY, {word(entity)});
  for (auto* variable : entity->variables()) {
    if (!variable->active()) continue;
    add_instruction_to_machine_code(OPEN_VARFILE, {word(variable)});
    if (isLookup(variable)) {
      const auto* binding = bindingOf(variable);
      // Lookup tables are found by field name. Without creation metadata the operand is 0.
      TVorLookupEntry* table = metadata != nullptr ? metadata->findLookup(binding->field) : nullptr;
      add_instruction_to_machine_code(OPEN_LOOKUP, {word(variable), word(table)});
    }
    add_instruction_to_machine_code(SAVE_INIT, {word(variable)});
  }
  for (auto* key : {sdcOf(entity), cmpcodeOf(entity)}) {
    if (key == nullptr) continue;
    add_instruction_to_machine_code(OPEN_VARFILE, {word(key)});
    add_instruction_to_machine_code(SAVE_INIT, {word(key)});
  }
  for (auto* child : entity->children()) initEntLoop(child);
}

// The order matters: the code is loaded first because the same-code test needs it, and the old
// instance is flushed before the caller's loads replace its values. The caller patches the
// same-code target after its own loads, so that a record of the same instance skips those as well.
std::int64_t TVorCreateAssembler::instanceStart(TVorEntity* entity, bool withSameCode) {
  std::int64_t same = -1;
  if (TVorVariable* codeVariable = entity->codeVar()) {
    add_instruction_to_machine_code(DATASET_LOADENTCODE, {word(entity), fieldOf(codeVariable)});
    const auto* state = stateOf(entity);
    if (state != nullptr && state->entry.checkSequence) add_instruction_to_machine_code(CHECK_SEQUENCE, {word(entity)});
  } else {
    add_instruction_to_machine_code(LOAD_ENTCODECOMPUTE, {word(entity)});
  }
  if (withSameCode) {
    add_instruction_to_machine_code(ON_SAME_CODE, {word(entity), 0});
    same = here() - 1;
  }
  // The first instance has no predecessor to write, so the jump passes over the flush. With
  // ON_FIRST_REC at word 20 its target is word 22; two variables to flush fill words 23 to 26, and
  // word 22 is patched to 27.
  add_instruction_to_machine_code(ON_FIRST_REC, {word(entity), 0});
  const std::int64_t first = here() - 1;
  // The code variable is left out of the flush because WRITE_CODE below writes it for each
  // instance.
  setFlushInstructions(entity, false);
  patch(first, here());
  resetCode(entity);
  // Every code variable is a column of the file, so its value is written with every instance.
  if (entity->codeVar() != nullptr) add_instruction_to_machine_code(WRITE_CODE, {word(entity)});
  writeChildPointer(entity);
  add_instruction_to_machine_code(RAO_PTR, {word(entity)});
  return same;
}

// Must follow instanceStart, since both values derive from the entity's code, which is loaded
// there.
void TVorCreateAssembler::keyLoads(TVorEntity* entity) {
  if (auto* sdc = sdcOf(entity)) add_instruction_to_machine_code(SDC_LDVAR, {word(sdc)});
  if (auto* cmpcode = cmpcodeOf(entity)) add_instruction_to_machine_code(CMP_LDVAR, {word(cmpcode)});
}

// The root gets no instructions of its own and merely passes the walk on to its children. Virtual
// entities end the walk.
void TVorCreateAssembler::loopLOADExec(TVorEntity* entity) {
  if (entity == nullptr || entity->isVirtual()) return;
  if (entity->parent() != nullptr) {
    // One record type: an instance's values load once, when it starts. A virtual child's
    // variables are columns of this entity's file, hence allVariables.
    const std::int64_t same = instanceStart(entity, true);
    for (auto* variable : entity->allVariables()) {
      if (!loaded(entity, variable)) continue;
      if (isLookup(variable)) {
        add_instruction_to_machine_code(LOOKUP_LDVAR, {word(variable)});
      } else if (variable != entity->codeVar()) {
        add_instruction_to_machine_code(DATASET_LDVAR, {word(variable), fieldOf(variable)});
      }
    }
    keyLoads(entity);
    // A record that continues the instance lands here, behind the loads, and goes on with the
    // children, which may still start new instances.
    patch(same, here());
  }
  // Children come after their parent so that the parent's RESET_CODE has run before a child
  // compares its code.
  for (auto* child : entity->children()) loopLOADExec(child);
}

// Lays out the block of one record type. An instance's values can be spread over records of
// several types, so starting an instance and loading variables are decided separately: an entity
// whose code is not in this record can still have variables loaded from it.
void TVorCreateAssembler::loopLOADExecM(TVorEntity* entity, t__record_values& record) {
  if (entity == nullptr || entity->isVirtual()) return;
  if (entity->parent() != nullptr) {
    const auto matches = [&](const std::string& name) {
      return vor::stricmp(name, record.recordName) || vor::stricmp(name, "COMMON");
    };
    // Only a block that carries the entity starts its instances and computes what derives from
    // its code (keys, lookups): in another block they would overwrite the values of an instance
    // not yet flushed.
    bool carried = false;
    if (TVorVariable* codeVariable = entity->codeVar()) {
      if (matches(recordOf(codeVariable))) {
        carried = true;
        const std::int64_t same = instanceStart(entity, true);
        keyLoads(entity);
        // The jump ends before the variable loads, unlike in loopLOADExec: a further record of the
        // same instance may bring values that earlier records did not have.
        patch(same, here());
      }
    } else {
      const auto* state = stateOf(entity);
      // Without a code variable the entity's own record type decides, and "COMMON" has no special
      // meaning here.
      if (state != nullptr && state->metadata != nullptr && vor::stricmp(state->metadata->recordType, record.recordName)) {
        carried = true;
        // Without a code to compare, each record of this type starts a new instance, so there is
        // no jump to patch and the answer is dropped.
        instanceStart(entity, false);
        keyLoads(entity);
      }
    }
    for (auto* variable : entity->allVariables()) {
      if (!loaded(entity, variable)) continue;
      if (isLookup(variable)) {
        if (carried) add_instruction_to_machine_code(LOOKUP_LDVAR, {word(variable)});
      } else if (variable != entity->codeVar() && matches(recordOf(variable))) {
        add_instruction_to_machine_code(DATASET_LDVAR, {word(variable), fieldOf(variable)});
      }
    }
  }
  // The walk goes on even when this record does not carry the entity, since its children may be in
  // the record.
  for (auto* child : entity->children()) loopLOADExecM(child, record);
}

// Writes the columns of one instance. The allVariables list brings in the variables of virtual
// children; the two key variables follow separately and are written whenever they exist.
void TVorCreateAssembler::setFlushInstructions(TVorEntity* entity, bool withCodeVariable) {
  for (auto* variable : entity->allVariables()) {
    if (!variable->active()) continue;
    if (variable == entity->codeVar() && !withCodeVariable) continue;
    add_instruction_to_machine_code(WRITEVARIABLE, {word(variable)});
  }
  for (auto* key : {sdcOf(entity), cmpcodeOf(entity)}) {
    if (key != nullptr) add_instruction_to_machine_code(WRITEVARIABLE, {word(key)});
  }
}

void TVorCreateAssembler::resetCode(TVorEntity* entity) {
  // Every child with a code starts its codes afresh under a new parent instance, selectable or
  // not: a kept code would hide the first child of the next parent.
  for (auto* child : entity->children()) {
    if (!child->isVirtual() && child->codeVar() != nullptr) add_instruction_to_machine_code(RESET_CODE, {word(child)});
  }
}

void TVorCreateAssembler::writeChildPointer(TVorEntity* entity) {
  for (auto* child : entity->children()) {
    // Virtual children get no pointer, because their variables are columns of this entity's own
    // file.
    if (!child->isVirtual()) add_instruction_to_machine_code(WRITE_PTR, {word(child)});
  }
}

// Runs once after the last record. The last instance was never followed by another that would
// flush it, so it is flushed here; an entity that met no record skips the flush but is still
// closed.
void TVorCreateAssembler::endLOADExec(TVorEntity* entity) {
  if (entity == nullptr || entity->isVirtual()) return;
  add_instruction_to_machine_code(ON_FIRST_REC, {word(entity), 0});
  const std::int64_t first = here() - 1;
  setFlushInstructions(entity, false);
  patch(first, here());
  // This is one round more than there were instances: an entity with three instances writes four
  // pointers per child, and the root, which wrote one before the loop, writes two.
  writeChildPointer(entity);
  add_instruction_to_machine_code(CLOSE_ENT, {word(entity)});
  for (auto* variable : entity->allVariables()) {
    // The code and label variables are committed even when inactive, since the loop can write or
    // load them without that flag.
    if (!variable->active() && variable != entity->codeVar() && variable != entity->labelVar()) continue;
    add_instruction_to_machine_code(SAVE_COMMIT, {word(variable)});
    add_instruction_to_machine_code(CLOSE_VAR, {word(variable)});
  }
  for (auto* key : {sdcOf(entity), cmpcodeOf(entity)}) {
    if (key == nullptr) continue;
    add_instruction_to_machine_code(SAVE_COMMIT, {word(key)});
    add_instruction_to_machine_code(CLOSE_VAR, {word(key)});
  }
  for (auto* child : entity->children()) endLOADExec(child);
}

// Looks for the operand among the known addresses, variables first. The answer false tells the
// caller to print the operand as a number, as happens with jump targets, fields and the source.
bool TVorCreateAssembler::print_param(int, std::int64_t operand, std::vector<std::string>& out) {
  for (auto* variable : variables) {
    if (word(variable) == operand) {
      const TVorEntity* owner = variable->entity();
      out.push_back(fmt::format("{}{}.{}", kIndent, owner != nullptr ? owner->name() : std::string(), variable->name()));
      return true;
    }
  }
  for (auto* entity : entities) {
    if (word(entity) == operand) {
      out.push_back(kIndent + entity->name());
      return true;
    }
  }
  return false;
}

std::vector<std::string> TVorCreateAssembler::print_assembler() {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < code.size()) {
    const auto address = static_cast<std::int64_t>(at);
    // A comment shows up only when its address is the start of an instruction, which holds because
    // addComment is called before the instruction is appended.
    if (const auto comment = comments.find(address); comment != comments.end()) {
      lines.push_back(fmt::format("{}/** {} */", kIndent, comment->second));
    }
    const vor::TVorInstruction& instruction = vor::instruction(code[at]);
    lines.push_back(fmt::format("[{:>3}]: {}", address, instruction.name));
    const std::size_t count = instruction.operands > 0 ? static_cast<std::size_t>(instruction.operands) : 0;
    for (std::size_t k = 1; k <= count && at + k < code.size(); ++k) {
      if (!print_param(static_cast<int>(k), code[at + k], lines)) lines.push_back(fmt::format("{}{}", kIndent, code[at + k]));
    }
    // One word for the opcode plus its operands: an instruction with one operand at address 0 puts
    // the next at 2.
    at += 1 + count;
  }
  return lines;
}
