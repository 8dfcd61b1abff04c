// Conversion of legacy databases into containers. Every legacy file is read once, in order; each
// value goes straight to its column writer. Only pointers and compound codes stay in memory, for
// the children that need them.
#include "storage/dicx_converter.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include "dictionary/json_dictionary.h"
#include "foundation/random_seed.h"
#include "storage/database_name.h"
#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/load_state.h"
#include "storage/variable_vbfx.h"
#include "storage/vxdb_container.h"
#include "storage/vxdb_operations.h"
#include "vorengine/creation_info.h"
#include "vorengine/dataset.h"
#include "vorengine/dicx.h"
#include "vorengine/engine.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kContainerVersion = 100;

// Pushes buffered log lines out before a long step, so the log shows the step under way even if
// the process ends inside it.
void flushLog() { spdlog::default_logger()->flush(); }

// Throws instead of answering null, so callers use the result without a test of their own.
TVorVariableInternal* readable(TVorVariable* variable) {
  auto* internal = dynamic_cast<TVorVariableInternal*>(variable);
  if (internal == nullptr) throw vor::exception(fmt::format("Variable {} cannot be read", variable->fullName()));
  return internal;
}

TVorVariableInternalVbfx* writable(TVorVariable* variable) {
  auto* vbfx = dynamic_cast<TVorVariableInternalVbfx*>(variable);
  if (vbfx == nullptr) throw vor::exception(fmt::format("Variable {} cannot be written", variable->fullName()));
  return vbfx;
}

// A real in [0, 1) from two 32-bit draws, 53 bits of precision.
double uniform53(std::mt19937& engine) {
  // The shifts keep 27 and 26 bits. The first part is moved up by 2^26 and the sum divided by
  // 2^53, so the largest result is (2^53 - 1) / 2^53, just below 1. With a = 2^26 and b = 0 the
  // result is 2^52 / 2^53 = 0.5.
  const std::uint64_t a = engine() >> 5;
  const std::uint64_t b = engine() >> 6;
  return (static_cast<double>(a) * 67108864.0 + static_cast<double>(b)) / 9007199254740992.0;
}

// Eight digits, year then month then day, in the local time zone. localtime_r fills the caller's
// own buffer, so no static one is shared between threads.
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) throw fmt::format_error("time_t value out of range");
  return fmt::format("{:%Y%m%d}", local);
}

// The entity's special variable of the container storage ("{entity}@sdc" or "@cmpcode").
std::shared_ptr<TVorVariable> specialVariable(TVorDictionary& dictionary, TVorEntity* entity, bool sdc) {
  // Local is 0 so that the container dictionary goes to its type factories: real for the sdc
  // column, string for the compound code. The entity part of the name is lower-cased, as column
  // lookups by entity name lower-case it too.
  std::shared_ptr<TVorVariable> variable(
      dictionary.createVariable({{"type", std::string(sdc ? "real" : "string")}, {"local", 0}}, entity));
  variable->setName(vor::toLowerCopy(entity->name()) + (sdc ? "@sdc" : "@cmpcode"));
  variable->setActive(true);
  return variable;
}

[[noreturn]] void failEntity(const std::string& text) { throw vor::exception("Error converting entity: " + text); }

}  // namespace

TVorDicxConverter::TVorDicxConverter(Progress progress) : progress_(std::move(progress)) {}

TVorDicxConverter::~TVorDicxConverter() = default;

// The callback cancels by answering true; the exception then unwinds through the methods that hold
// open sources, and they close them. An empty callback means no progress and no way to cancel.
void TVorDicxConverter::report(const std::string& message) {
  if (progress_ && progress_(userData_, message, 0)) throw vor::exception("Canceled");
}

