/*
 * Opens, creates and rewrites database containers. Opening reads and decodes the file, checks the
 * password, builds the dictionary from its JSON text, and then binds the entities to their
 * recorded files and counts. Creating goes the other way: it digests the finished entity files,
 * adds the counts kept in each entity's load state and writes the result. Rewriting takes the
 * dictionary text afresh but carries the entity records over from the container on disk. Both
 * writing paths end in saveVxdb, and both reading paths go through readContainer.
 */
#include "storage/vxdb_operations.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <ctime>
#include <filesystem>
#include <future>
#include <utility>
#include <vector>

#include "dictionary/json_dictionary.h"
#include "foundation/messages.h"
#include "foundation/worker_pool.h"
#include "storage/atomic_file.h"
#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/load_state.h"
#include "storage/password_hash.h"
#include "storage/vxdb_cipher.h"
#include "storage/vxdb_container.h"
#include "vorengine/base64.h"
#include "vorengine/config.h"
#include "vorengine/creation_info.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace fs = std::filesystem;

namespace vor {
namespace {

// These codes go to errorException together with the file name.
constexpr int kDictionaryFileNotFound = 99;  // SE_1003
constexpr int kIsFolder = 133;                // SE_1033
constexpr int kFileEmpty = 130;               // SE_1030
constexpr int kNotAContainer = 165;           // SE_1065
// Given to newly created containers; a rewrite by saveVxdbDictionary keeps the version it finds.
constexpr std::int64_t kFormatVersion = 100;
// Entity files of this many bytes together are digested one beside the other.
constexpr std::uintmax_t kDigestsApart = std::uintmax_t{8} << 20;
// Must stay the same text as the parse failure thrown by decodeVxdb, since readContainer
// recognises that failure by comparing texts.
const char* const kProtocolError = "Error leyendo diccionario PROTOBUF";
const char* const kNoProvider = "Protected database, you need to provide a password provider.";
const char* const kBadPassword = "Protected database, invalid password";

// The current day in local time, as four digits of year, two of month and two of day. localtime_r
// fills a caller's struct, so concurrent calls share no buffer.
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:%Y%m%d}", local);
}

// Null when there is no configuration or it has no provider. Callers must test for it:
// checkPassword then refuses the database, while locateEntityFiles leaves the paths as they are.
std::shared_ptr<TVorUIProvider> uiProvider() {
  const auto configuration = config();
  return configuration ? configuration->ui_provider() : nullptr;
}

// The protection text is a salted hash of the password's Base64 text; containers of older writers
// hold that Base64 text itself, which checkPasswordHash compares (in constant time) with the Base64
// text of the password it is given.
bool passwordMatches(const std::string& stored, const std::string& answer) {
  if (isPasswordHash(stored)) return checkPasswordHash(stored, base64Encode(answer));
  return checkPasswordHash(stored, answer);
}

// Returns only when the password matches; a missing provider and a wrong answer both throw. The
// provider is given the bare file name, without its folder.
void checkPassword(const std::string& file, const std::string& stored) {
  spdlog::debug("Database {} is password protected", file);
  const auto provider = uiProvider();
  if (!provider) {
    spdlog::error(kNoProvider);
    throw vor::exception(kNoProvider);
  }
  if (!passwordMatches(stored, provider->request_password(fs::path(file).filename().string()))) {
    spdlog::debug(kBadPassword);
    throw vor::exception(kBadPassword);
  }
}

// One of the two optional columns of an entity file, as an inactive variable that reads it by name.
std::shared_ptr<TVorVariable> columnVariable(TVorDictionary& dictionary, TVorEntity* entity, const char* type,
                                             const std::string& column) {
  std::shared_ptr<TVorVariable> variable(
      dictionary.createVariable({{"type", std::string(type)}, {"local", std::int32_t{0}}}, entity));
  variable->setFileName(column);
  variable->setName(column);
  variable->setActive(false);
  return variable;
}

