/*
 * Frees the model's trees from the bottom up: an overload first releases what its object points to
 * and deletes the object last, because the pointers to the rest are fetched from it. The overloads
 * call each other for nested objects and return at once on null, so an unset branch needs no test
 * by the caller.
 */
#include "release_tree.h"

#include "model/config.h"
#include "model/config_tools_split.h"
#include "model/dictionary.h"
#include "model/struct_variable_item.h"
#include "model/tvp_entity.h"

namespace vortest::admin {

namespace {

// What a variable points to, without the variable itself (a value inside another object).
void releaseVariableLists(const TVpVariable& variable) {
  // qDeleteAll deletes the elements only, so the list itself goes separately. The list pointer
  // must not be null; only the metadata may be missing.
  qDeleteAll(*variable.getValueLabelElementList());
  delete variable.getValueLabelElementList();
  releaseTree(variable.getMetadataVariables());
}

}  // namespace

void releaseTree(TVpEntity* entity) {
  if (!entity) return;
  for (TVpEntity* child : *entity->getChildren()) releaseTree(child);
  delete entity->getChildren();
  for (TVpVariable* variable : *entity->getVariables()) releaseTree(variable);
  delete entity->getVariables();
  delete entity;
}

void releaseTree(TVpVariable* variable) {
  if (!variable) return;
  releaseVariableLists(*variable);
  delete variable;
}

void releaseTree(MetadataVariables* metadata) {
  if (!metadata) return;
  qDeleteAll(*metadata->getRange());
  delete metadata->getRange();
  delete metadata;
}

void releaseTree(StructVariableItem* item) {
  if (!item) return;
  for (StructVariableItem* child : *item->getChildren()) releaseTree(child);
  delete item->getChildren();
  // The variable sits inside the item and dies with it, so only its lists are released here;
  // passing it to releaseTree would delete it twice.
  releaseVariableLists(item->getData());
  delete item;
}

void releaseTree(Config* config) {
  if (!config) return;
  delete config->getDataBase();
  delete config->getOptions();
  for (ConfigEntities* entity : *config->getEntities()) {
    delete entity->getVariables();
    delete entity;
  }
  delete config->getEntities();
  delete config;
}

void releaseTree(ConfigToolsSplit* settings) {
  if (!settings) return;
  releaseTree(settings->getEntitySelect());
  releaseTree(settings->getEntitySampling());
  releaseTree(settings->getEntityRestartSampling());
  delete settings;
}

void releaseTree(Dictionary* dictionary) {
  if (!dictionary) return;
  releaseTree(dictionary->getRoot());
  MetadataDictionary* metadata = dictionary->getMetadataDictionary();
  // Both the metadata dictionary and its datasource may be absent; the lookup list must exist once
  // there is metadata.
  if (metadata) {
    if (Datasource* source = metadata->getDatasource()) {
      delete source->getMetadataDataSource();
      delete source;
    }
    qDeleteAll(*metadata->getLookUp());
    delete metadata->getLookUp();
    delete metadata;
  }
  delete dictionary;
}

}  // namespace vortest::admin