std::shared_ptr<TVorDictionary> TVorDicxConverter::run(const std::string& source, const std::string& target, bool sdc) {
  // What an earlier run left is cleared, so that file numbers start at 0 again and no pointers or
  // codes of another database are found by entity name. The callback, user data and encryption
  // setting stay as the caller set them.
  target_ = target;
  sdc_ = sdc;
  counter_ = 0;
  pointers_.clear();
  codes_.clear();
  files_.clear();
  counterpart_.clear();
  try {
    spdlog::debug("Opening XML dictionary [{}]", source);
    std::shared_ptr<TVorDictionary> legacy = vor::readDictionaryXml(source, nullptr, true);
    // An empty target means the folder the legacy dictionary names.
    if (target_.empty()) target_ = legacy->filePath();
    // A bare file name lies in the working directory.
    if (target_.empty()) target_.assign(1, '.');
    legacy->forEachEntity([](TVorEntity* e) { e->setActive(true); });
    legacy->forEachVariable([](TVorVariable* v) { v->setActive(true); });
    // Lower-cased for the entity files only. A source "Census.dicx" gives "census-000.vbfx" and so
    // on, while writeContainer keeps the spelling and writes "Census.vxdb".
    baseName_ = vor::toLowerCopy(vor::requirePlainDatabaseName(fs::path(source).stem().string()));
    spdlog::debug("Converting {} entities", encrypted_ ? "encrypted" : "unencrypted");

    // Nothing is written unless every file the conversion reads is there.
    checkSources(*legacy);

    // Set before the JSON is made, because that one text is both parsed into the new dictionary
    // and stored in the container.
    legacy->setUpdated(today());
    spdlog::debug("Converting DICX to JSON dictionary");
    const std::string json = legacy->toJson();
    auto converted = std::make_shared<TVorDictionaryVbfx>();
    vor::dictionaryFromJson(converted, json, nullptr);
    converted->forEachEntity([](TVorEntity* e) { e->setActive(true); });
    converted->forEachVariable([](TVorVariable* v) { v->setActive(true); });
    // Walks both trees in step and matches children by position. Names must be equal, letter case
    // included, and so must the number of children, so the index i is valid on both sides. The map
    // it fills is read with at() by the later steps, which rely on an entry for each entity.
    std::function<void(TVorEntity*, TVorEntity*)> pair = [&](TVorEntity* a, TVorEntity* b) {
      if (b == nullptr || a->name() != b->name() || a->children().size() != b->children().size()) {
        throw vor::exception(fmt::format("The converted dictionary differs at entity [{}]", a->name()));
      }
      counterpart_[a] = b;
      for (std::size_t i = 0; i < a->children().size(); ++i) pair(a->children()[i], b->children()[i]);
    };
    pair(legacy->root().get(), converted->root().get());

    // The dictionary holds only a plain pointer to this local, which is destroyed before the
    // dictionary is. The pointer is therefore taken back on both ways out, after success and after
    // an exception.
    TVorDatabaseCreationInfo info;
    // The entity writer names files "{name}{number:03}.vbfx".
    info.database.name = baseName_ + "-";
    info.database.folder = target_;
    info.database.encrypted = encrypted_;
    converted->setUserData(&info);
    try {
      // A parent has to be converted before its children. Its convertPointers stores the pointers
      // that buildCodes later looks up for the child, its codes become the child's prefixes, and
      // its load state is handed to the child's. Virtual entities get no file of their own.
      legacy->forEachEntity([&](TVorEntity* e) {
        if (!e->isVirtual()) convertEntity(e, dynamic_cast<TVorEntityInternalVbfx*>(counterpart_.at(e)));
      });
    } catch (...) {
      converted->setUserData(nullptr);
      throw;
    }
    converted->setUserData(nullptr);

    spdlog::debug("Saving new dictionary");
    // Runs after the last entity file is closed, since the container records a checksum of each
    // finished file. The result is then opened from disk, so the caller gets the dictionary as
    // stored and not the one used for writing.
    const std::string container = writeContainer(*legacy, json, source);
    spdlog::debug("Loading new dictionary [{}]", container);
    auto result = vor::openVxdb(container, nullptr, true);
    spdlog::debug("Finished converting database [{}]", source);
    flushLog();
    return result;
  } catch (const std::exception& e) {
    spdlog::error("ERROR: {}", e.what());
    throw;
  }
}