// Virtual entities have no file and are skipped. The others are looked up by lower-case name, so
// "Orders" is found only under "orders", and an entity without a record fails the whole opening.
void bindEntityMetadata(TVorDictionary& dictionary, TVorEntity* entity,
                        const google::protobuf::Map<std::string, vxdb::EntityMetadata>& entities) {
  if (entity->isVirtual()) return;
  const std::string key = toLowerCopy(entity->name());
  const auto found = entities.find(key);
  if (found == entities.end()) throw vor::exception(fmt::format("Metadata no found for '{}'", entity->name()));
  const vxdb::EntityMetadata& metadata = found->second;
  // Record counts drive every walk over the entity file: a negative one is damage.
  if (metadata.population() < 0) {
    throw vor::exception(fmt::format("Invalid population {} for entity '{}' in [{}]", metadata.population(),
                                     entity->name(), dictionary.fileName()));
  }
  entity->setFileName(metadata.path());
  auto* stored = dynamic_cast<TVorEntityInternalVbfx*>(entity);
  if (stored == nullptr) {
    throw vor::exception(fmt::format("Entity '{}' is not stored in an entity file", entity->name()));
  }
  stored->setPopulation(metadata.population());
  // A size of -1 stands for a container that records none, which keeps it apart from a recorded
  // size of 0.
  stored->setRecordedFile(metadata.has_size() ? metadata.size() : -1, metadata.sha256());
  if (metadata.hassdc()) {
    spdlog::debug("Checking SDC for {}", entity->name());
    // The column name is built from the lower-case key: for "Orders" it is "orders@sdc".
    stored->setSdcVariable(columnVariable(dictionary, entity, "real", fmt::format("{}@sdc", key)));
  }
  if (metadata.hascmpcode()) {
    spdlog::debug("Checking CMPCODE for {}", entity->name());
    stored->setCmpcodeVariable(columnVariable(dictionary, entity, "string", fmt::format("{}@cmpcode", key)));
  }
}

// When the root's entity file is neither where it is named nor beside the dictionary, the host may
// say where the database's entity files went.
void locateEntityFiles(TVorDictionary& dictionary) {
  const auto root = dictionary.root();
  if (!root) return;
  const std::string& name = root->fileName();
  // The name is tried first as it stands, which for a relative one means from the working
  // directory, and then under the dictionary's path. Only the root's file is probed; it speaks for
  // all the others.
  if (fs::exists(name) || fs::exists(fs::path(dictionary.filePath()) / name)) return;
  const auto provider = uiProvider();
  if (!provider) return;
  dictionary.setFilePath(provider->request_data_folder(fs::path(dictionary.name()).filename().string()));
  dictionary.setDirty(true);
}

// A container that does not open is named in the error, which keeps its code.
vxdb::Vxdb readContainer(const std::string& file, bool logging) {
  if (fs::is_directory(file)) throw errorException(kIsFolder, file);
  // The checks go from the specific to the general, so that a folder and an empty file get their
  // own codes before the magic is looked at.
  const std::string bytes = readWholeBinFile(file);
  std::error_code ec;
  // An empty read alone does not prove an empty file. Only a regular file whose size is really 0
  // gets this code; other empty reads fall through to the magic test and fail there.
  if (bytes.empty() && fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0) {
    throw errorException(kFileEmpty, file);
  }
  // compare clips the range to the bytes present, so a file shorter than the magic is simply
  // unequal.
  if (bytes.compare(0, kVxdbMagic.size(), kVxdbMagic) != 0) throw errorException(kNotAContainer, file);
  try {
    return decodeVxdb(bytes);
  } catch (vor::exception& e) {
    if (logging && std::string_view(e.what()) == kProtocolError) spdlog::debug(kProtocolError);
    throw vor::exception(e.error_code(), fmt::format("{} [{}]", e.what(), file));
  }
}

}  // namespace

