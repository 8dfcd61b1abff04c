// The creation machine: the program that loads a source's records into a new database, run one
// instruction at a time with its operands resolved at first use, its loads, checks and lookups.
#include "vm/stat_create.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "datasource/create_metadata.h"
#include "datasource/cspro_datasource.h"
#include "foundation/messages.h"
#include "foundation/random_seed.h"
#include "foundation/worker_pool.h"
#include "storage/load_state.h"
#include "storage/variable_vbfx.h"
#include "vm/instructions.h"
#include "vorengine/datasource_interface.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace {

constexpr int kFileNotFound = 8;        // SE_0025 file.not-found
constexpr int kCheckSequence = 89;      // SE_0500 creation.runtime.check-sequence
constexpr int kRepeatedRecord = 147;    // SE_1047 creation.runtime.repeated-record
constexpr int kLookupNotFound = 98;     // SE_1001 lookup.not-found
constexpr int kFieldNotFound = 105;     // SE_1010 datasource.field.not-found

template <typename T>
T* object(std::int64_t word) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(word));
}

// Characters of a code: code points of its UTF-8 text (bytes when it is not UTF-8).
std::int64_t codeLength(const std::string& text) {
  // Most codes are ASCII, one character a byte.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return static_cast<std::int64_t>(text.size());
  }
  if (utf8::is_valid(text.begin(), text.end())) return utf8::distance(text.begin(), text.end());
  return static_cast<std::int64_t>(text.size());
}

// Codes are a few bytes long: compared in place rather than through a call for each.
bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole trimmed text as a number of type N; empty when it is not one.
template <typename N>
std::optional<N> parseWhole(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  N value{};
  const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || at != text.data() + text.size()) return std::nullopt;
  return value;
}

TVorVariableInternalVbfx* writable(TVorVariable* variable) {
  auto* result = dynamic_cast<TVorVariableInternalVbfx*>(variable);
  if (result == nullptr) {
    throw vor::exception(fmt::format("Variable {} cannot be written by database creation", variable->fullName()));
  }
  return result;
}

TVorEntityInternal* internalEntity(TVorEntity* entity) {
  auto* result = dynamic_cast<TVorEntityInternal*>(entity);
  if (result == nullptr) throw vor::exception(fmt::format("Entity [{}] cannot be written by database creation", entity->name()));
  return result;
}

}  // namespace

TVorStatCreate::TVorStatCreate(TVorDictionary* dictionary, TVorDatasource* datasource)
    : dictionary_(dictionary), datasource_(datasource) {}

TVorStatCreate::~TVorStatCreate() = default;

void TVorStatCreate::fault(const std::string& what) const {
  const std::int64_t opcode = pc_ >= 0 && static_cast<std::size_t>(pc_) < size_ ? code_[pc_] : -1;
  throw vor::exception(fmt::format("{} at address {} ({})", what, pc_, vor::instruction(opcode).name));
}

// The checks of the accessors below pass for every record once they passed for the first: their
// failures are kept out of line, so that the accessors themselves are inlined into step.
void TVorStatCreate::operandFault() const { fault("Operand beyond the end of the code"); }

void TVorStatCreate::targetFault(std::int64_t address) const {
  fault(fmt::format("Jump target {} outside the program of {} words", address, size_));
}

inline std::int64_t TVorStatCreate::operand(std::int64_t k) const {
  if (pc_ < 0 || static_cast<std::size_t>(pc_ + k) >= size_) [[unlikely]] operandFault();
  return code_[pc_ + k];
}

inline std::int64_t TVorStatCreate::target(std::int64_t k) const {
  const std::int64_t address = operand(k);
  if (address < 0 || static_cast<std::size_t>(address) >= size_) [[unlikely]] targetFault(address);
  return address;
}

// Operands are resolved (null and type checked) the first time their word is executed and kept by
// the word's address: the program does not change while it runs.
inline TStatCreateSlot& TVorStatCreate::slot(std::int64_t k) {
  operand(k);
  return slots_[static_cast<std::size_t>(pc_ + k)];
}

