/*
 * Copies the tool's configuration into a newly allocated engine description, which shares no text
 * with it afterwards. The configuration, its database and its options must exist, while a missing
 * entity list simply gives a description without entities.
 */
#include "creation_info_from_config.h"

#include "model/config.h"
#include "vorengine/creation_info.h"

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

}  // namespace

std::shared_ptr<TVorDatabaseCreationInfo> createInfoFromConfig(Config* config) {
  auto info = std::make_shared<TVorDatabaseCreationInfo>();
  const ConfigDb* database = config->getDataBase();
  info->database.name = utf8(database->getName());
  info->database.folder = utf8(database->getFolder());
  info->database.sourceFile = utf8(database->getSourceFile());
  const ConfigOptions* options = config->getOptions();
  info->options.createNotAppMissingInRange = options->getCreateNotAppMissingInRange();
  info->options.createNoRanges = options->getCreateNoRanges();
  if (config->getEntities() == nullptr) return info;
  for (const ConfigEntities* entry : *config->getEntities()) {
    TVorDatabaseCreationInfo_Entity entity;
    entity.name = utf8(entry->getName());
    entity.createCompound = entry->getCreateCompound();
    entity.createSDC = entry->getCreateSDC();
    entity.recType = utf8(entry->getRecType());
    entity.allVariables = entry->getAllVariables();
    entity.checkSequence = entry->getCheckSequence();
    // An entry without a variable list leaves the set empty; allVariables is carried over
    // separately.
    if (entry->getVariables() != nullptr)
      for (const QString& name : *entry->getVariables()) entity.variables.insert(utf8(name));
    // The key is the name exactly as configured, untrimmed, so "A" and "A " stay two entities.
    info->entities[entity.name] = entity;
  }
  return info;
}
