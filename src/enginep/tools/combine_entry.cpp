/*
 * Drives the combining of several databases into one and holds the helpers for a single step:
 * input checks, protection, the list of entity files, file copies and temporary child links.
 * combineList folds the list from the left, each step reading the result of the one before from a
 * temporary folder and writing into a new one. Only the last result goes to the output folder,
 * through a staged copy that is committed once all its files are there. Problems are reported by
 * exceptions, and StepFolders and EntityGraft clean up in their destructors.
 */
#include "tools/combine_entry.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "foundation/messages.h"
#include "storage/database_name.h"
#include "storage/file_ops.h"
#include "storage/parquet_settings.h"
#include "storage/password_hash.h"
#include "storage/staged_database.h"
#include "storage/vxdb_container.h"
#include "vorengine/dictionary_io.h"
#include "tools/column_copy.h"
#include "tools/combine_columns.h"
#include "tools/container_dictionary.h"
#include "tools/parquet_probe.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/tools.h"
#include "vorengine/utils.h"

namespace fs = std::filesystem;

namespace vor {
namespace {

constexpr int kFileNotFound = 8;  // SE_0025
constexpr const char* kSeparator = "-------------------------------------------------";

// weakly_canonical resolves links in the part of the path that exists and accepts a missing rest,
// so a folder not yet created can be compared. An empty path means the current folder.
fs::path canonicalFolder(const fs::path& path) { return fs::weakly_canonical(fs::absolute(path.empty() ? "." : path)); }

// A private step folder under the user's temporary folder.
std::string makeStepFolder(const std::string& prefix) {
  // mkdtemp replaces the six X in place and creates the folder for the owner alone, so the string
  // returned holds the real name.
  std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw fs::filesystem_error("cannot create a temporary folder", pattern,
                               std::error_code(errno, std::generic_category()));
  }
  return pattern;
}

// Removes the step folders when the owner goes out of scope, by an exception too. Removal errors
// are dropped, as a destructor must not throw.
class StepFolders {
 public:
  ~StepFolders() {
    for (const auto& folder : folders_) {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  }
  std::string add(const std::string& prefix) { return folders_.emplace_back(makeStepFolder(prefix)); }

 private:
  std::vector<std::string> folders_;
};

void copyFile(const fs::path& source, const fs::path& target) {
  if (!copyFileSynced(source.string(), target.string())) {
    throw fs::filesystem_error("cannot copy file", source, target, std::error_code(errno, std::generic_category()));
  }
}

// The last step's database into the output folder, switched in whole.
void copyFinalDatabase(const std::string& stepFolder, const std::string& container, const std::string& outputFolder) {
  TStagedDatabase stage(outputFolder);
  std::vector<std::string> entityFiles;
  for (const auto& entry : fs::directory_iterator(stepFolder)) {
    if (!entry.is_regular_file() || entry.path().filename() == container) continue;
    copyFile(entry.path(), fs::path(stage.stagingFolder()) / entry.path().filename());
    entityFiles.push_back(entry.path().filename().string());
  }
  // The container is held back from the loop and goes last, apart from the entity file list that
  // commit takes.
  copyFile(fs::path(stepFolder) / container, fs::path(stage.stagingFolder()) / container);
  stage.commit(container, entityFiles);
}

}  // namespace

void requireDatabase(const std::string& path) {
  // This comes before the existence test, which so judges the file as the call leaves it.
  if (toLowerCopy(fs::path(path).extension().string()) == ".vxdb") finishInterruptedReplacement(path);
  if (!fs::exists(path)) throw errorException(kFileNotFound, path);
}

void requireContainer(TVorDictionary* dictionary, const std::string& path, const std::string& which) {
  if (!isContainerDictionary(dictionary, path)) {
    throw vor::exception(fmt::format("ERROR: {} [{}] is not in VXDB format", which, path));
  }
}

void refuseOutputHoldingInputs(const std::string& outputFolder, const std::vector<std::string>& containers) {
  const fs::path target = canonicalFolder(outputFolder);
  for (const auto& container : containers) {
    const fs::path own = canonicalFolder(fs::path(container)).parent_path();
    std::vector<fs::path> folders = {own};
    const vxdb::Vxdb metadata = decodeVxdb(readWholeBinFile(container));
    const fs::path data = metadata.path().empty() ? own : canonicalFolder(metadata.path());
    folders.push_back(data);
    // An absolute entity path replaces data in the join; a relative one hangs below it: /d with
    // a/x.parquet gives the folder /d/a.
    for (const auto& [name, entity] : metadata.entities()) folders.push_back(canonicalFolder(data / entity.path()).parent_path());
    if (std::find(folders.begin(), folders.end(), target) != folders.end()) {
      throw vor::exception(fmt::format(
          "ERROR: output folder [{}] holds the files of database [{}]: choose another folder", outputFolder, container));
    }
  }
}

void refuseUnhandledChildren(TVorEntity* entity, TVorEntity* handled) {
  for (TVorEntity* child : entity->children()) {
    if (child == handled || child->isVirtual()) continue;
    throw vor::exception(fmt::format(
        "ERROR: entity {} has the child entity {}, which is neither combined nor copied: the new database could not "
        "be opened",
        entity->name(), child->name()));
  }
}

// One encrypted input is enough to make the result encrypted, while the password record comes from
// the first container that has one.
CombinedProtection combinedProtection(const std::string& container1, const std::string& container2) {
  CombinedProtection protection;
  for (const auto& container : {container1, container2}) {
    const vxdb::Vxdb metadata = decodeVxdb(readWholeBinFile(container));
    protection.encrypted = protection.encrypted || vxdbEncrypted(metadata);
    const std::string& password = metadata.password();
    if (protection.passwordRecord.empty() && !password.empty()) {
      // An older writer's record (the password's Base64 text) is not carried in the clear.
      protection.passwordRecord = isPasswordHash(password) ? password : makePasswordHash(password);
    }
  }
  return protection;
}

std::string combinedContainerName(const std::string& database1) {
  return requirePlainDatabaseName(fs::path(database1).filename().stem().string()) + ".vxdb";
}

// Keys are lower case, so names differing in case alone clash. The whole map is scanned because
// file names are not keys; a clash throws before the map changes.
void addEntityFile(EntityFileMap& files, const std::string& entityName, const std::string& fileName,
                   std::int64_t population) {
  const std::string key = toLowerCopy(entityName);
  for (const auto& [name, info] : files) {
    if (name == key || info.fileName == fileName) {
      throw vor::exception(fmt::format("ERROR: entity {} and entity {} would both be written to file [{}]", name,
                                       entityName, name == key ? info.fileName : fileName));
    }
  }
  files.emplace(key, TVorEntityFileInfo{fileName, population});
}

void copyEntityFile(const std::string& source, const std::string& target, bool encrypted) {
  // Equal protection allows a plain file copy; otherwise the columns are decoded and written
  // again, one new row group for each old one.
  if (parquetFileEncrypted(source) == encrypted) {
    copyFile(source, target);
    return;
  }
  const auto reader = openProbedWithContainerKey(source);
  const auto* schema = reader->parquet_reader()->metadata()->schema();
  auto writer = openParquetFileWriter(encrypted, target, makeParquetGroupSchema(*schema->group_node()));
  for (int g = 0; g < reader->num_row_groups(); ++g) {
    const auto group = reader->parquet_reader()->RowGroup(g);
    auto* out = writer->AppendRowGroup();
    for (int i = 0; i < schema->num_columns(); ++i) copyColumnBatches(*group->Column(i), *out->NextColumn());
  }
  // Close writes the footer, without which a Parquet file cannot be read.
  writer->Close();
}

// Undoes the attachments in reverse. Each child is looked up by pointer, since removals shift the
// indexes, and one no longer there is skipped.
EntityGraft::~EntityGraft() {
  auto* pivot = dynamic_cast<TVorEntityInternal*>(pivot_);
  for (auto it = attached_.rbegin(); it != attached_.rend(); ++it) {
    const auto& children = pivot_->children();
    const auto found = std::find(children.begin(), children.end(), *it);
    if (found != children.end() && pivot != nullptr) pivot->removeChild(static_cast<int>(found - children.begin()));
  }
}

void EntityGraft::attach(TVorEntity* child) {
  // The destructor detaches through the same cast, so a pivot that fails it is refused before it
  // gains a child.
  if (dynamic_cast<TVorEntityInternal*>(pivot_) == nullptr) {
    throw vor::exception(fmt::format("ERROR: entity {} cannot take other entities", pivot_->name()));
  }
  pivot_->addChild(child);
  attached_.push_back(child);
}

std::shared_ptr<TVorDataset> combineList(const std::vector<std::string>& databases, const std::string& entity,
                                         const std::string& outputFolder, const std::string& prefix,
                                         const CombineStep& step) {
  if (databases.size() < 2) {
    throw vor::exception(fmt::format("ERROR: {} database(s) given; at least two are combined", databases.size()));
  }
  // The whole list is checked before the first step, so a bad last entry costs no combining.
  for (const auto& database : databases) {
    requireDatabase(database);
    if (toLowerCopy(fs::path(database).extension().string()) != ".vxdb") {
      throw vor::exception(fmt::format("ERROR: [{}] is not in VXDB format", database));
    }
  }
  refuseOutputHoldingInputs(outputFolder, databases);
  const std::string container = combinedContainerName(databases.front());
  StepFolders folders;
  std::string running = databases.front();
  std::string last;
  // For A, B, C: step one combines A and B into folder 1, step two combines folder 1's container
  // with C into folder 2, which is copied out. Each step must save its result under the name in
  // container, or the next finds no input.
  for (std::size_t i = 1; i < databases.size(); ++i) {
    printLine(kSeparator);
    last = folders.add(prefix);
    step(running, databases[i], entity, last);
    running = (fs::path(last) / container).string();
  }
  printLine(kSeparator);
  printLine(fmt::format("--Creating final database in {}", outputFolder));
  copyFinalDatabase(last, container, outputFolder);
  const std::string final = (fs::path(outputFolder) / container).string();
  printLine(fmt::format("  New database saved to {}", final));
  return tools::databaseConsistency(final);
}

}  // namespace vor
