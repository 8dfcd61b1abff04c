/*
 * Transfers the choices of a configuration to the entity tree by matching names, and sets or
 * clears the variable marks of one entity or a subtree. Marks add up: applying a second
 * configuration keeps the variables chosen by the first, unless setMarkAll clears them beforehand.
 * That call does not touch the compound, sequence and SDC flags.
 */
#include "creation_marks.h"

#include <QStringList>

#include "dictionary_util.h"
#include "model/config.h"
#include "model/tvp_entity.h"

namespace CreationMarks {

void setMark(TVpEntity* entity, bool state) {
  if (entity == nullptr || entity->getVariables() == nullptr) return;
  for (TVpVariable* variable : *entity->getVariables()) variable->setChecked(state ? 1 : 0);
}

void setMarkAll(TVpEntity* entity, bool state) {
  if (entity == nullptr) return;
  setMark(entity, state);
  if (entity->getChildren() != nullptr)
    for (TVpEntity* child : *entity->getChildren()) setMarkAll(child, state);
}

void loadConfigEntity(TVpEntity* entity, const ConfigEntities* entry) {
  if (entity == nullptr || entry == nullptr || entity->getName().isEmpty()) return;
  if (entry->getCheckSequence()) entity->setSequence(true);
  if (entry->getCreateCompound()) entity->setCompound(true);
  if (entry->getCreateSDC()) entity->setSdc(true);
  DictionaryUtil util;
  if (entry->getVariables() != nullptr) {
    // A name the entity does not have is passed over.
    for (const QString& name : *entry->getVariables())
      if (TVpVariable* variable = util.getStructVaribleByName(entity, name)) variable->setChecked(1);
  }
  // Comes after the named variables and marks the rest too, so "all variables" wins over a shorter
  // list.
  if (entry->getAllVariables()) setMark(entity, true);
  entity->setRecType(entry->getRecType());
}

void applyConfigEntities(TVpEntity* root, const Config* config) {
  if (root == nullptr || config == nullptr || config->getEntities() == nullptr) return;
  DictionaryUtil util;
  for (const ConfigEntities* entry : *config->getEntities()) {
    if (entry == nullptr || entry->getName().isEmpty()) continue;
    // The look-up answers some entity even when none has the name.
    TVpEntity* entity = util.getEntitiesDictionaryForName(root, entry->getName());
    if (entity != nullptr && entity->getName() == entry->getName()) loadConfigEntity(entity, entry);
  }
}

}  // namespace CreationMarks
