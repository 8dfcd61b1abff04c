/*
 * Creates a database from a source that can be cut into parts. Each part runs the creation program
 * on its own copy of the dictionary, mostly on worker threads, and one thread joins the results in
 * order. First make decides whether this is possible; run then cuts parts ahead of use, waits for
 * each in turn and gives it to take, which pours the gathered records into the real entities.
 * Counts, last codes, lines and positions carry over from part to part, so the order must hold.
 * TCreationAlone leaves run when a single program has to do the work.
 */
#include "datasource/creation_parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <future>

#include "datasource/create_metadata.h"
#include "datasource/creation_setup.h"
#include "dictionary/json_dictionary.h"
#include "foundation/messages.h"
#include "foundation/worker_pool.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/load_state.h"
#include "vm/create_assembler.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace vor {

namespace {

constexpr int kFileNotFound = 8;  // SE_0025

// The entities the program writes, from the root down, each before its children: the order in
// which it opens their files.
std::vector<TVorEntityInternalVbfx*> entitiesOf(TVorDictionary* dictionary) {
  std::vector<TVorEntityInternalVbfx*> entities;
  const std::function<void(TVorEntity*)> walk = [&](TVorEntity* entity) {
    // An entity of another class is listed as null. For such a dictionary make returns null, which
    // is why the constructor and run use the entries without a test.
    entities.push_back(dynamic_cast<TVorEntityInternalVbfx*>(entity));
    for (auto* child : entity->children()) walk(child);
  };
  if (auto root = dictionary->root()) walk(root.get());
  return entities;
}

// The variables whose written values an entity's creation state counts, in one order for the
// dictionary and its copies.
std::vector<TVorVariableInternal*> countedOf(TVorEntityInternalVbfx* entity) {
  // Null entries must stay in the list: take pairs the list of an entity with that of its copy by
  // index, and a dropped entry would add one variable's counts to another.
  std::vector<TVorVariableInternal*> counted;
  for (auto* variable : entity->allVariables()) counted.push_back(dynamic_cast<TVorVariableInternal*>(variable));
  counted.push_back(dynamic_cast<TVorVariableInternal*>(entity->sdcVariable().get()));
  counted.push_back(dynamic_cast<TVorVariableInternal*>(entity->cmpcodeVariable().get()));
  return counted;
}

std::string codeColumnOf(TVorEntity* entity) {
  // The empty name stands for an entity without a code variable; make admits only the root without
  // one, and take never asks for the root's column.
  return entity->codeVar() != nullptr ? toLowerCopy(entity->codeVar()->name()) : std::string();
}

std::shared_ptr<TVorDictionary> copyOf(const TCreationInParts::Original& original) {
  auto copy = newDictionaryEx();
  // The dictionary's own text: the schema's check, far dearer than the reading, passed before.
  dictionaryFromValidJson(copy, original.text, nullptr);
  // k also counts the variables that are skipped, as originalOf stores an entry for each;
  // otherwise the ranges would slip to the wrong variables.
  std::size_t k = 0;
  copy->forEachVariable([&](TVorVariable* variable) {
    if (auto* values = dynamic_cast<TVorVariableInternal*>(variable); values != nullptr && k < original.ranges.size()) {
      values->setValidRanges(original.ranges[k]);
    }
    ++k;
  });
  return copy;
}

// What the creation reads of a prepared dictionary, as text: a copy that tells the same writes
// the same files.
std::string creationView(TVorDictionary* dictionary) {
  // make compares two of these texts to decide whether parts may be used. A property that the
  // creation comes to depend on has to be added here, or a differing copy would pass as equal.
  std::string view;
  dictionary->forEachEntity([&](TVorEntity* entity) {
    view += fmt::format("E {} {} {} {} {} {}\n", entity->name(), entity->active(), entity->isVirtual(),
                        entity->codeVar() != nullptr ? entity->codeVar()->name() : "-",
                        entity->labelVar() != nullptr ? entity->labelVar()->name() : "-", entity->children().size());
    for (auto* variable : entity->allVariables()) {
      // An absent number becomes NAN, which is harmless in text: "nan" equals "nan", while the
      // numbers themselves would never compare equal.
      view += fmt::format("V {} {} {} {} {} {} {}\n", variable->name(), static_cast<int>(variable->type()),
                          variable->size(), variable->active(), variable->notapp().value_or(NAN),
                          variable->missing().value_or(NAN), variable->metadata());
      if (auto* values = dynamic_cast<TVorVariableInternal*>(variable)) {
        for (const auto& [low, high] : values->validRanges()) view += fmt::format("R {} {}\n", low, high);
      }
    }
    if (auto* internal = dynamic_cast<TVorEntityInternalVbfx*>(entity)) {
      view += fmt::format("K {} {}\n", internal->sdcVariable() != nullptr, internal->cmpcodeVariable() != nullptr);
    }
  });
  return view;
}

}  // namespace

