/*
 * Flattens compiled defines, outputs and the run definition into one vector of instruction words.
 * The constructor picks the entity that the loops nest below and collects what is active; assemble
 * then lays out the file opens, the nested read loops, the closes, the table steps and finally the
 * subroutines. A forward jump is emitted with target 0 and patched once its destination is known,
 * which works because the vector only grows at its end. Subroutine blocks keep targets relative to
 * their own start until layoutProgram places and relocates them.
 */
#include "vm/spc_assembler.h"

#include <fmt/format.h>

#include <algorithm>

#include "output/output_internal.h"
#include "vm/define.h"
#include "vm/recode_kind.h"
#include "vm/rundef_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/variable.h"

namespace {

std::int64_t word(const void* object) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)); }

TVorOutputInternal* internal(TVorOutput* output) { return dynamic_cast<TVorOutputInternal*>(output); }

// The object a tally or an area-list instruction works on: the output's cell tree or body.
std::int64_t cellSlot(TVorOutputInternal* output) {
  // An area list wins over a distribution, so the instruction that receives this word must match
  // the output's type.
  if (output->arealist() != nullptr) return word(output->arealist());
  return word(output->distribution());
}

// Null stands for an entity of another class, one without such a variable and one whose variable
// is inactive, so callers need a single test.
TVorVariable* activeSdcVariable(TVorEntity* entity) {
  auto* e = dynamic_cast<TVorEntityInternal*>(entity);
  if (e == nullptr || !e->sdcVariable() || !e->sdcVariable()->active()) return nullptr;
  return e->sdcVariable().get();
}

// Unlike the variables found by activeSdcVariable, these do not enter the variables list;
// layoutProgram opens and closes them separately through compareCodeVariables.
TVorVariable* activeCompareCodeVariable(TVorEntity* entity) {
  auto* e = dynamic_cast<TVorEntityInternal*>(entity);
  if (e == nullptr || !e->cmpcodeVariable() || !e->cmpcodeVariable()->active()) return nullptr;
  return e->cmpcodeVariable().get();
}

// A block's variables by full name: guards sharing one target may come in any order, and this one
// keeps the code the same from run to run, unlike the sets' address order.
std::vector<TVorVariable*> byName(const std::set<TVorVariable*>& variables) {
  std::vector<TVorVariable*> out(variables.begin(), variables.end());
  std::stable_sort(out.begin(), out.end(),
                   [](TVorVariable* a, TVorVariable* b) { return a->fullName() < b->fullName(); });
  return out;
}

// Puts the guards that guardInvalidInputs laid in front of a block in name order.
void sortGuards(std::vector<std::int64_t>& block, const std::set<TVorVariable*>& variables) {
  std::size_t at = 0;
  for (TVorVariable* v : byName(variables)) {
    block[at + 1] = word(v);
    at += 3;
  }
}

}  // namespace

namespace vor {

std::int64_t guardOpcode(bool missingTested, bool notappTested) {
  if (missingTested && notappTested) return NOOP;
  if (notappTested) return JMP_ON_MISSING;
  if (missingTested) return JMP_ON_NOTAPP;
  return JMP_ON_INVALID;
}

// The first pass finds which variables the filter body tests, the second rebuilds the guards. With
// two variables and a body of 5 words including its RETURN, the guards take 6 words and aim at 11;
// if one variable is tested in both states its guard goes, dropped is 3 and the remaining guard
// aims at 8.
void narrowFilterGuards(std::vector<std::int64_t>& block, std::size_t guardCount) {
  std::set<std::int64_t> missing;
  std::set<std::int64_t> notapp;
  // The scan starts behind the guards and moves by whole instructions, so an operand that happens
  // to equal an opcode is not taken for a test.
  for (std::size_t at = 3 * guardCount; at < block.size();
       at += static_cast<std::size_t>(instructionLength(block.data(), block.size(), at))) {
    if (at + 1 >= block.size()) break;
    if (block[at] == MISSING) missing.insert(block[at + 1]);
    if (block[at] == NOTAPP) notapp.insert(block[at + 1]);
  }
  std::vector<std::int64_t> guards;
  for (std::size_t g = 0; g < guardCount; ++g) {
    const std::int64_t variable = block[3 * g + 1];
    const std::int64_t opcode = guardOpcode(missing.count(variable) > 0, notapp.count(variable) > 0);
    if (opcode == NOOP) continue;
    guards.insert(guards.end(), {opcode, variable, block[3 * g + 2]});
  }
  const auto dropped = static_cast<std::int64_t>(3 * guardCount - guards.size());
  // Word 2 of a guard is its target; the block's tail moves forward by the number of words
  // removed.
  for (std::size_t g = 2; g < guards.size(); g += 3) guards[g] -= dropped;
  block.erase(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(3 * guardCount));
  block.insert(block.begin(), guards.begin(), guards.end());
}

}  // namespace vor

