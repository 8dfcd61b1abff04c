#pragma once

// The creation machine: runs a creation program over the records of a data source, pulling them
// one by one or taking those a pushing source hands it.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "vorengine/datasource_interface.h"

class TVorDatasource;
class TVorDictionary;
class TVorEntity;
class TVorEntityInternal;
class TVorVariable;
class TVorVariableInternalVbfx;
class TVorVariableVbfxString;
struct TVorCreateEntityState;

// What an operand word resolved to the first time it was executed.
struct TStatCreateSlot {
  enum Kind : std::uint8_t { NONE, ENTITY, VARIABLE };
  void* object = nullptr;
  // For an entity operand: its code variable, once an instruction needed it.
  TVorVariableInternalVbfx* codeVariable = nullptr;
  Kind kind = NONE;
  // What the record checks of the operand need, looked up once: they run for every record.
  bool checksResolved = false;
  // An entity's creation state (for a compound code's variable, its entity's), and its parent's
  // when the parent's records must come first.
  TVorCreateEntityState* state = nullptr;
  TVorCreateEntityState* parentState = nullptr;
  // A variable of one record type: its entity and the real children whose records may not come
  // before it in the same instance (none for values that every record carries).
  TVorEntity* owner = nullptr;
  std::string record;
  std::vector<std::pair<TVorEntity*, const TVorCreateEntityState*>> children;
  // Its entity's creation state, and the instance and the record that the variable last loaded
  // from: one record of a type per instance.
  TVorCreateEntityState* ownerState = nullptr;
  std::int64_t loadedInstance = -1;
  std::uint64_t loadedRecord = 0;
  // For an entity's text code: the field's text at the word's last load, and the counts of the
  // variable's text changes and of the entity's code changes after it, once that load passed its
  // checks.
  bool codeLoaded = false;
  std::uint64_t textChanges = 0;
  std::uint64_t codeChanges = 0;
  std::string fieldText;
  // For an entity's text code that takes its field's whole text: the variable, set straight from
  // that text and read back without a call (null for any other code).
  bool wholeTextResolved = false;
  TVorVariableVbfxString* wholeText = nullptr;
  // For an entity code's load: where the program goes on when the code loaded unchanged (below 0
  // until found).
  std::int64_t unchangedTarget = -1;
  // A compound code's text, built again for every record in the same buffer; the length of its
  // upper levels' part and the sum of their counts of code changes when that part was built.
  std::string compound;
  bool compoundBuilt = false;
  std::size_t compoundPrefix = 0;
  std::uint64_t compoundStamp = 0;
  // For a variable's load: the field read as a number in one pass, when the field can and the
  // variable takes its whole text as a number; null otherwise.
  bool loadResolved = false;
  TVorNumberField* number = nullptr;
};

class TVorStatCreate final : public TVorPushDatasource {
 public:
  // (user data, estimated total ms, elapsed ms, percent 0-100, always empty) -> true cancels.
  using Callback = std::function<bool(void*, int, int, int, std::shared_ptr<TVorDictionary>)>;

  // Neither is owned; both must outlive the machine.
  TVorStatCreate(TVorDictionary* dictionary, TVorDatasource* datasource);
  TVorStatCreate(const TVorStatCreate&) = delete;
  TVorStatCreate& operator=(const TVorStatCreate&) = delete;
  ~TVorStatCreate();

  // Opens the source's data and runs the program from address 0 until STOPRUN, a cancel or a
  // failure. Every address, operand and jump is checked against `size`. An error a pushed record
  // raised is rethrown as it was raised. A source that cannot open its data raises SE_0025.
  void run(const std::int64_t* code, std::size_t size, const std::string& dataPath);

  // Runs the per-record range [pushStart, pushEnd] for the record a pushing source has just set.
  // False after a failure (kept for lastError), a cancel, or once either happened.
  bool push() override;
  std::exception_ptr lastError() override { return error_; }
  // The last run ended because the callback asked to stop.
  bool cancelled() const { return cancelled_; }

  // Before run: the records to read come after one whose code of the entity was `code` (every
  // level above it seeded too), so that the first of them is loaded and checked as it would be
  // after that one. The instances seeded write nothing.
  void seed(TVorEntityInternal* entity, const std::string& code);

  Callback progressCallback;
  void* userData = nullptr;
  // A source that can read ahead on the engine's workers is lent them.
  bool lendsWorkers = true;
  std::int32_t pushStart = 0;
  std::int32_t pushEnd = -1;

 private:
  // Executes the instruction at pc; false at STOPRUN or when a cancel ends the run.
  [[gnu::always_inline]] bool step();
  [[gnu::always_inline]] bool continues(std::int64_t op, std::int64_t words) const;
  [[gnu::always_inline]] bool leadsOn(std::int64_t to, std::int64_t op) const;
  // Steps while `inside` holds, throwing the loop text for an instruction that keeps pc.
  template <typename Inside>
  void execute(Inside inside);
  bool reportProgress();