// Opens and closes the column file of each variable, those of virtual entities included, so a bad
// source stops the run before any output exists. The root has no parent and so needs no pointer
// file.
void TVorDicxConverter::checkSources(TVorDictionary& legacy) {
  const auto missing = [](TVorEntity* e, const std::string& what, const std::string& path) {
    failEntity(fmt::format("[{}] {} not found [{}]", e->name(), what, path));
  };
  legacy.forEachEntity([&](TVorEntity* e) {
    if (e->parent() != nullptr && !e->isVirtual()) {
      // convertPointers passes over virtual children and does not descend into them, so a real
      // entity below one would never get its pointers.
      if (e->parent()->isVirtual()) {
        failEntity(fmt::format("[{}] lies under the virtual entity [{}]", e->name(), e->parent()->name()));
      }
      const std::string pointerFile = e->fullFileName();
      if (e->fileName().empty() || !fs::is_regular_file(pointerFile)) missing(e, "pointer file", pointerFile);
      // Without this test buildCodes would fall back to record numbers and store those as the
      // compound codes.
      if (e->selectable() && e->codeVar() == nullptr) {
        failEntity(fmt::format("[{}] is selectable and has no code variable", e->name()));
      }
    }
    for (auto* variable : e->variables()) {
      auto* internal = readable(variable);
      try {
        internal->open();
        internal->close();
      } catch (const std::exception& error) {
        failEntity(fmt::format("[{}] variable [{}] column file [{}]: {}", e->name(), variable->name(),
                               variable->fileName(), error.what()));
      }
    }
  });
}

void TVorDicxConverter::convertEntity(TVorEntity* legacy, TVorEntityInternalVbfx* entity) {
  try {
    spdlog::debug("Converting entity {}", legacy->name());
    flushLog();
    // Must match the name the entity writer forms from info.database.name and the number given to
    // openWrite below, because the container refers to the file by this text. The number is padded
    // to three digits: 7 gives "007", and 1000 stays "1000".
    const std::string file = vor::toLowerCopy(fmt::format("{}-{:0>3}.vbfx", baseName_, counter_));
    // The root stands for the whole database and counts as one record.
    const std::int64_t records = legacy->parent() != nullptr ? legacy->recordCount(false) : 1;
    files_[vor::toLowerCopy(legacy->name())] = EntityFile{file, records, false, false};

    TVorDictionary& dictionary = *entity->dictionary();
    auto* parent = dynamic_cast<TVorEntityInternalVbfx*>(entity->parent());
    // The load state is chained to the parent's, which exists only if the parent was converted
    // earlier. The special variables are attached before openWrite and filled after it; the root
    // gets neither of them.
    entity->createLoadState(parent != nullptr ? parent->loadState() : nullptr);
    if (legacy->parent() != nullptr) {
      if (sdc_) entity->setSdcVariable(specialVariable(dictionary, entity, true));
      if (legacy->selectable()) entity->setCmpcodeVariable(specialVariable(dictionary, entity, false));
    }
    entity->openWrite(counter_++);

    // This writes the pointers of the children, not of this entity. The entity's own pointers came
    // in while its parent was converted, and buildCodes needs them now.
    convertPointers(legacy, entity, records);
    if (sdc_ && legacy->parent() != nullptr) writeSdc(entity, records);
    spdlog::debug("Creating compound code for entity {}", legacy->name());
    flushLog();
    buildCodes(legacy, entity, records);

    spdlog::debug("Converting {} variable for entity {}", legacy->variables().size(), legacy->name());
    flushLog();
    const auto convertAll = [&](TVorEntity* owner) {
      TVorEntity* target = counterpart_.at(owner);
      for (auto* variable : owner->variables()) {
        convertVariable(variable, target->findVariable(variable->name(), false), records);
        flushLog();
      }
    };
    convertAll(legacy);
    // Virtual children are never converted on their own, so their variables are handled here, with
    // this entity's record count: one value per record of the real entity.
    for (auto* child : legacy->children()) {
      if (child->isVirtual()) convertAll(child);
    }

    auto* state = static_cast<TVorCreateEntityState*>(entity->loadState());
    // The record count is put into the state before closeWrite. The flags are read from the same
    // state once the columns have been written, and replace the false values stored at the start.
    state->count = records;
    files_[vor::toLowerCopy(legacy->name())].hasSdc = state->hasSdc;
    files_[vor::toLowerCopy(legacy->name())].hasCmpcode = state->hasCmpcode;
    entity->closeWrite();
  } catch (const std::exception& e) {
    spdlog::error("ERROR: {}", e.what());
    failEntity(e.what());
  }
}

