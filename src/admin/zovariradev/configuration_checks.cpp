// The comparison of a dictionary with a creation configuration, in both directions.
#include <QCoreApplication>

#include <exception>
#include <memory>

#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "model/config.h"
#include "model/config_entities.h"
#include "model/tvp_entity.h"

namespace {

void showError(const std::exception& error) {
  UtilForms::displayExceptionError(QCoreApplication::translate("DictionaryUtil", "Error %1 sending event"),
                                   error.what());
}

// Depth-first search that stops at the first exact match; the entity itself is tested first, so
// the root's name is found too.
bool hasEntityNamed(TVpEntity* entity, const QString& name) {
  if (entity->getName() == name) return true;
  for (TVpEntity* child : *entity->getChildren())
    if (hasEntityNamed(child, name)) return true;
  return false;
}

}  // namespace

QList<ConfigEntities*>* DictionaryUtil::validateConfigDictionary(TVpEntity* root, Config* config) {
  try {
    // Holds the list until it is complete, so an exception thrown inside the loop frees it;
    // release() then hands it to the caller, who must delete the list.
    auto missing = std::make_unique<QList<ConfigEntities*>>();
    for (ConfigEntities* configured : *config->getEntities())
      if (!hasEntityNamed(root, configured->getName())) missing->append(configured);
    return missing.release();
  } catch (const std::exception& error) {
    showError(error);
    return nullptr;
  }
}

// Tests the entity before its children, so the list grows in pre-order. The same list is passed
// down the recursion and is added to, not cleared, so entries it already held remain.
QList<TVpEntity*>* DictionaryUtil::validateDictionaryConfig(TVpEntity* entity, Config* config,
                                                            QList<TVpEntity*>* list) {
  try {
    bool named = false;
    for (ConfigEntities* configured : *config->getEntities())
      named = named || configured->getName() == entity->getName();
    if (!named) list->append(entity);
    for (TVpEntity* child : *entity->getChildren()) validateDictionaryConfig(child, config, list);
    return list;
  } catch (const std::exception& error) {
    showError(error);
    return nullptr;
  }
}