void TVorStatCreate::resolveEntity(TStatCreateSlot& resolved, std::int64_t k) {
  auto* entity = object<TVorEntity>(code_[pc_ + k]);
  if (entity == nullptr) fault("Missing entity operand");
  resolved = {internalEntity(entity), nullptr, TStatCreateSlot::ENTITY};
}

inline TVorEntityInternal* TVorStatCreate::entityAt(std::int64_t k) {
  TStatCreateSlot& resolved = slot(k);
  if (resolved.kind != TStatCreateSlot::ENTITY) [[unlikely]] resolveEntity(resolved, k);
  return static_cast<TVorEntityInternal*>(resolved.object);
}

void TVorStatCreate::resolveCodeVariable(TStatCreateSlot& resolved, TVorEntityInternal* entity) {
  if (entity->codeVar() == nullptr) throw vor::exception(fmt::format("Entity [{}] has no code variable", entity->name()));
  resolved.codeVariable = writable(entity->codeVar());
}

inline TVorVariableInternalVbfx* TVorStatCreate::codeVariableAt(std::int64_t k) {
  TVorEntityInternal* entity = entityAt(k);
  TStatCreateSlot& resolved = slots_[static_cast<std::size_t>(pc_ + k)];
  if (resolved.codeVariable == nullptr) [[unlikely]] resolveCodeVariable(resolved, entity);
  return resolved.codeVariable;
}

void TVorStatCreate::resolveVariable(TStatCreateSlot& resolved, std::int64_t k) {
  auto* variable = object<TVorVariable>(code_[pc_ + k]);
  if (variable == nullptr) fault("Missing variable operand");
  resolved = {writable(variable), nullptr, TStatCreateSlot::VARIABLE};
}

inline TVorVariableInternalVbfx* TVorStatCreate::variableAt(std::int64_t k) {
  TStatCreateSlot& resolved = slot(k);
  if (resolved.kind != TStatCreateSlot::VARIABLE) [[unlikely]] resolveVariable(resolved, k);
  return static_cast<TVorVariableInternalVbfx*>(resolved.object);
}

TVorCreateEntityState& TVorStatCreate::stateOf(TVorEntityInternal* entity) const {
  auto* state = static_cast<TVorCreateEntityState*>(entity->loadState());
  if (state == nullptr) throw vor::exception(fmt::format("Entity [{}] has no creation state", entity->name()));
  return *state;
}

inline TVorCreateEntityState& TVorStatCreate::stateAt(std::int64_t k) {
  TVorEntityInternal* entity = entityAt(k);
  TStatCreateSlot& resolved = slots_[static_cast<std::size_t>(pc_ + k)];
  if (resolved.state == nullptr) [[unlikely]] resolved.state = &stateOf(entity);
  return *resolved.state;
}

const std::string& TVorStatCreate::compoundCode(TVorVariable* variable, TStatCreateSlot& resolved) const {
  if (resolved.state == nullptr) {
    TVorEntity* owner = variable->entity(true);
    if (owner == nullptr) throw vor::exception(fmt::format("Variable {} has no entity", variable->fullName()));
    resolved.state = &stateOf(internalEntity(owner));
  }
  // The codes of the levels above change far less often than the entity's own: while none of
  // them changed (their counts of code changes only grow), the text before the entity's own code
  // stays as it was built.
  const TVorCreateEntityState* own = resolved.state;
  std::uint64_t stamp = 0;
  for (const TVorCreateEntityState* state = own->parent; state != nullptr; state = state->parent) {
    stamp += state->codeChanges;
  }
  std::string& code = resolved.compound;
  if (resolved.compoundBuilt && stamp == resolved.compoundStamp) {
    const std::size_t size = own->currentCode.size();
    if (code.size() == resolved.compoundPrefix + size) {
      if (size != 0) std::memcpy(code.data() + resolved.compoundPrefix, own->currentCode.data(), size);
    } else {
      code.replace(resolved.compoundPrefix, std::string::npos, own->currentCode);
    }
    return code;
  }
  resolved.compoundBuilt = true;
  resolved.compoundStamp = stamp;
  // The levels' codes from the top down, each put in its place once.
  std::size_t length = 0;
  for (const TVorCreateEntityState* state = own; state != nullptr; state = state->parent) {
    length += state->currentCode.size();
  }
  resolved.compoundPrefix = length - own->currentCode.size();
  code.resize(length);
  for (const TVorCreateEntityState* state = resolved.state; state != nullptr; state = state->parent) {
    length -= state->currentCode.size();
    std::copy(state->currentCode.begin(), state->currentCode.end(), code.begin() + static_cast<std::ptrdiff_t>(length));
  }
  return code;
}