  [[noreturn]] void fault(const std::string& what) const;
  [[noreturn, gnu::cold, gnu::noinline]] void operandFault() const;
  [[noreturn, gnu::cold, gnu::noinline]] void targetFault(std::int64_t address) const;
  [[gnu::cold, gnu::noinline]] void resolveEntity(TStatCreateSlot& resolved, std::int64_t k);
  [[gnu::cold, gnu::noinline]] void resolveCodeVariable(TStatCreateSlot& resolved, TVorEntityInternal* entity);
  [[gnu::cold, gnu::noinline]] void resolveVariable(TStatCreateSlot& resolved, std::int64_t k);
  [[gnu::always_inline]] std::int64_t operand(std::int64_t k) const;
  [[gnu::always_inline]] std::int64_t target(std::int64_t k) const;
  [[gnu::always_inline]] TStatCreateSlot& slot(std::int64_t k);
  [[gnu::always_inline]] TVorEntityInternal* entityAt(std::int64_t k);
  [[gnu::always_inline]] TVorVariableInternalVbfx* codeVariableAt(std::int64_t k);
  [[gnu::always_inline]] TVorVariableInternalVbfx* variableAt(std::int64_t k);
  TVorCreateEntityState& stateOf(TVorEntityInternal* entity) const;
  // The creation state of the entity operand k, kept in its slot.
  [[gnu::always_inline]] TVorCreateEntityState& stateAt(std::int64_t k);
  // The levels' codes from the top down, built in the slot's buffer.
  const std::string& compoundCode(TVorVariable* variable, TStatCreateSlot& resolved) const;
  // Loads the code of the entity operand; true when it changed.
  bool loadEntityCode();
  std::int64_t unchangedTarget();
  [[gnu::cold, gnu::noinline]] void resolveWholeText(TStatCreateSlot& resolved, TVorVariableInternalVbfx* variable);
  void requireParentInstance();
  [[gnu::cold, gnu::noinline]] void resolveParentInstance(TStatCreateSlot& resolved, TVorEntityInternal* entity);
  [[noreturn, gnu::cold, gnu::noinline]] void noParentInstance(TVorEntityInternal* entity) const;
  void requireOwnRecordFirst(TVorVariableInternalVbfx* variable, TStatCreateSlot& resolved);
  [[gnu::cold, gnu::noinline]] void resolveOwnRecord(TVorVariableInternalVbfx* variable, TStatCreateSlot& resolved);
  [[noreturn, gnu::cold, gnu::noinline]] void ownRecordAfterChildren(const TStatCreateSlot& resolved,
                                                                    TVorEntity* child) const;
  void checkSequence();
  void loadVariable();
  void loadValue(TVorVariableInternalVbfx* variable, TVorDatasourceField* field, TStatCreateSlot& resolved);
  [[gnu::cold, gnu::noinline]] void loadRepeated(TVorVariableInternalVbfx* variable, TVorDatasourceField* field,
                                                 TStatCreateSlot& resolved);
  [[gnu::cold, gnu::noinline]] void noteRepeatedRecord();
  [[gnu::cold, gnu::noinline]] void resolveLoad(TStatCreateSlot& resolved, TVorVariableInternalVbfx* variable,
                                                TVorDatasourceField* field);
  void loadLookup();
  void openLookup();

  TVorDictionary* dictionary_;
  TVorDatasource* datasource_;
  const std::int64_t* code_ = nullptr;
  std::size_t size_ = 0;
  std::int64_t pc_ = 0;
  std::string dataPath_;
  std::int32_t entityIndex_ = 0;
  std::optional<std::mt19937> generator_;
  std::uniform_real_distribution<double> uniform_{0.0, 1.0};
  std::exception_ptr error_;
  // One per program word.
  std::vector<TStatCreateSlot> slots_;
  // The records a pulled source has read, and the one (0: none) that repeated a record of the
  // same type of its instance with the same contents, warned of once read whole.
  std::uint64_t recordsRead_ = 0;
  std::uint64_t repeatedRecord_ = 0;
  std::string repeatedType_;
  std::string repeatedEntity_;

  // Progress: positions are 64-bit; reportStep is 0 below 100 records.
  bool cancelled_ = false;
  bool firstReport_ = true;
  std::int64_t totalRecords_ = 0;
  std::int64_t scaleTotal_ = 1;
  double percentScale_ = 100.0;
  std::int64_t reportStep_ = 0;
  std::int64_t nextReport_ = 0;
  std::int64_t startTime_ = 0;
};

namespace vor {

// The clock a creation's progress counts its time by, in nanoseconds.
std::int64_t creationClock();
// Tells the callback how far a creation that began at startTime came (`exact` percent, which a
// source may take past 100): the milliseconds elapsed and estimated in all, and the percent in
// 0-100. Answers whether it asks to stop.
bool reportCreationProgress(const TVorStatCreate::Callback& callback, void* userData, double exact,
                            std::int64_t startTime);

}  // namespace vor
