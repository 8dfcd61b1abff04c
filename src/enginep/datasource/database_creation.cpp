// Database creation: prepares the dictionary, binds it to the data source, runs the creation
// program and writes the container. Everything is written into a staging folder inside the target
// folder and switched in only after the container is complete, so a failure or a cancel leaves
// neither a half-made database nor a damaged older one.
#include "vorengine/database_creation.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datasource/create_metadata.h"
#include "datasource/creation_report.h"
#include "datasource/cspro_datasource.h"
#include "datasource/skipped_records.h"
#include "foundation/messages.h"
#include "storage/database_name.h"
#include "storage/dictionary_vbfx.h"
#include "storage/load_state.h"
#include "storage/staged_database.h"
#include "storage/vxdb_operations.h"
#include "vm/create_assembler.h"
#include "vm/stat_create.h"
#include "vorengine/datasource.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFileNotFound = 8;       // SE_0025
constexpr int kVariableNotFound = 9;   // SE_0100
constexpr int kEntityNotFound = 10;    // SE_0101
constexpr int kNoDatabaseName = 118;   // SE_1024

TVorEntityInternal* internalOf(TVorEntity* entity) { return dynamic_cast<TVorEntityInternal*>(entity); }

std::shared_ptr<TVorVariable> keyVariable(TVorDictionary* dictionary, TVorEntity* entity, const char* type,
                                          const std::string& name) {
  std::shared_ptr<TVorVariable> variable(
      dictionary->createVariable({{"type", std::string(type)}, {"local", std::int32_t{0}}}, entity));
  variable->setName(name);
  if (auto* values = dynamic_cast<TVorVariableInternal*>(variable.get())) values->createLoadState();
  variable->setActive(true);
  return variable;
}

// Step 2: activate what the configuration lists and add the key variables it asks for.
void prepareEntities(TVorDictionary* dictionary, const TVorDatabaseCreationInfo& info) {
  for (const auto& [name, entry] : info.entities) {
    TVorEntity* entity = dictionary->findEntity(name);
    if (entity == nullptr) throw vor::errorException(kEntityNotFound, name);
    entity->setActive(true);
    for (auto* variable : {entity->codeVar(), entity->labelVar(), entity->weightVar()}) {
      if (variable != nullptr) variable->setActive(true);
    }
    auto* internal = internalOf(entity);
    const std::string lower = vor::toLowerCopy(entity->name());
    if (entry.createSDC && internal != nullptr) {
      const std::string sdcName = lower + "@sdc";
      spdlog::debug("Creating SDC variable {} for entity {}", sdcName, entity->name());
      internal->setSdcVariable(keyVariable(dictionary, entity, "real", sdcName));
    }
    if (entry.createCompound && internal != nullptr) {
      const std::string cmpName = lower + "@cmpcode";
      spdlog::debug("Creating CMPCODE variable {} for entity {}", cmpName, entity->name());
      internal->setCmpcodeVariable(keyVariable(dictionary, entity, "string", cmpName));
    }
    if (entry.allVariables) {
      entity->forEachVariable([](TVorVariable* variable) { variable->setActive(true); });
    } else {
      for (const auto& variableName : entry.variables) {
        TVorVariable* variable = entity->findVariable(variableName, false);
        if (variable == nullptr) throw vor::errorException(kVariableNotFound, variableName);
        variable->setActive(true);
      }
    }
  }
}

// Checks that need no source: every real entity is listed, and every code variable of an entity
// to write is a text of a fixed width (the instance change and the stored codes depend on it).
void checkEntities(TVorDictionary* dictionary, const TVorDatabaseCreationInfo& info) {
  std::string unlisted;
  dictionary->forEachEntity([&](TVorEntity* entity) {
    if (!unlisted.empty() || entity->parent() == nullptr || entity->isVirtual()) return;
    if (info.entities.find(entity->name()) == info.entities.end()) unlisted = entity->name();
  });
  if (!unlisted.empty()) {
    throw vor::exception(fmt::format("Entity [{}] is not listed in the creation configuration", unlisted));
  }
  dictionary->forEachEntity([&](TVorEntity* entity) {
    if (entity->parent() == nullptr || entity->isVirtual() || !entity->active()) return;
    TVorVariable* code = entity->codeVar();
    if (code == nullptr) return;
    if (code->type() != VAR_TYPE_STRING || code->size() < 1) {
      throw vor::exception(fmt::format("Entity [{}]: code variable {} must be a text of a fixed size (type {}, size {})",
                                       entity->name(), code->fullName(), code->typeName(), code->size()));
    }
  });
}