// A pointer file holds one more entry than the parent has records: a leading 0, then the running
// total of child records after each parent record. Three parents with 2, 0 and 3 children give 0,
// 2, 2, 5. The kept list leaves out the 0, so entry k is the end of parent k's children, counted
// from 0.
void TVorDicxConverter::convertPointers(TVorEntity* legacy, TVorEntityInternalVbfx* entity, std::int64_t records) {
  for (auto* child : legacy->children()) {
    if (child->isVirtual()) {
      report(fmt::format("Migrating pointer {} discarded, virtual entity", child->name()));
      continue;
    }
    const std::string column = vor::toLowerCopy(child->name() + "@ptr");
    report(fmt::format("Migrating pointer {}-->{}", legacy->name(), column));
    const std::string path = child->fullFileName();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw vor::exception(fmt::format("[{}] cannot open the pointer file [{}]", child->name(), path));
    const auto bad = [&](const std::string& why) {
      return vor::exception(fmt::format("[{}] pointer file [{}] {}", child->name(), path, why));
    };
    auto* target = dynamic_cast<TVorEntityInternalVbfx*>(counterpart_.at(child));
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(records));
    std::int32_t previous = 0;
    for (std::int64_t i = 0; i <= records; ++i) {
      unsigned char bytes[4];
      if (!in.read(reinterpret_cast<char*>(bytes), 4)) {
        throw bad(fmt::format("holds fewer than {} entries", records + 1));
      }
      // The bytes are joined with the lowest first, whatever the byte order of the machine: 5, 1,
      // 0, 0 gives 5 + 256 = 261. The shifts work on unsigned values, so a high last byte does not
      // shift into a sign bit.
      const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                                   (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                                   (static_cast<std::uint32_t>(bytes[3]) << 24));
      if (i == 0 && value != 0) throw bad("does not start with 0");
      // Because the first entry is 0, this test also refuses negative values.
      if (value < previous) throw bad(fmt::format("decreases at entry {}", i));
      previous = value;
      // The writer drops the leading 0 itself.
      target->writePointer(value);
      if (i > 0) values.push_back(value);
    }
    // The last total must equal the child's own record count, or its rows could not be shared out
    // among the parents.
    if (previous != child->recordCount(false)) {
      throw bad(fmt::format("counts {} records under {} parent records, the entity has {}", previous, records,
                            child->recordCount(false)));
    }
    // Stored only once the whole file has passed, under the child's name, for the child's own
    // conversion.
    pointers_[child->name()] = std::move(values);
  }
  static_cast<void>(entity);
}

// Writes one random number in [0, 1) per record, with a generator made anew for each entity.
void TVorDicxConverter::writeSdc(TVorEntityInternalVbfx* entity, std::int64_t records) {
  spdlog::debug("Creating SDC variable for entity {}", entity->name());
  report(fmt::format("Creating sdc variable for entity {}", entity->name()));
  std::mt19937 engine = vor::seededGenerator();
  auto* variable = writable(entity->sdcVariable().get());
  for (std::int64_t i = 0; i < records; ++i) {
    variable->setReal(uniform53(engine));
    variable->setState(VAR_STATE_REGULAR);
    variable->write();
  }
}