void TVorStatCreate::seed(TVorEntityInternal* entity, const std::string& code) {
  auto& state = stateOf(entity);
  state.currentCode = code;
  state.changed = false;
  // Its records so far are the ones before: more than none, so that its children have a parent.
  state.count = 1;
  state.seeded = true;
}

void TVorStatCreate::run(const std::int64_t* code, std::size_t size, const std::string& dataPath) {
  code_ = code;
  size_ = code != nullptr ? size : 0;
  slots_.assign(size_, TStatCreateSlot{});
  dataPath_ = dataPath;
  error_ = nullptr;
  cancelled_ = false;
  // A source that can read ahead on the workers does so while the program runs here.
  auto* parallel = lendsWorkers ? dynamic_cast<TVorParallelReading*>(datasource_) : nullptr;
  if (parallel != nullptr) {
    if (auto workers = vor::workerPool(); workers->size() > 1) {
      const std::size_t count = workers->size();
      // Queued also when a job hands it over (the part that cuts the file hands over the splits).
      parallel->readOnWorkers(count, [workers = std::move(workers)](std::function<void()> job) {
        workers->post(std::move(job));
      });
    }
  }
  if (!datasource_->openData(dataPath)) throw vor::errorException(kFileNotFound, dataPath);
  totalRecords_ = datasource_->recCount();
  nextReport_ = 0;
  startTime_ = vor::creationClock();
  scaleTotal_ = std::max<std::int64_t>(totalRecords_, 1);
  percentScale_ = 100.0 / static_cast<double>(scaleTotal_);
  reportStep_ = scaleTotal_ / 100;
  firstReport_ = true;
  entityIndex_ = 0;
  pc_ = 0;
  execute([] { return true; });
  if (error_) std::rethrow_exception(error_);
}

template <typename Inside>
void TVorStatCreate::execute(Inside inside) {
  while (inside()) {
    const std::int64_t before = pc_;
    if (!step()) return;
    if (pc_ == before) {
      throw vor::exception(
          fmt::format("[VM error] Infinite loop detected at address {:#04x} ({}), instruction {}. Program terminated!",
                      pc_, pc_, vor::instruction(code_[pc_]).name));
    }
  }
}

bool TVorStatCreate::push() {
  if (error_ || cancelled_) return false;
  try {
    if (reportProgress()) return false;
    // A jump out of the range (back to the loop head or past its end) ends the record.
    pc_ = pushStart;
    execute([this] { return pc_ >= pushStart && pc_ <= pushEnd; });
    return true;
  } catch (...) {
    error_ = std::current_exception();
    return false;
  }
}

bool TVorStatCreate::reportProgress() {
  const std::int64_t position = datasource_->recPos();
  if (position <= nextReport_) return false;
  nextReport_ += reportStep_;
  if (nextReport_ > totalRecords_) nextReport_ = totalRecords_ - 1;
  if (!progressCallback) return cancelled_;
  if (firstReport_) {
    firstReport_ = false;
    return cancelled_;
  }
  cancelled_ = vor::reportCreationProgress(progressCallback, userData, static_cast<double>(position) * percentScale_,
                                           startTime_);
  return cancelled_;
}

// The instruction at pc (just after one of the same kind that started `words` before) is of kind
// op and would be stepped to next: within the program, and within the range of a pushed record
// when the one before was.
inline bool TVorStatCreate::continues(std::int64_t op, std::int64_t words) const {
  if (static_cast<std::size_t>(pc_) >= size_ || code_[pc_] != op) return false;
  const std::int64_t before = pc_ - words;
  return !(before >= pushStart && before <= pushEnd) || pc_ <= pushEnd;
}

