/*
 * Turns the marks on an entity tree into the flat entity list of a creation configuration, and
 * releases such lists. fillConfigEntities leaves key variables out of each entry; addKeyVariables
 * walks the same tree and looks entries up by trimmed name, so it only has an effect once the
 * entries exist. Both need a configuration that already holds an entity list.
 */
#include "creation_entities.h"

#include <QStringList>

#include "business/dictionary_json_kinds.h"
#include "model/config.h"
#include "model/tvp_entity.h"

namespace {

// A project file may name the weight qualified by its entity ("HOUSEHOLD.FACTOR"); the entity's
// configuration lists its own variables by their bare names.
QString weightName(const TVpEntity& entity) {
  return DictionaryJsonKinds::bareWeight(entity.getWeightVariable().trimmed(), entity.getName().trimmed());
}

bool isKeyVariable(const TVpEntity& entity, const QString& name) {
  const QString trimmed = name.trimmed();
  return trimmed == entity.getRefCode().trimmed() || trimmed == entity.getRefLabel().trimmed() ||
         trimmed == weightName(entity);
}

void freeEntities(QList<ConfigEntities*>* entities) {
  if (entities == nullptr) return;
  for (ConfigEntities* entry : *entities) {
    // The variable list is released separately, before the entry that hands it out.
    delete entry->getVariables();
    delete entry;
  }
  delete entities;
}

}  // namespace

void fillConfigEntities(TVpEntity* entity, Config* config) {
  auto* entry = new ConfigEntities();
  entry->setName(entity->getName());
  entry->setCheckSequence(entity->getSequence());
  entry->setCreateCompound(entity->getCompound());
  entry->setCreateSDC(entity->getSdc());
  entry->setRecType(entity->getRecType());
  entry->setAllVariables(false);

  auto* names = entry->getVariables();
  const QList<TVpVariable*>* variables = entity->getVariables();
  if (variables != nullptr && !variables->isEmpty()) {
    for (const TVpVariable* variable : *variables) {
      if (variable == nullptr || variable->getChecked() == 0) continue;
      // Key variables are skipped even when checked; addKeyVariables is what puts them into a
      // list.
      if (isKeyVariable(*entity, variable->getName())) continue;
      names->append(variable->getName());
    }
    // The sizes match only if nothing was skipped. With 5 variables of which one is a key, at most
    // 4 names are collected, so the explicit list stays.
    if (names->size() == variables->size()) {
      entry->setAllVariables(true);
      names->clear();
    }
  }
  config->addEntities(entry);

  if (entity->getChildren() == nullptr) return;
  for (TVpEntity* child : *entity->getChildren()) fillConfigEntities(child, config);
}

void addKeyVariables(TVpEntity* entity, Config* config) {
  const QString entityName = entity->getName().trimmed();
  for (const QString& key : {entity->getRefCode(), entity->getRefLabel(), weightName(*entity)}) {
    if (key.isEmpty()) continue;
    for (ConfigEntities* entry : *config->getEntities()) {
      if (entry->getName().trimmed() != entityName) continue;
      const QString name = key.trimmed();
      if (!entry->getVariables()->contains(name)) {
        entry->setAllVariables(false);
        entry->addVariables(name);
      }
      break;
    }
  }
  if (entity->getChildren() == nullptr) return;
  for (TVpEntity* child : *entity->getChildren()) addKeyVariables(child, config);
}

void resetConfigEntities(Config* config) {
  QList<ConfigEntities*>* old = config->getEntities();
  // The new list is in place before the old one is freed, so the configuration never points at
  // freed entries.
  config->setEntities(new QList<ConfigEntities*>());
  freeEntities(old);
}

void freeConfig(Config* config) {
  if (config == nullptr) return;
  // The parts are reached through the configuration, so it has to be deleted last.
  freeEntities(config->getEntities());
  delete config->getDataBase();
  delete config->getOptions();
  delete config;
}