// findRunEntity has to come first because it can activate entities, and the lists below take only
// what is active at that moment. Disclosure variables of active entities join the ordinary ones
// and so share their open and close steps.
TVorSpcAssembler::TVorSpcAssembler(TVorDictionary* dictionary) : dictionary(dictionary) {
  findRunEntity();
  dictionary->forEachEntity([this](TVorEntity* e) {
    if (e->active()) entities.push_back(e);
  });
  dictionary->forEachVariable([this](TVorVariable* v) {
    if (v->active()) variables.push_back(v);
  });
  for (TVorEntity* e : entities)
    if (TVorVariable* sdc = activeSdcVariable(e)) variables.push_back(sdc);
}

// The candidate climbs to an active entity above it whenever one is met. If the active entities do
// not lie on one branch, as with two siblings, none of them can enclose the others and the
// dictionary root takes over. With nothing active runEntity stays null and layoutProgram emits no
// loop.
void TVorSpcAssembler::findRunEntity() {
  std::vector<TVorEntity*> active;
  dictionary->forEachEntity([&active](TVorEntity* e) {
    if (e->active()) active.push_back(e);
  });
  if (active.empty()) return;
  TVorEntity* candidate = active.front();
  bool oneBranch = true;
  for (TVorEntity* e : active) {
    if (candidate->isMyAncestor(e, false)) candidate = e;
    if (!candidate->isSameBranch(e)) oneBranch = false;
  }
  if (oneBranch) {
    runEntity = candidate;
  } else {
    runEntity = dictionary->root().get();
    for (TVorEntity* e : active) e->activateBranch(false);
  }
  // Every entity between an active one and the run entity gets its own loop.
  for (TVorEntity* e : active)
    for (TVorEntity* walk = e; walk != nullptr && walk->isMyAncestor(runEntity, false); walk = walk->parent())
      walk->setActive(true);
}

std::int64_t* TVorSpcAssembler::assemble(TVorRunDefInternal* runDefinition, std::vector<TVorDefine*> defineList,
                                         std::vector<TVorOutput*> outputList) {
  runDef = runDefinition;
  defines = std::move(defineList);
  outputs = std::move(outputList);
  // Must be set before the layout, since layoutEntity chooses its loop instructions by it and
  // reads runDef->selection only when it is true.
  hasSelection = runDef != nullptr && runDef->selection != nullptr;
  layoutProgram();
  // These two words sit behind the subroutines, exactly where layoutProgram aims its final jump.
  emit(POST_PROCESS);
  emit(STOPRUN);
  return code.data();
}

void TVorSpcAssembler::emit(std::int64_t opcode, std::initializer_list<std::int64_t> arguments) {
  code.push_back(opcode);
  const int count = vor::instruction(opcode).operands;
  auto argument = arguments.begin();
  // Arguments that are not given become 0, so an instruction always takes the length its table
  // entry promises and a walk over the code stays in step.
  for (int i = 0; i < count; ++i, ++argument) code.push_back(argument != arguments.end() ? *argument : 0);
}

