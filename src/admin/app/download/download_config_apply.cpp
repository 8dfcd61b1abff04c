/*
 * Matches configuration entries to tree entities by name and writes their choices onto the tree in
 * place. Both public functions go through forEachNamedEntity; the entity step sets the two flags
 * and then shares checkVariables with the variable step. Entries run in list order, so if two have
 * the same name, the later one's flags and record type win while their variable marks add up.
 */
#include "download_config_apply.h"

#include "dictionary_util.h"
#include "model/config.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"

namespace {

// Calls `apply` with each entry that has a name and the tree entity of that very name.
template <typename Apply>
void forEachNamedEntity(TVpEntity* root, const Config* config, Apply apply) {
  if (root == nullptr || config == nullptr || config->getEntities() == nullptr) return;
  DictionaryUtil util;
  for (ConfigEntities* entry : *config->getEntities()) {
    if (entry == nullptr || entry->getName().isEmpty()) continue;
    // The look-up answers some entity even for a name the tree lacks.
    TVpEntity* entity = util.getEntitiesDictionaryForName(root, entry->getName());
    if (entity == nullptr || entity->getName().isEmpty() || entity->getName() != entry->getName()) continue;
    apply(*entry, entity, util);
  }
}

void checkVariables(const ConfigEntities& entry, TVpEntity* entity, DictionaryUtil& util) {
  if (entry.getVariables() != nullptr) {
    for (const QString& name : *entry.getVariables())
      if (TVpVariable* variable = util.getStructVaribleByName(entity, name)) variable->setChecked(1);
  }
  // The writer leaves the name list empty when it sets this flag, so the flag alone has to check
  // every variable.
  if (entry.getAllVariables())
    for (TVpVariable* variable : *entity->getVariables()) variable->setChecked(1);
  entity->setRecType(entry.getRecType());
}

}  // namespace

void applyDownloadEntityChoices(TVpEntity* root, const Config* config) {
  forEachNamedEntity(root, config, [](const ConfigEntities& entry, TVpEntity* entity, DictionaryUtil& util) {
    entity->setSelectable(entry.getCheckSelectable());
    entity->setCheckDelete(entry.getCheckDelete());
    checkVariables(entry, entity, util);
  });
}

void applyDownloadVariableChoices(TVpEntity* root, const Config* config) {
  forEachNamedEntity(root, config, checkVariables);
}