bool registered(const std::string& type) {
  for (const auto& factory : vor::listDatasources()) {
    if (vor::stricmp(factory->typeName(), type)) return true;
  }
  return false;
}

std::int64_t secondsSinceEpoch() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Everything one creation makes and must undo or release on every path out.
class TCreation {
 public:
  TCreation(std::shared_ptr<TVorDictionary> dictionary, std::shared_ptr<TVorDatabaseCreationInfo> info)
      : dictionary_(std::move(dictionary)), info_(std::move(info)), work_(*info_) {}
  TCreation(const TCreation&) = delete;
  TCreation& operator=(const TCreation&) = delete;

  ~TCreation() {
    // Bindings first: a plug-in's objects go before its source, and no state keeps a pointer.
    for (auto* state : variableStates_) state->metadata = nullptr;
    for (auto* state : entityStates_) state->metadata = nullptr;
    variableBindings_.clear();
    entityBindings_.clear();
    machine_.reset();
    assembler_.reset();
    if (datasource_) {
      try {
        datasource_->release();
      } catch (const std::exception& e) {
        spdlog::debug("Releasing the data source: {}", e.what());
      }
      datasource_.reset();
    }
    dictionary_->setUserData(info_.get());
  }

  std::shared_ptr<TVorDataset> run(const vor::TVorCreationProgress& progress, void* userData);
  // Closes every writer still open and removes what this creation wrote; never throws.
  void discard() noexcept;

 private:
  void bind();

  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<TVorDatabaseCreationInfo> info_;
  // The configuration as the files see it: the staging folder in place of the target folder.
  TVorDatabaseCreationInfo work_;
  std::optional<vor::TStagedDatabase> stage_;
  std::shared_ptr<TVorDatasource> datasource_;
  std::vector<std::unique_ptr<TVorCreateVariableMetadata>> variableBindings_;
  std::vector<std::unique_ptr<TVorCreateEntityMetadata>> entityBindings_;
  std::vector<TVorCreteVariableRuntimeData*> variableStates_;
  std::vector<TVorCreateEntityState*> entityStates_;
  std::unique_ptr<TVorCreateAssembler> assembler_;
  std::unique_ptr<TVorStatCreate> machine_;
};

void TCreation::bind() {
  TVorDictionary* dictionary = dictionary_.get();
  dictionary->forEachVariable([&](TVorVariable* variable) {
    if (!variable->active()) return;
    auto* values = dynamic_cast<TVorVariableInternal*>(variable);
    if (values == nullptr) return;
    auto state = values->createLoadState();
    if (!state) return;
    variableBindings_.emplace_back(datasource_->parseVariableMetadata(variable, variable->metadata()));
    state->metadata = variableBindings_.back().get();
    variableStates_.push_back(state.get());
  });
  dictionary->forEachEntity([&](TVorEntity* entity) {
    if (!entity->active() || entity->isVirtual()) return;
    auto* internal = internalOf(entity);
    if (internal == nullptr) return;
    void* parentState = nullptr;
    if (auto* parent = internalOf(entity->parent())) parentState = parent->loadState();
    auto* state = static_cast<TVorCreateEntityState*>(internal->createLoadState(parentState));
    if (state == nullptr) return;
    entityBindings_.emplace_back(datasource_->parseEntityMetadata(entity->name(), entity->metadata()));
    state->metadata = entityBindings_.back().get();
    entityStates_.push_back(state);
    if (const auto entry = work_.entities.find(entity->name()); entry != work_.entities.end()) {
      state->entry = entry->second;
      if (!entry->second.recType.empty() && state->metadata != nullptr) state->metadata->recordType = entry->second.recType;
    }
  });
}