// JMP_ON_FALSE has its target in the first operand, the guards have it in the second, after the
// variable. A guard aiming at 11 in a block placed at 200 ends up aiming at 211. Relocating a
// block twice would add the base twice.
void TVorSpcAssembler::relocate(std::vector<std::int64_t>& block, std::int64_t base) {
  for (std::size_t at = 0; at < block.size();
       at += static_cast<std::size_t>(vor::instructionLength(block.data(), block.size(), at))) {
    const std::int64_t opcode = block[at];
    if (opcode == JMP_ON_FALSE && at + 1 < block.size()) block[at + 1] += base;
    if ((opcode == JMP_ON_INVALID || opcode == JMP_ON_MISSING || opcode == JMP_ON_NOTAPP) && at + 2 < block.size())
      block[at + 2] += base;
  }
}

// Asks the dictionary's entities directly, not the list of active ones.
std::vector<TVorVariable*> TVorSpcAssembler::compareCodeVariables() const {
  std::vector<TVorVariable*> out;
  dictionary->forEachEntity([&out](TVorEntity* e) {
    if (TVorVariable* v = activeCompareCodeVariable(e)) out.push_back(v);
  });
  return out;
}

// Must directly follow the emit of CALL_SUBROUTINE, because the last word of the code is taken as
// the call's operand. The start stays 0 until layoutProgram places the block.
void TVorSpcAssembler::addSubroutine(const std::string& name, std::vector<std::int64_t> block, bool selfReturning) {
  subroutines.push_back(
      TSpcSubroutine{name, static_cast<std::int64_t>(code.size()) - 1, 0, std::move(block), selfReturning});
}

std::int64_t TVorSpcAssembler::emitGuard(std::int64_t opcode, TVorVariable* variable) {
  emit(opcode, {word(variable), 0});
  return static_cast<std::int64_t>(code.size()) - 1;
}

void TVorSpcAssembler::patch(const std::vector<std::int64_t>& targetWords, std::int64_t target) {
  for (std::int64_t at : targetWords) code[static_cast<std::size_t>(at)] = target;
}

void TVorSpcAssembler::layoutProgram() {
  const std::vector<TVorVariable*> compareCodes = compareCodeVariables();
  for (TVorEntity* e : entities)
    if (e != runEntity) emit(OPEN_ENTITY_FILE, {word(e)});
  for (TVorVariable* v : variables) emit(OPEN_VAR_FILE, {word(v)});
  for (TVorVariable* v : compareCodes) emit(OPEN_VAR_FILE, {word(v)});
  for (TVorDefine* d : defines) emit(INIT_DEFINE, {word(d)});
  for (TVorOutput* o : outputs)
    if (o->type() == OUTPUT_TYPE_AREALIST) emit(INIT_OUT_AREALIST, {cellSlot(internal(o))});
  // The loop head is the address of the READ_NEXT_ENTALL that layoutEntity emits first.
  if (runEntity != nullptr) layoutEntity(runEntity, static_cast<std::int64_t>(code.size()));
  for (TVorVariable* v : variables) emit(CLOSE_VAR_FILE, {word(v)});
  for (TVorVariable* v : compareCodes) emit(CLOSE_VAR_FILE, {word(v)});
  for (TVorEntity* e : entities)
    if (e != runEntity) emit(CLOSE_ENTITY_FILE, {word(e)});
  for (TVorDefine* d : defines) emit(DESTROY_DEFINE, {word(d)});
  // The table steps come after the loops, when the records have been read. Within one output, the
  // table operation or list comes first, then the method's step, and TABSDC last.
  for (TVorOutput* o : outputs) {
    auto* output = internal(o);
    if (o->type() == OUTPUT_TYPE_TABLIST || o->type() == OUTPUT_TYPE_TABOP) {
      addComment(fmt::format("OUTPUT_POST_{}", o->name()));
      if (output->listedOutputs.empty()) {
        // The block goes in without relocation, so it must hold no jump targets of its own.
        appendCode(output->tabopCode.code);
        emit(TABOP, {word(o)});
      } else {
        emit(TABLIST, {word(o)});
      }
    }
    if (o->method() == TABLE_METHOD_STATS) emit(TABSTATS, {word(o)});
    if (o->method() == TABLE_METHOD_QUANTILE) emit(TABQUANTILE, {word(o)});
    if (o->method() == TABLE_METHOD_GINI) emit(TABGINI, {word(o)});
    if (o->sdcMethod().has_value()) {
      addComment(fmt::format("OUTPUT_SDC_{}", o->name()));
      emit(TABSDC, {word(o)});
    }
  }
  // Without this jump, control would run from the last table step into the first subroutine.
  emit(JMP, {0});
  const std::int64_t jumpToEnd = static_cast<std::int64_t>(code.size()) - 1;
  for (TSpcSubroutine& s : subroutines) {
    s.start = static_cast<std::int64_t>(code.size());
    code[static_cast<std::size_t>(s.callSite)] = s.start;
    // Works on a copy, so the recorded subroutine keeps its relative targets.
    std::vector<std::int64_t> block = s.code;
    relocate(block, s.start);
    appendCode(block);
    // A guarded filter already ends both of its paths with RETURN; other blocks get theirs here.
    if (!s.selfReturning) emit(RETURN);
  }
  code[static_cast<std::size_t>(jumpToEnd)] = static_cast<std::int64_t>(code.size());
}