// The instruction at address `to`, where the one at pc goes on, is of kind op and would be
// stepped to: within the range of a pushed record when the one at pc is.
inline bool TVorStatCreate::leadsOn(std::int64_t to, std::int64_t op) const {
  if (to < 0 || static_cast<std::size_t>(to) >= size_ || code_[to] != op) return false;
  return !(pc_ >= pushStart && pc_ <= pushEnd) || (to >= pushStart && to <= pushEnd);
}

inline bool TVorStatCreate::step() {
  if (pc_ < 0 || static_cast<std::size_t>(pc_) >= size_) {
    throw vor::exception(fmt::format("Program address {} outside the program of {} words", pc_, size_));
  }
  const std::int64_t op = code_[pc_];
  std::int64_t next = pc_;
  switch (op) {
    case JMP: next = target(1); break;
    case STOPRUN: return false;
    case OPEN_SOURCE:
    case OPEN_VARFILE:
    case SAVE_INIT:
    case SAVE_COMMIT:
    case CLOSE_VAR:
      operand(1);
      next = pc_ + 2;
      break;
    case INIT_ENTITY:
      entityAt(1)->openWrite(entityIndex_++);
      next = pc_ + 2;
      break;
    case WRITE_PTR: {
      TVorEntityInternal* child = entityAt(1);
      auto& state = stateAt(1);
      const std::int64_t count = state.count;
      if (count > INT32_MAX) throw vor::exception(fmt::format("Entity [{}] has more than {} records", child->name(), INT32_MAX));
      child->writePointer(static_cast<int>(count));
      state.countAtParentStart = count;
      next = pc_ + 2;
      break;
    }
    case DATASET_RDSRC: {
      auto* source = object<TVorDatasource>(operand(1));
      if (source == nullptr) fault("Missing data-source operand");
      if (source->isPush()) {
        const std::int64_t resume = pc_;
        source->next(this);
        pc_ = resume;
        if (error_) std::rethrow_exception(error_);
        if (cancelled_) return false;
        next = static_cast<std::int64_t>(pushEnd) + 3;
        if (next < 0 || static_cast<std::size_t>(next) >= size_) fault("Push range ends outside the program");
      } else {
        if (repeatedRecord_ != 0) [[unlikely]] noteRepeatedRecord();
        source->next(nullptr);
        ++recordsRead_;
        if (reportProgress()) return false;
        next = pc_ + 2;
      }
      break;
    }
    case ON_EOF_GOTO: {
      auto* source = object<TVorDatasource>(operand(1));
      if (source == nullptr) fault("Missing data-source operand");
      next = source->eof() ? target(2) : pc_ + 3;
      break;
    }
    case ON_RECTYPE: {
      auto* source = object<TVorDatasource>(operand(1));
      if (source == nullptr) fault("Missing data-source operand");
      next = source->currentRecordType() == operand(2) ? target(3) : pc_ + 4;
      break;
    }
    case CLOSE_SOURCE: {
      auto* source = object<TVorDatasource>(operand(1));
      if (source == nullptr) fault("Missing data-source operand");
      if (repeatedRecord_ != 0) noteRepeatedRecord();
      source->close();
      next = pc_ + 2;
      break;
    }
    case LOAD_ENTCODECOMPUTE:
      requireParentInstance();
      next = pc_ + 2;
      break;
    case DATASET_LOADENTCODE:
      // The levels whose codes load unchanged lead from one load to the next one below.
      for (;;) {
        requireParentInstance();
        if (loadEntityCode()) {
          next = pc_ + 3;
          break;
        }
        next = unchangedTarget();
        if (!leadsOn(next, DATASET_LOADENTCODE)) break;
        pc_ = next;
      }
      break;
    case CHECK_SEQUENCE:
      checkSequence();
      next = pc_ + 2;
      break;
    case ON_SAME_CODE: next = stateAt(1).changed ? pc_ + 3 : target(2); break;
    case ON_FIRST_REC: {
      auto& state = stateAt(1);
      next = state.count == 0 || std::exchange(state.seeded, false) ? target(2) : pc_ + 3;
      break;
    }
    case WRITE_CODE:
      codeVariableAt(1)->write();
      next = pc_ + 2;
      break;
    case RAO_PTR:
      ++stateAt(1).count;
      next = pc_ + 2;
      break;
    case DATASET_LDVAR:
      // An entity's loads come one after another: they run here as they come, without a dispatch
      // each.
      do {
        loadVariable();
        pc_ += 3;
      } while (continues(DATASET_LDVAR, 3));
      next = pc_;
      break;
    case SDC_LDVAR: {
      auto* variable = variableAt(1);
      variable->setState(VAR_STATE_REGULAR);
      // Seeded at the first key drawn: most programs draw none, and the seed costs a system call.
      if (!generator_) generator_ = vor::seededGenerator();
      variable->setReal(uniform_(*generator_));
      next = pc_ + 2;
      break;
    }
    case CMP_LDVAR: {
      auto* variable = variableAt(1);
      variable->setState(VAR_STATE_REGULAR);
      variable->setText(compoundCode(variable, slots_[static_cast<std::size_t>(pc_ + 1)]));
      next = pc_ + 2;
      break;
    }
    case WRITEVARIABLE:
      // So do its writes.
      do {
        variableAt(1)->write();
        pc_ += 2;
      } while (continues(WRITEVARIABLE, 2));
      next = pc_;
      break;
    case LOOKUP_LDVAR:
      loadLookup();
      next = pc_ + 2;
      break;
    case OPEN_LOOKUP:
      openLookup();
      next = pc_ + 3;
      break;
    case RESET_CODE: {
      auto& state = stateAt(1);
      state.previousCode.clear();
      state.currentCode.clear();
      ++state.codeChanges;
      next = pc_ + 2;
      break;
    }
    case CLOSE_ENT:
      entityAt(1)->closeWrite();
      next = pc_ + 2;
      break;
    default: {
      const std::string text = fmt::format("Invalid instruction code={} at address {}", op, pc_);
      spdlog::debug("{}", text);
      throw vor::exception(text);
    }
  }
  pc_ = next;
  return true;
}