std::shared_ptr<TVorDictionary> openVxdb(const std::string& file, _validation_context* context, bool owning) {
  spdlog::debug("Opening dictionary VBFX '{}'", file);
  // Runs before the existence test and the read, so that both see the file as this call leaves it.
  finishInterruptedReplacement(file);
  if (!fs::exists(file)) throw errorException(kDictionaryFileNotFound, file);
  const vxdb::Vxdb metadata = readContainer(file, true);
  const bool encrypted = vxdbEncrypted(metadata);
  if (encrypted) {
    spdlog::debug("Database [{}] is encrypted", file);
  } else {
    spdlog::debug("Database [{}] is not encrypted", file);
  }
  const bool isProtected = !metadata.password().empty();
  // Comes before the dictionary is allocated, so a refused password leaves nothing to clean up.
  if (isProtected) checkPassword(file, metadata.password());

  // With owning false the pointer gets a deleter that does nothing, and the caller must delete the
  // dictionary after a successful opening.
  auto* raw = new TVorDictionaryVbfx();
  std::shared_ptr<TVorDictionary> dictionary =
      owning ? std::shared_ptr<TVorDictionary>(raw) : std::shared_ptr<TVorDictionary>(raw, [](TVorDictionary*) {});
  // Nobody outside ever sees a dictionary that failed to open, so it must not outlive this call.
  const auto discard = [&] {
    // The shared pointer goes first. When owning, that reset already deletes the dictionary, if no
    // other reference is left; otherwise raw has to be deleted by hand.
    dictionary.reset();
    if (!owning) delete raw;
  };
  try {
    raw->setFileName(file);
    raw->setName(file);
    raw->setProtected(isProtected);
    raw->setEncrypted(encrypted);
    // createVxdbFile records no path, so a new container looks for its entity files in its own
    // folder and can be moved together with them. One rewritten by saveVxdbDictionary carries an
    // absolute path.
    raw->setFilePath(metadata.path().empty() ? dirnameOf(file) : metadata.path());
    dictionaryFromJson(dictionary, metadata.dictionary(), context);
    if (context != nullptr && !context->valid()) {
      discard();
      return {};
    }
    // Needs the entities that dictionaryFromJson has just made, and must precede
    // locateEntityFiles, which reads the file name set here on the root.
    raw->forEachEntity([&](TVorEntity* entity) { bindEntityMetadata(*raw, entity, metadata.entities()); });
    locateEntityFiles(*raw);
  } catch (...) {
    discard();
    throw;
  }
  return dictionary;
}

void createVxdbFile(std::shared_ptr<TVorDictionary> dictionary) {
  try {
    auto* stored = dynamic_cast<TVorDictionaryVbfx*>(dictionary.get());
    // userData carries no type, so the cast is unchecked: the dictionary must really hold a
    // TVorDatabaseCreationInfo. Null, or a dictionary of another class, is refused below.
    const auto* info = stored ? static_cast<const TVorDatabaseCreationInfo*>(stored->userData()) : nullptr;
    if (info == nullptr) throw vor::exception("No database creation information for the container");
    const auto& database = info->database;
    const std::string file = database.folder + "/" + toLowerCopy(fmt::format("{}.vxdb", database.name));
    spdlog::debug("Creating dictionary {}: ", file);

    const std::string date = today();
    stored->setCreated(date);
    stored->setUpdated(date);
    stored->setLabel(database.label);
    stored->setAuthor(database.author);
    stored->setName(database.name);

    vxdb::Vxdb metadata;
    // The dictionary becomes text here, so the dates, label, author and name have to be set before
    // this line to reach the container.
    metadata.set_dictionary(dictionaryToJson(dictionary));
    // Only a salted hash of the password's Base64 text is ever stored.
    if (!database.password.empty()) metadata.set_password(makePasswordHash(database.password));
    metadata.set_version(kFormatVersion);
    metadata.set_encrypted(database.encrypted);

    const std::vector<std::pair<std::string, std::string>> files(stored->entityFiles().begin(),
                                                                 stored->entityFiles().end());
    // Sized once and never resized: each digest writes only its own element, so the workers need
    // no lock.
    std::vector<vxdb::EntityMetadata> entries(files.size());
    std::uintmax_t bytes = 0;
    for (std::size_t k = 0; k < files.size(); ++k) {
      entries[k].set_name(files[k].first);
      entries[k].set_path(files[k].second);
      std::error_code error;
      const auto size = fs::file_size(database.folder + "/" + files[k].second, error);
      // The sum only chooses between the two ways of digesting, so a file whose size cannot be
      // read is left out here; recordEntityFile throws for it later.
      if (!error) bytes += size;
    }
    const auto digest = [&](std::size_t k) {
      const std::string path = database.folder + "/" + files[k].second;
      spdlog::debug("calculating SHA256 for {}=>{}", files[k].first, path);
      recordEntityFile(entries[k], path);
      spdlog::debug("  SHA256 {}", entries[k].sha256());
    };
    // The files' digests one beside the other on the workers, when the files are large enough to
    // gain from it.
    if (workerThreads() > 1 && files.size() > 1 && bytes >= kDigestsApart) {
      const auto workers = workerPool();
      std::vector<std::future<void>> digests;
      for (std::size_t k = 0; k < files.size(); ++k) digests.push_back(workers->submit([&digest, k] { digest(k); }));
      // All tasks are waited for before the first get, because get rethrows a task's failure.
      // Leaving the block while others still ran would destroy the entries, names and digest
      // function they refer to.
      for (auto& done : digests) done.wait();
      for (auto& done : digests) done.get();
    } else {
      for (std::size_t k = 0; k < files.size(); ++k) digest(k);
    }
    for (std::size_t k = 0; k < files.size(); ++k) {
      const std::string& name = files[k].first;
      vxdb::EntityMetadata& entry = entries[k];
      // The counts come from the load state, not from the file, so an entity that never went
      // through loading stops the creation before anything is written.
      auto* entity = dynamic_cast<TVorEntityInternal*>(stored->findEntity(name));
      const auto* state = entity ? static_cast<const TVorCreateEntityState*>(entity->loadState()) : nullptr;
      if (state == nullptr) throw vor::exception(fmt::format("No records were loaded for entity '{}'", name));
      entry.set_population(state->count);
      entry.set_hassdc(state->hasSdc);
      entry.set_hascmpcode(state->hasCmpcode);
      (*metadata.mutable_entities())[name] = entry;
    }
    saveVxdb(file, metadata);
  } catch (const std::exception& e) {
    spdlog::error("ERROR: {}", e.what());
    throw;
  }
}

