// Merging two databases by compound code down to a pivot entity, each keeping its own entities below.
#include <fmt/format.h>

#include <filesystem>

#include "storage/staged_database.h"
#include "tools/combine_columns.h"
#include "tools/combine_entry.h"
#include "tools/combine_levels.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/tools.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace fs = std::filesystem;

namespace vor::tools {
namespace {

int codeSize(TVorEntity* entity) { return entity->codeVar() != nullptr ? entity->codeVar()->size() : 0; }

// Counts the steps up to the root: 0 for the root, 1 for an entity directly below it.
int depth(TVorEntity* entity) {
  int parents = 0;
  for (TVorEntity* p = entity->parent(); p != nullptr; p = p->parent()) ++parents;
  return parents;
}

// An entity below the pivot as the output folder names its copy.
std::string copyName(TVorEntity* entity) {
  // The entity name goes in front so that equal file names from the two databases do not collide:
  // entity Person with file Data.bin becomes person_Data.bin. Planning, copying and recording all
  // call this, so they agree on the name.
  return fmt::format("{}_{}", toLowerCopy(entity->name()), fs::path(entity->fileName()).filename().string());
}

}  // namespace

// Throws at the first failed rule. The pivot has to exist in both databases, be selectable, lie
// below the root at the same depth and have matching entities above it, and its direct children
// must differ by name.
void checkMergeEntities(const std::shared_ptr<TVorDictionary>& dictionary1,
                        const std::shared_ptr<TVorDictionary>& dictionary2, const std::string& entity) {
  TVorEntity* pivot1 = dictionary1->findEntity(entity);
  if (pivot1 == nullptr) throw vor::exception(fmt::format("ERROR: entity '{}' not found in first database.", entity));
  TVorEntity* pivot2 = dictionary2->findEntity(entity);
  if (pivot2 == nullptr) throw vor::exception(fmt::format("ERROR: entity '{}' not found in second database.", entity));
  if (!pivot1->selectable()) throw vor::exception(fmt::format("ERROR: db1 entity '{}' is not selectable", pivot1->name()));
  if (!pivot2->selectable()) throw vor::exception(fmt::format("ERROR: db2 entity '{}' is not selectable", pivot2->name()));
  // The root has no level above it to take the merged pivot rows.
  if (pivot1->parent() == nullptr || pivot2->parent() == nullptr) {
    throw vor::exception(
        fmt::format("ERROR: pivot entity '{}' is the root of the database; merge at an entity below it", pivot1->name()));
  }
  if (depth(pivot1) != depth(pivot2)) {
    throw vor::exception(fmt::format("ERROR: db1 entity '{}' has {} parents, db2 entity {} has {} parents",
                                     pivot1->name(), depth(pivot1), pivot2->name(), depth(pivot2)));
  }
  // Stepping both pointers while testing only e1 relies on the equal depths checked above. The
  // walk stops before the root, so root names are not compared. A db1 name may match either the
  // name or the alias of its db2 counterpart.
  for (TVorEntity *e1 = pivot1, *e2 = pivot2; e1->parent() != nullptr; e1 = e1->parent(), e2 = e2->parent()) {
    if (!stricmp(e1->name(), e2->name()) && !stricmp(e1->name(), e2->alias())) {
      throw vor::exception(fmt::format("ERROR: db1_entity '{}' not found on db2 in the same level", e1->name()));
    }
  }
  for (TVorEntity* child : pivot1->children()) {
    // Covers pivot1's direct children; databaseMerge later compares everything below the two
    // pivots.
    if (pivot2->findEntity(child->name(), false) != nullptr) {
      throw vor::exception(fmt::format(
          "ERROR: the same entity '{}' is found on both databases as child of pivot entity {}, maybe you can use APPEND",
          child->name(), pivot1->name()));
    }
  }
}

// Entities below the pivot are copied, while the pivot and each level above it are merged by code
// from the bottom up. dictionary1 becomes the dictionary of the result, so the children of pivot2
// have to be hung into its tree before the save.
std::shared_ptr<TVorDataset> databaseMerge(const std::string& database1, const std::string& database2,
                                           const std::string& entity, const std::string& outputFolder) {
  requireDatabase(database1);
  requireDatabase(database2);
  // The output folder must exist, as for the copy of the first file.
  if (!fs::is_directory(outputFolder)) {
    throw fs::filesystem_error("cannot copy file", fs::path(outputFolder),
                               std::make_error_code(std::errc::no_such_file_or_directory));
  }
  const auto dictionary1 = readDictionary(database1, nullptr, true);
  const auto dictionary2 = readDictionary(database2, nullptr, true);
  requireContainer(dictionary1.get(), database1, "db1");
  requireContainer(dictionary2.get(), database2, "db2");
  checkMergeEntities(dictionary1, dictionary2, entity);
  TVorEntity* pivot1 = dictionary1->findEntity(entity);
  TVorEntity* pivot2 = dictionary2->findEntity(entity);

  // Everything that can be refused is refused before the first file is written.
  refuseOutputHoldingInputs(outputFolder, {database1, database2});
  std::vector<std::pair<TVorEntity*, TVorEntity*>> ancestors;
  // Only p1 is tested: checkMergeEntities has made sure that both pivots are equally deep, so p2
  // ends with it.
  for (TVorEntity *child1 = pivot1, *child2 = pivot2, *p1 = pivot1->parent(), *p2 = pivot2->parent(); p1 != nullptr;
       child1 = p1, child2 = p2, p1 = p1->parent(), p2 = p2->parent()) {
    refuseUnhandledChildren(p1, child1);
    refuseUnhandledChildren(p2, child2);
    ancestors.emplace_back(p1, p2);
  }
  // The container keys entity files by name: one name cannot stand for an entity of each side.
  pivot2->forEachEntity(
      [&](TVorEntity* d2) {
        if (pivot1->findEntity(d2->name(), true) != nullptr) {
          throw vor::exception(fmt::format("ERROR: the entity '{}' is found below pivot entity {} in both databases",
                                           d2->name(), pivot1->name()));
        }
      },
      true);
  checkEntityFiles(pivot1, pivot2, true);
  // Passes the name of each entity file to be written through addEntityFile before the stage is
  // created; the map with its zero row counts is not saved.
  EntityFileMap planned;
  addEntityFile(planned, pivot1->name(), fs::path(pivot1->fileName()).filename().string(), 0);
  for (const auto& [a1, a2] : ancestors) {
    checkEntityFiles(a1, a2, false);
    addEntityFile(planned, a1->name(), fs::path(a1->fileName()).filename().string(), 0);
  }
  std::vector<TVorEntity*> copies;
  for (TVorEntity* pivot : {pivot1, pivot2}) {
    pivot->forEachEntity(
        [&](TVorEntity* d) {
          // A virtual entity has no file to copy.
          if (d->isVirtual()) return;
          addEntityFile(planned, d->name(), copyName(d), 0);
          copies.push_back(d);
        },
        true);
  }
  const CombinedProtection protection = combinedProtection(database1, database2);
  TStagedDatabase stage(outputFolder);
  const std::string& staging = stage.stagingFolder();

  EntityFileMap files;
  for (TVorEntity* d : copies) {
    const std::string target = (fs::path(staging) / copyName(d)).string();
    copyEntityFile(d->fullFileName(), target, protection.encrypted);
    // Counts the rows in the copy itself, so the recorded number belongs to the file that was
    // written.
    addEntityFile(files, d->name(), copyName(d), EntityFile(target).rows());
  }
  EntityGraft graft(pivot1);
  // Iterates over a copy of the child list, so that a change attach makes to the list cannot upset
  // the loop.
  for (TVorEntity* child : std::vector<TVorEntity*>(pivot2->children())) {
    if (!child->isVirtual()) graft.attach(child);
  }
  std::vector<std::string> codes = mergePivotEntity(staging, pivot1, pivot2);
  addEntityFile(files, pivot1->name(), fs::path(pivot1->fileName()).filename().string(),
                static_cast<std::int64_t>(codes.size()));
  int size = codeSize(pivot1);
  // Goes up from the pivot's parent to the root. With levels Root, Region and Pivot, the first
  // pass merges Region using the pivot's codes and code size, the second merges Root using
  // Region's. `size` is therefore renewed only after mergeEntity has used the old one.
  for (const auto& [a1, a2] : ancestors) {
    codes = mergeEntity(staging, a1, a2, codes, size);
    size = codeSize(a1);
    addEntityFile(files, a1->name(), fs::path(a1->fileName()).filename().string(),
                  static_cast<std::int64_t>(codes.size()));
  }
  saveMergedDatabase(stage, combinedContainerName(database1), dictionary1, files, protection);
  // Only after the save does the output folder hold the database that this reads.
  return databaseConsistency((fs::path(outputFolder) / combinedContainerName(database1)).string());
}

std::shared_ptr<TVorDataset> databaseMerge(const std::vector<std::string>& databases, const std::string& entity,
                                           const std::string& outputFolder) {
  // Each step merges the running result, as the first database, with the next one of the list.
  return combineList(databases, entity, outputFolder, "vor_mergex_",
                     [](const std::string& running, const std::string& next, const std::string& name,
                        const std::string& folder) { return databaseMerge(running, next, name, folder); });
}

}  // namespace vor::tools