// Most codes load unchanged. Then the sequence check of the same entity right after passes and
// its same-code test jumps, so the load goes where that test would have gone; found once for the
// word. Anything else after the load, a test past the end of the range a pushed record runs, or a
// target outside the program (or back at the load) is stepped through as it comes.
std::int64_t TVorStatCreate::unchangedTarget() {
  TStatCreateSlot& resolved = slots_[static_cast<std::size_t>(pc_ + 1)];
  if (resolved.unchangedTarget < 0) {
    resolved.unchangedTarget = pc_ + 3;
    const std::int64_t entity = code_[pc_ + 1];
    const auto fits = [this](std::int64_t address, std::int64_t operands) {
      return address + operands < static_cast<std::int64_t>(size_);
    };
    std::int64_t test = pc_ + 3;
    if (fits(test, 1) && code_[test] == CHECK_SEQUENCE && code_[test + 1] == entity) test += 2;
    const bool pushed = pc_ >= pushStart && pc_ <= pushEnd;
    if (fits(test, 2) && code_[test] == ON_SAME_CODE && code_[test + 1] == entity && (!pushed || test <= pushEnd)) {
      const std::int64_t address = code_[test + 2];
      if (address >= 0 && static_cast<std::size_t>(address) < size_ && address != pc_) {
        resolved.unchangedTarget = address;
      }
    }
  }
  return resolved.unchangedTarget;
}

