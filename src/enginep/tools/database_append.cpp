// Appending one entity's records, and their subtrees, of a second database to a first one.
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

// Yields 0 for an entity without a code variable, so callers can ask it of any level.
int codeSize(TVorEntity* entity) { return entity->codeVar() != nullptr ? entity->codeVar()->size() : 0; }

// Every non-virtual entity below `top` has its namesake below `other`, under a parent of the same
// name: the files are paired by name, the pointers by position in the tree.
void refuseOtherShape(TVorEntity* top, TVorEntity* other, const char* database) {
  // The check runs one way only: it finds what `top` has and `other` lacks. databaseAppend
  // therefore calls it twice with the sides swapped.
  top->forEachEntity(
      [&](TVorEntity* entity) {
        if (entity->isVirtual()) return;
        TVorEntity* found = other->findEntity(entity->name(), true);
        // The null test comes first because the later ones follow `found`. With X below A on one
        // side and X below B on the other, the names match but the parents do not, and X is
        // refused.
        if (found == nullptr || found->isVirtual() || !stricmp(found->parent()->name(), entity->parent()->name())) {
          throw vor::exception(fmt::format("ERROR: entity {} below {} has no counterpart in the {} database",
                                           entity->name(), top->name(), database));
        }
      },
      true);
}

}  // namespace

// Throws at the first failed rule. The entity has to exist and be selectable in both databases,
// and each entity name of one has to be known to the other; where the entities sit in the tree is
// left to databaseAppend.
void checkAppendEntities(const std::shared_ptr<TVorDictionary>& dictionary1,
                         const std::shared_ptr<TVorDictionary>& dictionary2, const std::string& entity) {
  TVorEntity* entity1 = dictionary1->findEntity(entity);
  if (entity1 == nullptr) throw vor::exception(fmt::format("ERROR: entity '{}' not found in first database.", entity));
  TVorEntity* entity2 = dictionary2->findEntity(entity);
  if (entity2 == nullptr) throw vor::exception(fmt::format("ERROR: entity '{}' not found in second database.", entity));
  if (!entity1->selectable()) throw vor::exception(fmt::format("ERROR: db1 entity '{}' is not selectable", entity1->name()));
  if (!entity2->selectable()) throw vor::exception(fmt::format("ERROR: db2 entity '{}' is not selectable", entity2->name()));
  dictionary1->forEachEntity([&](TVorEntity* e) {
    if (dictionary2->findEntity(e->name()) == nullptr) {
      throw vor::exception(fmt::format("ERROR: the entity '{}' is not i db2", e->name()));
    }
  });
  dictionary2->forEachEntity([&](TVorEntity* e) {
    if (dictionary1->findEntity(e->name()) == nullptr) {
      throw vor::exception(fmt::format("ERROR: the entity '{}' is not i db1", e->name()));
    }
  });
}

// Reads and checks both databases, writes the combined files into a staging folder, then saves and
// checks the result. The chosen entity and its subtree are appended column by column, while each
// level above is written from both parents and the codes handed up from below.
std::shared_ptr<TVorDataset> databaseAppend(const std::string& database1, const std::string& database2,
                                            const std::string& entity, const std::string& outputFolder) {
  requireDatabase(database1);
  requireDatabase(database2);
  const auto dictionary1 = readDictionary(database1, nullptr, true);
  const auto dictionary2 = readDictionary(database2, nullptr, true);
  requireContainer(dictionary1.get(), database1, "db1");
  requireContainer(dictionary2.get(), database2, "db2");
  checkAppendEntities(dictionary1, dictionary2, entity);
  TVorEntity* entity1 = dictionary1->findEntity(entity);
  TVorEntity* entity2 = dictionary2->findEntity(entity);
  if (entity1->parent() == nullptr || entity2->parent() == nullptr) {
    throw vor::exception(
        fmt::format("ERROR: entity '{}' is the root of the database; append the entity below it", entity1->name()));
  }

  // Everything that can be refused is refused before the first file is written.
  refuseOutputHoldingInputs(outputFolder, {database1, database2});
  std::vector<std::pair<TVorEntity*, TVorEntity*>> ancestors;
  // The loop runs while either side still has a parent, so unequal depths are caught: with two
  // parents on one side and three on the other, the third pass finds one pointer null and throws
  // before the step expression could follow it.
  for (TVorEntity *child = entity1, *p1 = entity1->parent(), *p2 = entity2->parent(); p1 != nullptr || p2 != nullptr;
       child = p1, p1 = p1->parent(), p2 = p2->parent()) {
    if (p1 == nullptr || p2 == nullptr || !stricmp(p1->name(), p2->name())) {
      throw vor::exception(fmt::format("ERROR: the entities above {} differ between the two databases", entity1->name()));
    }
    refuseUnhandledChildren(p1, child);
    ancestors.emplace_back(p1, p2);
  }
  refuseOtherShape(entity1, entity2, "second");
  refuseOtherShape(entity2, entity1, "first");
  std::vector<std::pair<TVorEntity*, TVorEntity*>> subtree = {{entity1, entity2}};
  entity1->forEachEntity(
      [&](TVorEntity* d1) {
        // A virtual entity has no file of its own to append. The lookup finds a partner for the
        // others, as refuseOtherShape has already thrown for those without one.
        if (!d1->isVirtual()) subtree.emplace_back(d1, entity2->findEntity(d1->name(), true));
      },
      true);
  // Trial run of the file map: the names that go into `files` below pass through addEntityFile,
  // with 0 for the rows, before the stage exists. This map is not saved.
  EntityFileMap planned;
  for (const auto& [e1, e2] : ancestors) {
    checkEntityFiles(e1, e2, false);
    addEntityFile(planned, e1->name(), fs::path(e1->fileName()).filename().string(), 0);
  }
  for (const auto& [e1, e2] : subtree) {
    checkEntityFiles(e1, e2, false);
    addEntityFile(planned, e1->name(), fs::path(e1->fileName()).filename().string(), 0);
  }
  const CombinedProtection protection = combinedProtection(database1, database2);
  TStagedDatabase stage(outputFolder);
  const std::string& staging = stage.stagingFolder();

  EntityFileMap files;
  std::vector<std::string> codes = collectCmpcodes(entity1, entity2);
  int size = codeSize(entity1);
  // Goes from the nearest parent up to the root. Each call returns the codes that the next level
  // up takes, together with the code size of the level below it, so `size` may change only after
  // the call.
  for (const auto& [p1, p2] : ancestors) {
    codes = appendParentEntity(staging, p1, p2, codes, size);
    size = codeSize(p1);
    addEntityFile(files, p1->name(), fs::path(p1->fileName()).filename().string(),
                  static_cast<std::int64_t>(codes.size()));
  }
  for (const auto& [d1, d2] : subtree) {
    const std::int64_t rows = appendEntityColumns(staging, d1, d2);
    addEntityFile(files, d1->name(), fs::path(d1->fileName()).filename().string(), rows);
  }
  saveMergedDatabase(stage, combinedContainerName(database1), dictionary1, files, protection);
  // Reads the database from the output folder, not from staging, so it has to follow the save.
  return databaseConsistency((fs::path(outputFolder) / combinedContainerName(database1)).string());
}

std::shared_ptr<TVorDataset> databaseAppend(const std::vector<std::string>& databases, const std::string& entity,
                                            const std::string& outputFolder) {
  return combineList(databases, entity, outputFolder, "vor_appendx_",
                     [](const std::string& running, const std::string& next, const std::string& name,
                        const std::string& folder) { return databaseAppend(running, next, name, folder); });
}

}  // namespace vor::tools