// Emits one read loop and, by recursion, the loops of the children inside it. With the loop head
// at 40, the exit operand is word 42; if the closing JMP 40 takes words 90 and 91, word 42 is
// patched to 92. An inactive or virtual entity emits nothing, and its children are not visited.
void TVorSpcAssembler::layoutEntity(TVorEntity* entity, std::int64_t loopHead) {
  if (!entity->active() || entity->isVirtual()) return;
  emit(READ_NEXT_ENTALL, {word(entity), 0});
  const std::int64_t exitWord = static_cast<std::int64_t>(code.size()) - 1;
  emitDefineResets(entity);
  auto read = [this, entity](TVorVariable* v) {
    if (hasSelection) emit(INIT_BIN_LOOP, {word(entity), word(v)});
    emit(READ_VAR, {word(v)});
  };
  if (TVorVariable* v = activeSdcVariable(entity)) read(v);
  if (TVorVariable* v = activeCompareCodeVariable(entity)) read(v);
  for (TVorVariable* v : entity->variables()) {
    if (!v->active()) continue;
    read(v);
    if (v == entity->codeVar()) emit(MOVE_CODE, {word(entity)});
  }
  for (TVorVariable* v : entity->virtualVariables())
    if (v->active()) read(v);
  if (hasSelection && entity->selectable() && runDef->selection->hasEntity(entity)) {
    // The check comes after the entity's own reads and before the child loops; its second operand
    // is this loop's head.
    emit(CHECK_SELECTION, {word(entity), loopHead});
    dictionary->forEachVariable([this](TVorVariable* v) {
      if (v->active()) emit(RESET_SELECTION, {word(v)});
    });
  }
  for (TVorEntity* child : entity->children()) {
    if (!child->active()) continue;
    if (!child->isVirtual())
      emit(hasSelection && entity->selectable() ? INIT_ENTSEL_LOOP : INIT_ENT_LOOP, {word(entity), word(child)});
    // The child's loop head lies behind its INIT instruction, so the initialisation runs once per
    // parent record and not again on each turn of the child loop.
    layoutEntity(child, static_cast<std::int64_t>(code.size()));
  }
  // This order matters: child loops have already fed the defines that gather over them, the
  // closers then finalise the values, and only after that do the outputs read them.
  emitDefines(entity);
  emitDefineClosers(entity);
  emitOutputs(entity);
  emit(JMP, {loopHead});
  code[static_cast<std::size_t>(exitWord)] = static_cast<std::int64_t>(code.size());
}