bool TVorStatCreate::loadEntityCode() {
  // The entity operand is checked before the field's.
  entityAt(1);
  auto* field = object<TVorDatasourceField>(operand(2));
  TVorVariableInternalVbfx* variable = codeVariableAt(1);
  if (field == nullptr) throw vor::errorException(kFieldNotFound, variable->fullName());
  variable->setState(VAR_STATE_REGULAR);
  auto& state = stateAt(1);
  TStatCreateSlot& resolved = slots_[static_cast<std::size_t>(pc_ + 1)];
  // Most records repeat the codes of the levels above their own. A text code is its field's text
  // (or a slice of it), so the same text as at this word's last load, with neither the variable's
  // text nor the entity's code changed since, gives the same code again, already checked: only the
  // change is noted.
  bool text = variable->type() == VAR_TYPE_STRING && variable->countsTextChanges();
  bool set = false;
  if (text) {
    std::string_view fieldText;
    try {
      fieldText = field->asText();
    } catch (const std::exception&) {
      // The load below raises what the field raises, in its own words.
      text = false;
    }
    if (text && resolved.codeLoaded && variable->textChanges() == resolved.textChanges &&
        state.codeChanges == resolved.codeChanges && sameText(fieldText, resolved.fieldText)) {
      // Unchanged already, the previous code is the current one.
      if (state.changed) vor::assignShortText(state.previousCode, state.currentCode);
      state.changed = false;
      return false;
    }
    resolved.codeLoaded = false;
    // Assigned, not moved in: the slot keeps its buffer from one record to the next.
    if (text) vor::assignShortText(resolved.fieldText, fieldText);
    if (!resolved.wholeTextResolved) [[unlikely]] resolveWholeText(resolved, variable);
    if (text && resolved.wholeText != nullptr) [[likely]] {
      // What setFromField does for a text of the whole field, with the text already at hand.
      TVorVariableVbfxString* code = resolved.wholeText;
      code->TVorVariableVbfxString::setText(fieldText);
      state.previousCode.swap(state.currentCode);
      vor::assignShortText(state.currentCode, code->text());
      set = true;
    }
  }
  if (!set) {
    variable->setFromField(field);
    // The codes trade buffers, and a text code is assigned into the one it keeps.
    state.previousCode.swap(state.currentCode);
    if (const char* code = variable->asString()) {
      state.currentCode.assign(code);
    } else {
      state.currentCode = variable->codeText();
    }
  }
  state.changed = !sameText(state.previousCode, state.currentCode);
  ++state.codeChanges;
  const std::int64_t length = codeLength(state.currentCode);
  if (length != variable->size()) {
    const std::int64_t record = datasource_->recPos();
    throw vor::exception(fmt::format("[rec:{}] Invalid entity code length '{}' found in record {}, found={}, expected={}",
                                     record, variable->fullName(), record, length, variable->size()));
  }
  if (text) {
    resolved.codeChanges = state.codeChanges;
    resolved.textChanges = variable->textChanges();
    resolved.codeLoaded = true;
  }
  return state.changed;
}

void TVorStatCreate::resolveWholeText(TStatCreateSlot& resolved, TVorVariableInternalVbfx* variable) {
  // Only the text variable itself, not a kind of it that could set its text otherwise.
  if (typeid(*variable) == typeid(TVorVariableVbfxString) && variable->loadsWholeField()) {
    resolved.wholeText = static_cast<TVorVariableVbfxString*>(variable);
  }
  resolved.wholeTextResolved = true;
}

// A record that comes before any record of its parent level belongs to no parent instance: it would
// vanish from the database, so the source is refused as out of order.
inline void TVorStatCreate::requireParentInstance() {
  TVorEntityInternal* entity = entityAt(1);
  TStatCreateSlot& resolved = slots_[static_cast<std::size_t>(pc_ + 1)];
  if (!resolved.checksResolved) [[unlikely]] resolveParentInstance(resolved, entity);
  if (resolved.parentState == nullptr || resolved.parentState->count > 0) [[likely]] return;
  noParentInstance(entity);
}

void TVorStatCreate::resolveParentInstance(TStatCreateSlot& resolved, TVorEntityInternal* entity) {
  TVorEntity* parent = entity->parent();
  if (parent != nullptr && parent->parent() != nullptr) resolved.parentState = &stateOf(internalEntity(parent));
  resolved.checksResolved = true;
}

void TVorStatCreate::noParentInstance(TVorEntityInternal* entity) const {
  TVorEntity* parent = entity->parent();
  const std::string base = vor::formatErrorMessage(kCheckSequence);
  throw vor::exception(kCheckSequence, fmt::format("{}: [rec:{}] entity {}, a record before any record of {}", base,
                                                   datasource_->recPos(), entity->name(), parent->name()));
}