std::shared_ptr<TVorDataset> TCreation::run(const vor::TVorCreationProgress& progress, void* userData) {
  TVorDictionary* dictionary = dictionary_.get();
  // The name makes the file names: without one they would be hidden files (".vxdb").
  if (info_->database.name.empty()) throw vor::errorException(kNoDatabaseName);
  vor::requirePlainDatabaseName(info_->database.name);
  // A password that left the entity files readable would protect nothing.
  if (!info_->database.password.empty()) work_.database.encrypted = true;
  dictionary->setUserData(info_.get());
  if (auto root = dictionary->root()) root->setActive(true);
  prepareEntities(dictionary, *info_);
  checkEntities(dictionary, *info_);

  TVorCreateMetadata metadata(dictionary->metadata());
  if (!registered(metadata.datasourceType)) {
    throw vor::exception(fmt::format("Datasource type {} no found", metadata.datasourceType));
  }
  datasource_ = vor::createDatasource(metadata.datasourceType);
  if (!metadata.datasourceMetadata.empty() && metadata.datasourceMetadata != "{}") {
    datasource_->parseMetadata(metadata.datasourceMetadata);
  }
  const std::string description = !metadata.datasourceFile.empty() ? metadata.datasourceFile : info_->database.sourceFile;
  if (!fs::exists(description)) throw vor::errorException(kFileNotFound, description);
  if (!datasource_->open(description)) throw vor::errorException(kFileNotFound, description);
  if (datasource_->isPush() && datasource_->isMultiple()) {
    throw vor::exception(fmt::format("Datasource type {} pushes its records and has record types: not supported",
                                     datasource_->typeName()));
  }
  if (!fs::exists(info_->database.sourceFile)) throw vor::errorException(kFileNotFound, info_->database.sourceFile);
  bind();

  // From here on files are written: only into the staging folder.
  stage_.emplace(info_->database.folder);
  work_.database.folder = stage_->stagingFolder();
  dictionary->setUserData(&work_);
  if (auto* stored = dynamic_cast<TVorDictionaryVbfx*>(dictionary)) stored->entityFiles().clear();

  assembler_ = std::make_unique<TVorCreateAssembler>(dictionary);
  assembler_->assemble(datasource_.get(), &metadata);
  machine_ = std::make_unique<TVorStatCreate>(dictionary, datasource_.get());
  machine_->progressCallback = progress;
  machine_->userData = userData;
  machine_->pushStart = static_cast<std::int32_t>(assembler_->loopBody);
  machine_->pushEnd = static_cast<std::int32_t>(assembler_->loopEnd);

  const std::int64_t start = secondsSinceEpoch();
  spdlog::debug("Running database creation");
  const auto began = std::chrono::steady_clock::now();
  machine_->run(assembler_->program().data(), assembler_->program().size(), info_->database.sourceFile);
  const double duration = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (machine_->cancelled()) throw vor::exception("Canceled");
  const std::int64_t end = secondsSinceEpoch();
  spdlog::debug("Database created, time={}s", duration);
  spdlog::debug("Creating report");

  auto report = vor::buildCreationReport(dictionary, *info_);
  report->setMetadata("time.start", start);
  report->setMetadata("time.end", end);
  report->setMetadata("time.duration", duration);
  report->setMetadata("source.file", info_->database.sourceFile);
  report->setMetadata("source.type", datasource_->typeName());
  report->setMetadata("database.directory", info_->database.folder);
  report->setMetadata("database.dictionary", info_->database.name);
  const auto* cspro = dynamic_cast<const TCSProDatasource*>(datasource_.get());
  vor::addSkippedRecords(*report, cspro != nullptr ? cspro->skipped() : TVorSkippedRecords());
  report->build();

  vor::createVxdbFile(dictionary_);
  std::vector<std::string> files;
  if (auto* stored = dynamic_cast<TVorDictionaryVbfx*>(dictionary)) {
    for (const auto& [entity, file] : stored->entityFiles()) files.push_back(file);
  }
  stage_->commit(vor::toLowerCopy(info_->database.name) + ".vxdb", files);
  return report;
}

void TCreation::discard() noexcept {
  // Writers hold their files open: close them before the files go. A writer that fails to close
  // only leaves a file that goes with the folder.
  dictionary_->forEachEntity([](TVorEntity* entity) {
    if (auto* internal = internalOf(entity)) {
      try {
        internal->closeWrite();
      } catch (const std::exception& e) {
        spdlog::debug("Closing entity [{}] after a failed creation: {}", entity->name(), e.what());
      }
    }
  });
  stage_.reset();
  if (auto* stored = dynamic_cast<TVorDictionaryVbfx*>(dictionary_.get())) stored->entityFiles().clear();
}

}  // namespace

namespace vor {

std::shared_ptr<TVorDataset> createDictionary(std::shared_ptr<TVorDictionary> dictionary,
                                              std::shared_ptr<TVorDatabaseCreationInfo> info,
                                              TVorCreationProgress progress, void* userData) {
  if (!info) throw vor::exception("Database creation needs a creation configuration");
  if (!dictionary || dynamic_cast<TVorDictionaryVbfx*>(dictionary.get()) == nullptr) {
    throw vor::exception(
        fmt::format("invalid dictionary type [{}]", dictionary ? dictionary->type() : std::string("null")));
  }
  TCreation creation(dictionary, info);
  try {
    return creation.run(progress, userData);
  } catch (...) {
    creation.discard();
    throw;
  }
}

}  // namespace vor