// Held by every part's task. The two infos are only pointed to, so they must outlive the reading
// of the parts.
struct TCreationInParts::Shared {
  Original original;
  const TVorDatabaseCreationInfo* info = nullptr;
  const TVorDatabaseCreationInfo* work = nullptr;
};

namespace {

// One part's creation: the dictionary's copy, prepared and bound to the part, its entities
// gathering, and the program that reads the part.
class TPartCreation {
 public:
  TPartCreation(const TCreationInParts::Shared& shared, TVorDatasource* part) : shared_(shared), part_(part) {}
  TPartCreation(const TPartCreation&) = delete;
  TPartCreation& operator=(const TPartCreation&) = delete;
  // The order counts: the bindings go while dictionary and source still exist, and the machine
  // goes before the assembler, whose program it was given as a bare pointer. An exception leaving
  // a destructor would end the program, so one from close stops here.
  ~TPartCreation() {
    bindings_.release();
    machine_.reset();
    assembler_.reset();
    try {
      part_->close();
    } catch (const std::exception&) {
      // A part lets go of nothing it could fail on.
    }
  }

  // Reads the part; with seeds (the last codes of the part before, by entity), as after it.
  void run(const std::vector<std::string>* seeds) {
    dictionary_ = copyOf(shared_.original);
    TVorDictionary* dictionary = dictionary_.get();
    // These steps repeat the preparation in make, which compared a copy made this way with the
    // caller's dictionary. Both places must stay alike, or that comparison says nothing about the
    // copies used here.
    if (auto root = dictionary->root()) root->setActive(true);
    prepareEntities(dictionary, *shared_.info);
    checkEntities(dictionary, *shared_.info);
    metadata_ = std::make_unique<TVorCreateMetadata>(dictionary->metadata());
    bindings_.bind(dictionary, part_, *shared_.work);
    dictionary->setUserData(const_cast<TVorDatabaseCreationInfo*>(shared_.work));
    entities = entitiesOf(dictionary);
    // Has to be set before the program runs, because take later fetches the records from these
    // entities.
    for (auto* entity : entities) entity->setGathering(true);
    assembler_ = std::make_unique<TVorCreateAssembler>(dictionary);
    assembler_->assemble(part_, metadata_.get());
    machine_ = std::make_unique<TVorStatCreate>(dictionary, part_);
    machine_->lendsWorkers = false;
    machine_->pushStart = static_cast<std::int32_t>(assembler_->loopBody);
    machine_->pushEnd = static_cast<std::int32_t>(assembler_->loopEnd);
    if (seeds != nullptr) {
      // Seeds start at 1 because take records no last code for the root.
      for (std::size_t i = 1; i < entities.size() && i < seeds->size(); ++i) machine_->seed(entities[i], (*seeds)[i]);
    }
    machine_->run(assembler_->program().data(), assembler_->program().size(), shared_.info->database.sourceFile);
  }

  std::vector<TVorEntityInternalVbfx*> entities;

 private:
  const TCreationInParts::Shared& shared_;
  TVorDatasource* part_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::unique_ptr<TVorCreateMetadata> metadata_;
  TCreationBindings bindings_;
  std::unique_ptr<TVorCreateAssembler> assembler_;
  std::unique_ptr<TVorStatCreate> machine_;
};

}  // namespace