// A record of an entity's own type that comes after records of its children in the same instance
// (a person line before its household line) would merge with them or vanish, so the source is
// refused as out of order. Values that every record type carries prove nothing.
inline void TVorStatCreate::requireOwnRecordFirst(TVorVariableInternalVbfx* variable, TStatCreateSlot& resolved) {
  if (!resolved.checksResolved) [[unlikely]] resolveOwnRecord(variable, resolved);
  for (const auto& [child, state] : resolved.children) {
    if (state->count != state->countAtParentStart) [[unlikely]] ownRecordAfterChildren(resolved, child);
  }
}

void TVorStatCreate::resolveOwnRecord(TVorVariableInternalVbfx* variable, TStatCreateSlot& resolved) {
  const auto runtime = variable->loadState();
  const std::string record = runtime && runtime->metadata != nullptr ? runtime->metadata->record : std::string();
  TVorEntity* entity = record.empty() || vor::stricmp(record, "COMMON") ? nullptr : variable->entity(true);
  if (entity != nullptr) {
    for (TVorEntity* child : entity->children()) {
      if (!child->isVirtual()) resolved.children.emplace_back(child, &stateOf(internalEntity(child)));
    }
  }
  resolved.owner = entity;
  resolved.ownerState = entity != nullptr ? &stateOf(internalEntity(entity)) : nullptr;
  resolved.record = record;
  resolved.checksResolved = true;
}

void TVorStatCreate::ownRecordAfterChildren(const TStatCreateSlot& resolved, TVorEntity* child) const {
  TVorEntity* entity = resolved.owner;
  const std::string& record = resolved.record;
  const std::string base = vor::formatErrorMessage(kCheckSequence);
  throw vor::exception(kCheckSequence,
                       fmt::format("{}: [rec:{}] entity {}, a {} record after records of {} of the same {}", base,
                                   datasource_->recPos(), entity->name(), record, child->name(), entity->name()));
}

void TVorStatCreate::checkSequence() {
  TVorEntityInternal* entity = entityAt(1);
  const auto& state = stateAt(1);
  // Byte order, a prefix before the longer text. An unchanged code was equal to the previous when
  // loaded, and both are empty after a reset.
  if (!state.changed || state.previousCode.empty() || !(state.currentCode < state.previousCode)) return;
  const std::string base = vor::formatErrorMessage(kCheckSequence, entity->name(), state.previousCode, state.currentCode);
  throw vor::exception(kCheckSequence,
                       fmt::format("{}: [rec:{}] entity {}, code '{}' after '{}'", base, datasource_->recPos(),
                                   entity->name(), state.currentCode, state.previousCode));
}

void TVorStatCreate::loadVariable() {
  auto* variable = variableAt(1);
  auto* field = object<TVorDatasourceField>(operand(2));
  if (field == nullptr) throw vor::errorException(kFieldNotFound, variable->fullName());
  TStatCreateSlot& resolved = slots_[static_cast<std::size_t>(pc_ + 1)];
  requireOwnRecordFirst(variable, resolved);
  if (resolved.ownerState != nullptr) {
    // A second record of this type in the same instance (the same codes) would replace the first.
    if (resolved.loadedInstance == resolved.ownerState->count && resolved.loadedRecord != recordsRead_) [[unlikely]] {
      loadRepeated(variable, field, resolved);
      return;
    }
    resolved.loadedInstance = resolved.ownerState->count;
    resolved.loadedRecord = recordsRead_;
  }
  loadValue(variable, field, resolved);
}