// A define that counts entities is reset in the loop of its countedEntity, others in the loop of
// their own entity.
void TVorSpcAssembler::emitDefineResets(TVorEntity* entity) {
  for (TVorDefine* d : defines) {
    auto* number = dynamic_cast<TVorDefineNumber*>(d);
    TVorEntity* owner = number != nullptr ? number->countedEntity : d->entity();
    if (owner == entity) emit(RESET_DEFINE, {word(d)});
  }
}

// A define is computed in the loop of its source entity but closed in the loop of its own entity,
// so a define may gather over child records. Guards and a false filter jump past the computation
// only; FINALIZE_DEFINE is emitted apart from it and still runs.
void TVorSpcAssembler::emitDefines(TVorEntity* entity) {
  for (TVorDefine* d : defines) {
    if (d->sourceEntity != entity) continue;
    addComment(fmt::format("---------define_{} [{}]", d->fullName(), d->kindName()));
    std::vector<std::int64_t> skips;
    if (d->skipInvalidInputs) {
      for (TVorVariable* v : byName(d->dependencies)) {
        const std::int64_t opcode =
            vor::guardOpcode(d->missingTested.count(v->name()) > 0, d->notappTested.count(v->name()) > 0);
        if (opcode != NOOP) skips.push_back(emitGuard(opcode, v));
      }
    }
    if (!d->filter.empty()) {
      emit(CALL_SUBROUTINE, {0});
      addSubroutine(fmt::format("define_{}_filter", d->name()), d->filter.code, false);
      emit(JMP_ON_FALSE, {0});
      skips.push_back(static_cast<std::int64_t>(code.size()) - 1);
    }
    if (auto* expression = dynamic_cast<TVorDefineExpression*>(d)) {
      (void)expression;
      emitExpressionDefine(d);
      emit(COMPUTE_DEFINE, {word(d)});
    } else if (dynamic_cast<TVorDefineSwitch*>(d) != nullptr) {
      emitSwitchDefine(d);
    } else {
      // The recode's lookup tables are built once, before its first computation.
      if (auto* recode = dynamic_cast<TVorDefineRecodeImpl*>(d)) recode->compileRecode();
      emit(COMPUTE_DEFINE, {word(d)});
    }
    patch(skips, static_cast<std::int64_t>(code.size()));
  }
}

void TVorSpcAssembler::emitExpressionDefine(TVorDefine* define) {
  auto* d = static_cast<TVorDefineExpression*>(define);
  emit(CALL_SUBROUTINE, {0});
  addSubroutine(fmt::format("define_{}_expression", d->name()), d->expression.code, false);
  emit(STORE_VARIABLE, {word(d)});
}