// One part on its way from being cut to being taken. The reading thread sets creation or error and
// then fulfils done, so both may be read once finished is ready.
struct TCreationInParts::Run {
  std::shared_ptr<TVorDatasource> source;
  TVorSourcePart* part = nullptr;
  // Declared after source so that it is destroyed first: its destructor still closes the part that
  // source owns.
  std::unique_ptr<TPartCreation> creation;
  std::exception_ptr error;
  std::promise<void> done;
  std::future<void> finished = done.get_future();

  void read(const Shared& shared) {
    // An exception that escaped here would skip set_value, and the thread waiting for this part
    // would not be released.
    try {
      creation = std::make_unique<TPartCreation>(shared, source.get());
      creation->run(nullptr);
    } catch (...) {
      error = std::current_exception();
    }
  }
};

TCreationInParts::Original TCreationInParts::originalOf(TVorDictionary* dictionary) {
  Original original;
  original.text = dictionary->toJson();
  dictionary->forEachVariable([&](TVorVariable* variable) {
    auto* values = dynamic_cast<TVorVariableInternal*>(variable);
    original.ranges.push_back(values != nullptr ? values->validRanges() : std::vector<std::pair<double, double>>());
  });
  return original;
}

// Returns null when one program must do the whole creation: too few threads or workers, a source
// that is multiple, pushed or not readable in parts, or entities that cannot be joined. The object
// keeps the addresses of info and work, so both must outlive it.
std::unique_ptr<TCreationInParts> TCreationInParts::make(Original original, TVorDictionary* dictionary,
                                                         TVorDatasource* source, const TVorDatabaseCreationInfo& info,
                                                         const TVorDatabaseCreationInfo& work,
                                                         std::size_t threads) {
  auto* parted = dynamic_cast<TVorPartedReading*>(source);
  if (threads < 2 || workerPool()->size() < 2 || parted == nullptr || !parted->readsInParts() || source->isMultiple() ||
      source->isPush()) {
    return nullptr;
  }
  for (auto* entity : entitiesOf(dictionary)) {
    if (entity == nullptr || entity->isVirtual() || entity->sdcVariable() != nullptr) return nullptr;
    // take compares codes to see whether a record goes on across a cut, so each entity below the
    // root needs a code variable.
    if (entity->parent() != nullptr && entity->codeVar() == nullptr) return nullptr;
  }
  auto shared = std::make_shared<Shared>();
  shared->original = std::move(original);
  shared->info = &info;
  shared->work = &work;
  // A trial on this thread: a copy that fails with a std::exception or differs from the prepared
  // dictionary means no parts, not a failed creation.
  try {
    auto copy = copyOf(shared->original);
    if (auto root = copy->root()) root->setActive(true);
    prepareEntities(copy.get(), info);
    if (creationView(copy.get()) != creationView(dictionary)) return nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
  return std::unique_ptr<TCreationInParts>(new TCreationInParts(std::move(shared), dictionary, source, threads));
}

TCreationInParts::TCreationInParts(std::shared_ptr<Shared> shared, TVorDictionary* dictionary, TVorDatasource* source,
                                   std::size_t threads)
    : shared_(std::move(shared)), source_(source), threads_(threads), entities_(entitiesOf(dictionary)) {
  // Holds the index of each entity's parent. A parent is listed before its children, so its index
  // is the smaller one and take can work from the top down in one pass. A root, its child and a
  // grandchild give 0, 0, 1.
  parents_.assign(entities_.size(), 0);
  for (std::size_t i = 1; i < entities_.size(); ++i) {
    const auto parent = std::find(entities_.begin(), entities_.end(), entities_[i]->parent());
    parents_[i] = static_cast<std::size_t>(parent - entities_.begin());
  }
  kept_.assign(entities_.size(), 0);
  lastCodes_.assign(entities_.size(), std::string());
}

TCreationInParts::~TCreationInParts() = default;

void TCreationInParts::run(const std::string& dataPath) {
  if (!source_->openData(dataPath)) throw errorException(kFileNotFound, dataPath);
  // At least 1, because report divides by it.
  total_ = std::max<std::int64_t>(source_->recCount(), 1);
  startTime_ = creationClock();
  for (std::size_t i = 0; i < entities_.size(); ++i) entities_[i]->openWrite(static_cast<int>(i));

  auto* parted = dynamic_cast<TVorPartedReading*>(source_);
  auto workers = workerPool();
  std::deque<std::shared_ptr<Run>> runs;
  // The parts handed to the workers must be done before anything they read goes.
  struct Wait {
    std::deque<std::shared_ptr<Run>>& runs;
    ~Wait() {
      for (const auto& run : runs) {
        // A part read in place has no worker behind it, so waiting for one that was not yet read
        // would never end.
        if (run->part != nullptr && !run->part->readsInPlace()) run->finished.wait();
      }
    }
  } wait{runs};
  bool allCut = false;
  // Enough parts are cut that every thread the creation takes has one while the first is taken,
  // and another after it: a part held up (its worker put off by the system) leaves none idle.
  const std::size_t ahead = 2 * std::min(threads_, workers->size()) + 2;
  for (;;) {
    // Refilled before each part is taken: with 4 threads and 8 workers up to 2 * 4 + 2 = 10 parts
    // are in the queue.
    while (!allCut && runs.size() < ahead) {
      auto source = parted->nextPart();
      if (!source) {
        allCut = true;
        break;
      }
      auto run = std::make_shared<Run>();
      run->part = dynamic_cast<TVorSourcePart*>(source.get());
      if (run->part == nullptr) {
        throw vor::exception(fmt::format("{}: a part of the data is no source part", source_->typeName()));
      }
      run->source = std::move(source);
      runs.push_back(run);
      if (!run->part->readsInPlace()) {
        // The task owns shares of run and shared, so both last until it ends, whatever happens to
        // the queue.
        workers->post([run, shared = shared_] {
          run->read(*shared);
          run->done.set_value();
        });
      }
    }
    if (runs.empty()) break;
    const std::shared_ptr<Run> run = runs.front();
    // Such a part needs the lines and positions before it, which are known only when all earlier
    // parts have been taken. It is therefore read here, at the front of the queue.
    if (run->part->readsInPlace()) {
      run->part->place(linesBefore_, positionsBefore_);
      run->read(*shared_);
      run->done.set_value();
    }
    // Parts are taken in the order they were cut, whichever worker finishes first.
    run->finished.wait();
    runs.pop_front();
    take(*run);
    // Cancelling returns before the entities are finished, sealed and closed; cancelled_ tells
    // this from a complete run.
    if (report(run->part->end())) {
      cancelled_ = true;
      return;
    }
  }
  // No part, no record: one program writes the root's pointers all the same.
  if (partsTaken_ == 0) throw TCreationAlone{};
  // Each stage is done for all entities before the next begins, so none is sealed while another
  // still has parts to finish.
  for (auto* entity : entities_) entity->finishParts();
  for (auto* entity : entities_) entity->sealWrite();
  for (auto* entity : entities_) entity->closeWrite();
  source_->close();
}

// Works in three passes: find the records that go on from the part before, pour the gathered
// records, then add up the counts. The pour needs kept_ as it was before this part, so the counts
// must come after it. A part without rows only moves the lines and positions on.
void TCreationInParts::take(Run& run) {
  // readAgain always leaves by an exception, so creation is complete from here on.
  if (run.error) readAgain(run);
  TVorSourcePart& part = *run.part;
  const std::vector<TVorEntityInternalVbfx*>& gathered = run.creation->entities;
  if (gathered.size() != entities_.size()) throw vor::exception("A part's dictionary has other entities");
  if (part.rows() > 0) {
    const std::size_t count = entities_.size();
    std::vector<std::string> firstCodes(count), lastCodes(count);
    for (std::size_t i = 1; i < count; ++i) {
      const auto [first, last] = gathered[i]->gatheredTextEnds(codeColumnOf(gathered[i]));
      firstCodes[i] = first;
      lastCodes[i] = last;
    }
    // A record goes on from the part before while its codes from the top down are those of the
    // last record there. Where a code changes under codes that go on, one program checks its order.
    std::vector<char> continues(count, 0);
    continues[0] = partsTaken_ > 0;
    for (std::size_t i = 1; i < count; ++i) {
      // After last codes 01 and 05, first codes 01 and 05 continue both levels, and 01 and 06 only
      // the upper one. With 02 and 05 neither goes on, as the 05 now belongs to another parent.
      if (!continues[parents_[i]]) continue;
      if (firstCodes[i] == lastCodes_[i]) {
        continues[i] = 1;
        continue;
      }
      const auto* state = entities_[i]->createState();
      // After 05 a first code of 03 leads to the second reading if the sequence is checked, while
      // 07 simply begins a new record.
      if (state != nullptr && state->entry.checkSequence && firstCodes[i] < lastCodes_[i]) readAgain(run);
    }
    for (std::size_t i = 0; i < count; ++i) {
      TVorEntityInternalVbfx* entity = entities_[i];
      // The children come after their parent in their own order.
      std::vector<std::int64_t> shifts;
      for (std::size_t at = i + 1; at < count; ++at) {
        // The shift is what the part's own record numbers lack. With 10 records kept, record 2 of
        // the part becomes 12, or 11 when its first record is the tenth going on.
        if (parents_[at] == i) shifts.push_back(kept_[at] - (continues[at] ? 1 : 0));
      }
      entity->pourPart(*gathered[i], continues[i] != 0, shifts);
    }
    for (std::size_t i = 0; i < count; ++i) {
      const bool goesOn = continues[i] != 0;
      auto* state = entities_[i]->createState();
      const auto* partState = gathered[i]->createState();
      if (i > 0 && state != nullptr && partState != nullptr) {
        // With 10 records kept and 4 in the part, the count becomes 14, or 13 when the first of
        // them goes on.
        state->count += partState->count - (goesOn ? 1 : 0);
        kept_[i] = state->count;
        lastCodes_[i] = lastCodes[i];
      }
      const auto counted = countedOf(entities_[i]);
      const auto partCounted = countedOf(gathered[i]);
      for (std::size_t k = 0; k < counted.size() && k < partCounted.size(); ++k) {
        const auto into = counted[k] != nullptr ? counted[k]->loadState() : nullptr;
        const auto from = partCounted[k] != nullptr ? partCounted[k]->loadState() : nullptr;
        if (!into || !from) continue;
        // Totals of 100 and 40 give 140, or 139 when the part's first value belongs to a record
        // that goes on; the correction below touches only the one tally that value was counted in.
        into->total += from->total;
        into->notApplicable += from->notApplicable;
        into->missing += from->missing;
        if (!goesOn || from->firstCounted < 0) continue;
        // The record that goes on was counted in the part before.
        switch (from->firstCounted) {
          case VAR_STATE_NOTAPPL: --into->notApplicable; break;
          case VAR_STATE_MISSING: --into->missing; break;
          default: --into->total; break;
        }
      }
    }
    ++partsTaken_;
  }
  // Also done for a part without rows, since its lines still come before those of later parts.
  linesBefore_ += part.lines();
  positionsBefore_ += part.positions();
}

// Reads the part a second time from its true place in the data and, after the first part, with the
// last codes, so that the program's own error comes out. If it raises none, TCreationAlone is
// thrown instead, so this method never returns normally.
void TCreationInParts::readAgain(Run& run) {
  run.part->place(linesBefore_, positionsBefore_);
  TPartCreation again(*shared_, run.source.get());
  again.run(partsTaken_ > 0 ? &lastCodes_ : nullptr);
  throw TCreationAlone{};
}

bool TCreationInParts::report(std::int64_t position) {
  if (!progressCallback) return false;
  // As the program does, the first report only starts the clock.
  if (firstReport_) {
    firstReport_ = false;
    return false;
  }
  // A result of true makes run stop. Position 50 of a total of 200 is passed on as 25 percent.
  return reportCreationProgress(progressCallback, userData,
                                static_cast<double>(position) * 100.0 / static_cast<double>(total_), startTime_);
}

}  // namespace vor