// A compound code is the parent's compound code followed by the record's own. With parent codes
// "11" and "12", pointers 2, 3 and own codes "01", "02", "01", the result is "1101", "1102",
// "1201". The codes are written as a column for a selectable entity and kept in memory for real
// children.
void TVorDicxConverter::buildCodes(TVorEntity* legacy, TVorEntityInternalVbfx* entity, std::int64_t records) {
  TVorEntity* parent = legacy->parent();
  if (parent == nullptr) return;
  bool neededBelow = false;
  for (auto* child : legacy->children()) neededBelow = neededBelow || !child->isVirtual();
  // Codes take memory for each record, so they are built only if this entity stores them or a real
  // child needs them as prefixes.
  if (!legacy->selectable() && !neededBelow) return;

  // The parent's codes: none for a child of the root.
  static const std::vector<std::string> kNone;
  const auto found = codes_.find(parent->name());
  const std::vector<std::string>& parentCodes = parent->parent() == nullptr || found == codes_.end() ? kNone : found->second;
  const std::vector<std::int32_t>& counts = pointers_.at(legacy->name());
  TVorVariableInternal* code = legacy->codeVar() != nullptr ? readable(legacy->codeVar()) : nullptr;
  TVorVariableInternalVbfx* column = legacy->selectable() ? writable(entity->cmpcodeVariable().get()) : nullptr;

  std::vector<std::string> codes;
  codes.reserve(static_cast<std::size_t>(records));
  if (code != nullptr) code->open();
  try {
    std::int64_t record = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
      const std::string& prefix = k < parentCodes.size() ? parentCodes[k] : std::string();
      // The record number runs on across parents, and counts[k] is where parent k's records end. A
      // parent without children repeats the previous total, so the loop does nothing for it.
      for (; record < counts[k] && record < records; ++record) {
        std::string own;
        if (code != nullptr) {
          if (!code->next()) {
            throw vor::exception(fmt::format("variable [{}] column file [{}] ends after {} of {} records",
                                             code->name(), code->fileName(), record, records));
          }
          own = code->codeText();
        } else {
          // Without a code variable the record's position in the whole entity serves, counted from
          // 1. It does not start again at each parent, so the third record gets "3" whichever
          // parent it has.
          own = std::to_string(record + 1);
        }
        codes.push_back(prefix + own);
        if (column != nullptr) {
          column->setString(codes.back().c_str());
          column->setState(VAR_STATE_REGULAR);
          column->write();
        }
      }
    }
  } catch (...) {
    // The source is closed on the failing way out too, as convertVariable opens the same variable
    // again for its own pass.
    if (code != nullptr) code->close();
    throw;
  }
  if (code != nullptr) code->close();
  codes_[legacy->name()] = std::move(codes);
}

// Copies one value per record in file order. A target without a type is opened and closed but gets
// no values. A source that ends early stops the conversion, so a written column has a value for
// each record.
void TVorDicxConverter::convertVariable(TVorVariable* legacy, TVorVariable* variable, std::int64_t records) {
  spdlog::debug("Converting variable {}", legacy->fullName());
  if (variable == nullptr) throw vor::exception(fmt::format("Variable {} was not converted", legacy->fullName()));
  auto* source = readable(legacy);
  auto* target = writable(variable);
  source->open();
  try {
    report(fmt::format("Migrating variable {}", legacy->fullName()));
    if (target->type() != VAR_TYPE_NONE) {
      for (std::int64_t i = 0; i < records; ++i) {
        if (!source->next()) {
          throw vor::exception(fmt::format("variable [{}] column file [{}] ends after {} of {} records",
                                           legacy->fullName(), legacy->fileName(), i, records));
        }
        // The target's type picks the accessor, and the source turns its stored value into that
        // form.
        switch (target->type()) {
          case VAR_TYPE_STRING: {
            const char* text = source->asString();
            target->setString(text != nullptr ? text : "");
            break;
          }
          case VAR_TYPE_INTEGER: target->setInteger(source->asInteger()); break;
          case VAR_TYPE_REAL: target->setReal(source->asReal()); break;
          // Only a stored 1 counts as true; other numbers become 0.
          case VAR_TYPE_BOOLEAN: target->setInteger(source->asInteger() == 1 ? 1 : 0); break;
          default: break;
        }
        // Values go over as they are stored: missing and not-applicable values keep their codes.
        target->setState(VAR_STATE_REGULAR);
        target->write();
      }
    }
  } catch (...) {
    source->close();
    throw;
  }
  source->close();
}