// toNext collects the jumps to the following case, toEnd those that leave the switch. With cases A
// and B, a false or guarded-out condition of A goes on to test B, while a stored value of A jumps
// to the end.
void TVorSpcAssembler::emitSwitchDefine(TVorDefine* define) {
  auto* d = static_cast<TVorDefineSwitch*>(define);
  std::vector<std::int64_t> toEnd;
  bool hasElse = false;
  for (const TSpcCaseCode& c : d->cases) {
    if (c.condition.empty()) continue;
    std::vector<std::int64_t> toNext;
    for (TVorVariable* v : byName(c.condition.variables)) {
      const std::int64_t opcode =
          vor::guardOpcode(c.missingTested.count(v->name()) > 0, c.notappTested.count(v->name()) > 0);
      if (opcode != NOOP) toNext.push_back(emitGuard(opcode, v));
    }
    // Condition and value blocks are laid inline without relocation, so they must not contain jump
    // targets.
    appendCode(c.condition.code);
    emit(JMP_ON_FALSE, {0});
    toNext.push_back(static_cast<std::int64_t>(code.size()) - 1);
    // The first case whose condition holds decides: an invalid value input ends the switch and
    // leaves the define as its reset made it.
    for (TVorVariable* v : byName(c.value.variables)) toEnd.push_back(emitGuard(JMP_ON_INVALID, v));
    appendCode(c.value.code);
    emit(COMPUTE_DEFINE, {word(d)});
    emit(STORE_VARIABLE, {word(d)});
    emit(JMP, {0});
    toEnd.push_back(static_cast<std::int64_t>(code.size()) - 1);
    patch(toNext, static_cast<std::int64_t>(code.size()));
  }
  // Cases without a condition are laid out last, wherever they stand in the list, so they are
  // reached only when the conditions have failed.
  for (const TSpcCaseCode& c : d->cases) {
    if (!c.condition.empty()) continue;
    hasElse = true;
    for (TVorVariable* v : byName(c.value.variables)) toEnd.push_back(emitGuard(JMP_ON_INVALID, v));
    appendCode(c.value.code);
    emit(COMPUTE_DEFINE, {word(d)});
    emit(STORE_VARIABLE, {word(d)});
  }
  if (!hasElse) {
    emit(JMP, {0});
    toEnd.push_back(static_cast<std::int64_t>(code.size()) - 1);
  }
  patch(toEnd, static_cast<std::int64_t>(code.size()));
}

// The range check works on the finalised value and precedes the save; it is left out without valid
// ranges, and the save without a writer.
void TVorSpcAssembler::emitDefineClosers(TVorEntity* entity) {
  for (TVorDefine* d : defines) {
    if (d->entity() != entity) continue;
    emit(FINALIZE_DEFINE, {word(d)});
    if (!d->validRanges().empty()) emit(CHECK_RANGE, {word(d)});
    if (d->writer) emit(SAVE_VARIABLE, {word(d)});
  }
}

void TVorSpcAssembler::emitOutputs(TVorEntity* entity) {
  for (TVorOutput* o : outputs) {
    auto* output = internal(o);
    if (output == nullptr || output->entity() != entity) continue;
    // Table lists and table operations have no step per record; layoutProgram handles them after
    // the loops.
    if (o->type() != OUTPUT_TYPE_TABLE && o->type() != OUTPUT_TYPE_AREALIST) continue;
    std::int64_t skip = -1;
    if (!output->filterCode.empty()) {
      // A copy is guarded, so the output's own filter code stays unchanged. The guards must be
      // laid, then sorted, then narrowed.
      TSpcCode filter = output->filterCode;
      const std::size_t guards = filter.variables.size();
      filter.guardInvalidInputs();
      if (guards > 0) {
        sortGuards(filter.code, filter.variables);
        vor::narrowFilterGuards(filter.code, guards);
      }
      emit(CALL_SUBROUTINE, {0});
      // With at least one variable the block has its own RETURN words; without one
      // guardInvalidInputs changed nothing and layoutProgram must add it.
      addSubroutine(fmt::format("output_{}_filter", o->name()), filter.code, guards > 0);
      emit(JMP_ON_FALSE, {0});
      skip = static_cast<std::int64_t>(code.size()) - 1;
    }
    if (o->type() == OUTPUT_TYPE_AREALIST) {
      emit(OUT_AREALIST, {cellSlot(output)});
    } else {
      // The tree's first level is keyed by the first dimension variable; an average-like table
      // lists its averaged variable first, which must not choose how that level reads its key.
      const auto& held = output->dimensions;
      const eVarType type = held.empty() ? VAR_TYPE_NONE : held.front()->type();
      emit(type == VAR_TYPE_STRING ? TAB_EXTENDED_STRING
           : type == VAR_TYPE_REAL ? TAB_EXTENDED_DOUBLE
                                   : TAB_EXTENDED,
           {cellSlot(output)});
    }
    // A skip of -1 means there is no filter and nothing to patch.
    if (skip >= 0) code[static_cast<std::size_t>(skip)] = static_cast<std::int64_t>(code.size());
  }
}
