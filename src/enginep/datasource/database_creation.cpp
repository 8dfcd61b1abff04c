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
#include "datasource/creation_parts.h"
#include "datasource/creation_report.h"
#include "datasource/creation_setup.h"
#include "datasource/cspro_datasource.h"
#include "datasource/plugin_library.h"
#include "datasource/skipped_records.h"
#include "foundation/messages.h"
#include "foundation/pass_threads.h"
#include "foundation/worker_pool.h"
#include "storage/database_name.h"
#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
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
constexpr int kNoDatabaseName = 118;   // SE_1024

bool registered(const std::string& type) {
  for (const auto& factory : vor::listDatasources()) {
    if (vor::stricmp(factory->typeName(), type)) return true;
  }
  return false;
}

// The threads a creation takes. A source read in parts takes them by its work, whose share is a
// part: a data file of a few parts is made faster on one thread than on several. Any other source
// (or one whose file or parts are of no known size) takes the engine's threads.
std::size_t creationThreads(const std::string& sourceFile, TVorDatasource* source) {
  auto* parted = dynamic_cast<TVorPartedReading*>(source);
  const std::int64_t part = parted != nullptr && parted->readsInParts() ? parted->partBytes() : 0;
  std::error_code error;
  const auto bytes = part > 0 && fs::is_regular_file(sourceFile, error) ? fs::file_size(sourceFile, error) : 0;
  if (error || bytes == 0) return vor::workerThreads();
  return vor::passThreads(static_cast<std::int64_t>(bytes), part);
}

std::int64_t secondsSinceEpoch() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Everything one creation makes and must undo or release on every path out.
class TCreation {
 public:
  // Alone: by one program, even where the source could be read in parts.
  TCreation(std::shared_ptr<TVorDictionary> dictionary, std::shared_ptr<TVorDatabaseCreationInfo> info, bool alone)
      : dictionary_(std::move(dictionary)), info_(std::move(info)), work_(*info_), alone_(alone) {}
  TCreation(const TCreation&) = delete;
  TCreation& operator=(const TCreation&) = delete;

  ~TCreation() {
    // Bindings first: a plug-in's objects go before its source, and no state keeps a pointer.
    bindings_.release();
    parts_.reset();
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
  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<TVorDatabaseCreationInfo> info_;
  // The configuration as the files see it: the staging folder in place of the target folder.
  TVorDatabaseCreationInfo work_;
  std::optional<vor::TStagedDatabase> stage_;
  bool alone_;
  std::shared_ptr<TVorDatasource> datasource_;
  vor::TCreationBindings bindings_;
  std::unique_ptr<vor::TCreationInParts> parts_;
  std::unique_ptr<TVorCreateAssembler> assembler_;
  std::unique_ptr<TVorStatCreate> machine_;
};

std::shared_ptr<TVorDataset> TCreation::run(const vor::TVorCreationProgress& progress, void* userData) {
  TVorDictionary* dictionary = dictionary_.get();
  // The name makes the file names: without one they would be hidden files (".vxdb").
  if (info_->database.name.empty()) throw vor::errorException(kNoDatabaseName);
  vor::requirePlainDatabaseName(info_->database.name);
  // A password that left the entity files readable would protect nothing.
  if (!info_->database.password.empty()) work_.database.encrypted = true;
  dictionary->setUserData(info_.get());
  // The parts' programs read copies of the dictionary as it was given.
  std::optional<vor::TCreationInParts::Original> original;
  if (!alone_ && vor::workerThreads() > 1) original = vor::TCreationInParts::originalOf(dictionary);
  if (auto root = dictionary->root()) root->setActive(true);
  vor::prepareEntities(dictionary, *info_);
  vor::checkEntities(dictionary, *info_);

  TVorCreateMetadata metadata(dictionary->metadata());
  if (!registered(metadata.datasourceType)) {
    throw vor::missingDatasourceType(metadata.datasourceType);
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
  bindings_.bind(dictionary, datasource_.get(), work_);
  // Too small a source is made on this thread alone, without the workers.
  const std::size_t threads = creationThreads(info_->database.sourceFile, datasource_.get());

  // From here on files are written: only into the staging folder.
  stage_.emplace(info_->database.folder);
  work_.database.folder = stage_->stagingFolder();
  dictionary->setUserData(&work_);
  if (auto* stored = dynamic_cast<TVorDictionaryVbfx*>(dictionary)) stored->entityFiles().clear();

  if (original && threads > 1) {
    parts_ = vor::TCreationInParts::make(std::move(*original), dictionary, datasource_.get(), *info_, work_, threads);
  }
  dictionary->forEachEntity([threads](TVorEntity* entity) {
    if (auto* stored = dynamic_cast<TVorEntityInternalVbfx*>(entity)) stored->setWritesAlone(threads <= 1);
  });
  if (!parts_) {
    assembler_ = std::make_unique<TVorCreateAssembler>(dictionary);
    assembler_->assemble(datasource_.get(), &metadata);
    machine_ = std::make_unique<TVorStatCreate>(dictionary, datasource_.get());
    machine_->progressCallback = progress;
    machine_->userData = userData;
    machine_->pushStart = static_cast<std::int32_t>(assembler_->loopBody);
    machine_->pushEnd = static_cast<std::int32_t>(assembler_->loopEnd);
    machine_->lendsWorkers = threads > 1;
  } else {
    parts_->progressCallback = progress;
    parts_->userData = userData;
  }

  const std::int64_t start = secondsSinceEpoch();
  spdlog::debug("Running database creation{}", parts_ ? " in parts" : "");
  const auto began = std::chrono::steady_clock::now();
  if (parts_) {
    parts_->run(info_->database.sourceFile);
  } else {
    machine_->run(assembler_->program().data(), assembler_->program().size(), info_->database.sourceFile);
  }
  const double duration = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (parts_ ? parts_->cancelled() : machine_->cancelled()) throw vor::exception("Canceled");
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
  vor::addCreationWarnings(*report, dictionary, info_->database.sourceFile,
                           cspro != nullptr ? cspro->skipped() : TVorSkippedRecords());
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
    if (auto* internal = dynamic_cast<TVorEntityInternal*>(entity)) {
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
  {
    TCreation creation(dictionary, info, false);
    try {
      return creation.run(progress, userData);
    } catch (const TCreationAlone&) {
      // Read in parts, the source would not make the database one program makes: made again so.
      spdlog::debug("Database creation in parts gave way to one program");
      creation.discard();
    } catch (...) {
      creation.discard();
      throw;
    }
  }
  TCreation creation(dictionary, info, true);
  try {
    return creation.run(progress, userData);
  } catch (...) {
    creation.discard();
    throw;
  }
}

}  // namespace vor