std::string TVorDicxConverter::writeContainer(TVorDictionary& legacy, const std::string& json, const std::string& source) {
  static_cast<void>(legacy);
  const std::string path = fmt::format("{}/{}.vxdb", target_, fs::path(source).stem().string());
  vor::vxdb::Vxdb metadata;
  metadata.set_version(kContainerVersion);
  metadata.set_dictionary(json);
  metadata.set_engine_version(vor::version());
  metadata.set_encrypted(encrypted_);
  // The map is ordered by lower-cased entity name, so entries are handled in that order and not in
  // the order of the files' numbers.
  for (const auto& [name, entry] : files_) {
    vor::vxdb::EntityMetadata entity;
    entity.set_name(name);
    entity.set_path(entry.file);
    const std::string file = fmt::format("{}/{}", target_, entry.file);
    spdlog::debug("calculating SHA256 for {}=>{}", name, file);
    // Needs the closed file on disk; it supplies the checksum logged below.
    vor::recordEntityFile(entity, file);
    spdlog::debug("  SHA256 {}", entity.sha256());
    entity.set_population(entry.records);
    // Each flag tells whether that column was written.
    entity.set_hassdc(entry.hasSdc);
    entity.set_hascmpcode(entry.hasCmpcode);
    (*metadata.mutable_entities())[name] = entity;
  }
  spdlog::debug("writing dictionary {}", path);
  vor::saveVxdb(path, metadata);
  return path;
}

namespace vor::tools {

// Runs one conversion and answers a summary table with a row per entity: running number, name,
// number of variables and number of records. The start, end and duration go into the metadata.
// Exceptions from the conversion pass through, so a table means that the container was written and
// opened again.
std::shared_ptr<TVorDataset> convertDicxToVxdb(void* userData, const std::string& source, const std::string& target,
                                               bool sdc, std::function<bool(void*, std::string, int)> progress,
                                               bool encrypted) {
  const auto seconds = [] {
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
  const std::int64_t start = seconds();
  auto converter = std::make_shared<TVorDicxConverter>(std::move(progress));
  converter->setUserData(userData);
  converter->setEncrypted(encrypted);
  spdlog::debug("Converting database {}", source);
  std::shared_ptr<TVorDictionary> dictionary = converter->run(source, target, sdc);

  auto dataset = createDatasetPtr();
  dataset->open({});
  dataset->addField(dataset->createField("num", "Number", "", VAR_TYPE_STRING, -1));
  dataset->addField(dataset->createField("entName", "Name", "", VAR_TYPE_STRING, -1));
  dataset->addField(dataset->createField("vars", "Variables", "", VAR_TYPE_INTEGER, -1));
  dataset->addField(dataset->createField("cases", "Cases", "", VAR_TYPE_INTEGER, -1));
  dataset->prepare();
  int number = 1;
  dictionary->forEachEntity([&](TVorEntity* entity) {
    // The counts come from the new container's entities, each opened for its own row only and
    // closed again before the next.
    entity->open();
    dataset->newRow();
    dataset->field("num")->setString(std::to_string(number++));
    dataset->field("entName")->setString(entity->name());
    dataset->field("vars")->setInteger(static_cast<std::int64_t>(entity->variables().size()));
    dataset->field("cases")->setInteger(entity->recordCount(false));
    dataset->appendRow();
    entity->close();
  });
  // Taken after the table is filled, so the duration includes reopening the entities. Times are
  // whole seconds, and a short run can show 0.
  const std::int64_t end = seconds();
  dataset->setMetadata("db.source", source);
  dataset->setMetadata("db.target", fs::path(source).stem().string());
  dataset->setMetadata("time.start", start);
  dataset->setMetadata("time.end", end);
  dataset->setMetadata("time.duration", end - start);
  dataset->build();
  return dataset;
}

}  // namespace vor::tools
