// The structure of two container databases compared: entities, selectable flags and code variables.
#include <fmt/format.h>

#include <filesystem>

#include "foundation/messages.h"
#include "tools/container_dictionary.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/tools.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace vor::tools {
namespace {

constexpr int kFileNotFound = 8;  // SE_0025

std::string codeName(TVorEntity* entity) { return entity->codeVar() != nullptr ? entity->codeVar()->name() : ""; }

}  // namespace

// Differences are reported by exception, the first one found ending the comparison, so a returned
// dataset means that none was found. The steps go from coarse to fine: existing files, container
// format, entity counts, names, then flags and code variables.
std::shared_ptr<TVorDataset> databaseCompare(const std::string& database1, const std::string& database2) {
  if (!std::filesystem::exists(database1)) throw errorException(kFileNotFound, database1);
  if (!std::filesystem::exists(database2)) throw errorException(kFileNotFound, database2);
  const auto db1 = readDictionary(database1, nullptr, true);
  const auto db2 = readDictionary(database2, nullptr, true);
  // readDictionary opens other formats as well, so the format is tested on what it returned.
  if (!isContainerDictionary(db1.get(), database1)) {
    throw vor::exception(fmt::format("ERROR: db1 [{}] is not in VXDB format", database1));
  }
  if (!isContainerDictionary(db2.get(), database2)) {
    throw vor::exception(fmt::format("ERROR: db2 [{}] is not in VXDB format", database2));
  }
  if (db1->countEntities() != db2->countEntities()) {
    throw vor::exception(
        fmt::format("ERROR: db1 has {} entities,  db2 has {} entities", db1->countEntities(), db2->countEntities()));
  }
  // Equal counts do not prove equal names: {A, B} and {A, C} both count two. Here B is reported as
  // missing from db2; the opposite walk below covers names that only db2 has.
  db1->forEachEntity([&](TVorEntity* entity) {
    if (db2->findEntity(entity->name()) == nullptr) {
      throw vor::exception(fmt::format("ERROR: Entity {} is in db1, but not in db2", entity->name()));
    }
  });
  db2->forEachEntity([&](TVorEntity* entity) {
    if (db1->findEntity(entity->name()) == nullptr) {
      throw vor::exception(fmt::format("ERROR: Entity {} is in db2, but not in db1", entity->name()));
    }
  });
  db1->forEachEntity([&](TVorEntity* e1) {
    // Not null: the walks above have thrown for a name that db2 lacks.
    TVorEntity* e2 = db2->findEntity(e1->name());
    if (e1->selectable() && !e2->selectable()) {
      throw vor::exception(fmt::format("ERROR: Entity {} is selectable in db1, but not in db2", e1->name()));
    }
    if (e2->selectable() && !e1->selectable()) {
      throw vor::exception(fmt::format("ERROR: Entity {} is selectable in db2, but not in db1", e1->name()));
    }
    // A code variable on one side only is a difference. The root is selectable and has none on
    // either side: that is no difference.
    if (e1->selectable() && !stricmp(codeName(e1), codeName(e2))) {
      throw vor::exception(fmt::format("ERROR: Entity code for {} is not the same, entity1={}, entity2={}",
                                       e1->name(), codeName(e1), codeName(e2)));
    }
  });
  // Nothing is put into this dataset; getting here at all is the good result.
  return createDatasetPtr();
}

}  // namespace vor::tools