// Values that come again unchanged lose nothing: the record is warned of once read whole. Any other
// value would replace the first record's, so the source is refused.
void TVorStatCreate::loadRepeated(TVorVariableInternalVbfx* variable, TVorDatasourceField* field,
                                  TStatCreateSlot& resolved) {
  const auto valueOf = [variable] {
    const char* text = variable->asString();
    return std::pair{variable->state(), text != nullptr ? std::string(text) : variable->codeText()};
  };
  const auto before = valueOf();
  loadValue(variable, field, resolved);
  resolved.loadedRecord = recordsRead_;
  if (valueOf() != before) {
    const std::string base = vor::formatErrorMessage(kRepeatedRecord);
    throw vor::exception(kRepeatedRecord,
                         fmt::format("{}: [rec:{}] entity {}, a second {} record of the same {} with other contents",
                                     base, datasource_->recPos(), resolved.owner->name(), resolved.record,
                                     resolved.owner->name()));
  }
  repeatedRecord_ = recordsRead_;
  repeatedType_ = resolved.record;
  repeatedEntity_ = resolved.owner->name();
}

void TVorStatCreate::noteRepeatedRecord() {
  if (auto* cspro = dynamic_cast<TCSProDatasource*>(datasource_)) cspro->noteRepeated(repeatedType_, repeatedEntity_);
  repeatedRecord_ = 0;
}

inline void TVorStatCreate::loadValue(TVorVariableInternalVbfx* variable, TVorDatasourceField* field,
                                      TStatCreateSlot& resolved) {
  if (!resolved.loadResolved) [[unlikely]] resolveLoad(resolved, variable, field);
  if (resolved.number != nullptr) [[likely]] {
    variable->setFromNumber(field, resolved.number);
    return;
  }
  if (variable->type() != VAR_TYPE_STRING) {
    if (field->isNotApp()) {
      // The previous value stays; the writer stores the not-applicable code.
      variable->setState(VAR_STATE_NOTAPPL);
      return;
    }
    if (field->isMissing()) {
      variable->setState(VAR_STATE_MISSING);
      return;
    }
  }
  variable->setState(VAR_STATE_REGULAR);
  variable->setFromField(field);
}

void TVorStatCreate::resolveLoad(TStatCreateSlot& resolved, TVorVariableInternalVbfx* variable,
                                 TVorDatasourceField* field) {
  const eVarType type = variable->type();
  const bool number = type == VAR_TYPE_INTEGER || type == VAR_TYPE_REAL || type == VAR_TYPE_BOOLEAN;
  resolved.number = number && variable->loadsWholeField() ? dynamic_cast<TVorNumberField*>(field) : nullptr;
  resolved.loadResolved = true;
}

void TVorStatCreate::loadLookup() {
  auto* variable = variableAt(1);
  const std::string& key = compoundCode(variable, slots_[static_cast<std::size_t>(pc_ + 1)]);
  const auto runtime = variable->loadState();
  std::string text;
  if (runtime) {
    const auto found = runtime->lookupValues.find(key);
    if (found != runtime->lookupValues.end()) text = found->second;
  }
  if (text.empty()) text = key;
  const auto invalid = [&] {
    return vor::exception(fmt::format("[rec:{}] Invalid lookup value '{}' for variable '{}' with type '{}'",
                                      datasource_->recPos(), text, variable->fullName(), variable->typeName()));
  };
  switch (variable->type()) {
    case VAR_TYPE_STRING: variable->setString(text.c_str()); break;
    case VAR_TYPE_INTEGER: {
      const auto value = parseWhole<std::int64_t>(text);
      if (!value) throw invalid();
      variable->setInteger(*value);
      break;
    }
    case VAR_TYPE_REAL: {
      // Read as double: a single-precision read would store 123456789 as 123456792.
      const auto value = parseWhole<double>(text);
      if (!value) throw invalid();
      variable->setReal(*value);
      break;
    }
    default: break;
  }
}

void TVorStatCreate::openLookup() {
  auto* variable = variableAt(1);
  auto* entry = object<TVorLookupEntry>(operand(2));
  const auto runtime = variable->loadState();
  if (entry == nullptr) {
    const std::string name = runtime && runtime->metadata != nullptr ? runtime->metadata->field : std::string();
    throw vor::errorException(kLookupNotFound, variable->fullName(), name);
  }
  if (!runtime) throw vor::exception(fmt::format("Variable {} has no creation state", variable->fullName()));
  vor::readLookupFile(*runtime, *entry);
}