void saveVxdbDictionary(std::shared_ptr<TVorDictionary> dictionary, const std::string& target) {
  const std::string file = target.empty() ? dictionary->fileName() : target;
  // Read from the dictionary's own file even when target is another one, and before the dictionary
  // is touched, so a container that does not open leaves its update date unchanged.
  const vxdb::Vxdb old = readContainer(dictionary->fileName(), false);
  dictionary->setUpdated(today());

  vxdb::Vxdb metadata;
  metadata.set_dictionary(dictionaryToJson(dictionary));
  metadata.set_version(old.version());
  // Written out explicitly: an old container without the flag counts as encrypted and gets true
  // here.
  metadata.set_encrypted(vxdbEncrypted(old));
  // Absolute, so that the new container finds the entity files from any working directory.
  metadata.set_path(fs::absolute(dictionary->filePath()).lexically_normal().string());
  // A password of an older writer (its Base64 text) is not written back in the clear.
  const std::string& password = old.password();
  // An empty password stays empty and a hash is copied unchanged; only the remaining case is
  // hashed, which passwordMatches then checks through its first branch.
  metadata.set_password(password.empty() || isPasswordHash(password) ? password : makePasswordHash(password));
  *metadata.mutable_entities() = old.entities();
  saveVxdb(file, metadata);
}

// Changes the caller's message by stamping the version. The bytes are encoded in full before
// writeFileAtomically is called, so a failure to serialize or seal never reaches the file.
void saveVxdb(const std::string& file, vxdb::Vxdb& metadata) {
  spdlog::debug("saving dictionary {}", file);
  metadata.set_engine_version(version());
  writeFileAtomically(file, encodeVxdb(metadata));
}

// Plain JSON unless the dictionary's file ends in .vxdb, in upper or lower case. The sealed text
// has no magic in front, so vxdbDecrypt opens it and decodeVxdb does not.
std::string dictionaryCopyText(TVorDictionary* dictionary) {
  const std::string text = dictionary->toJson();
  if (toLowerCopy(fs::path(dictionary->fileName()).extension().string()) != ".vxdb") return text;
  return vxdbEncrypt(text);
}

}  // namespace vor
