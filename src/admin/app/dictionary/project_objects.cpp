/*
 * Holds the objects of one project and frees them together. A set is either made empty or taken
 * from the application state, may gain a root and a layout, and is made current by publish. Some
 * objects can be reached by two paths, such as the lookup list through lookups_ and through the
 * metadata, so the destructor compares pointers before freeing. release and releaseShared clear
 * pointers beforehand so that objects still in use elsewhere survive.
 */
#include "project_objects.h"

#include <QSet>

#include "business/admin_globals.h"
#include "data_source_layout.h"
#include "model/dictionary.h"

namespace {

// `freed` is carried from one call to the next, so a lookup that appears twice, in one list or in
// two, is deleted once. The list itself is deleted too, so callers must not pass the same list
// twice.
void freeLookups(QList<LookupDictionary*>* lookups, QSet<LookupDictionary*>& freed) {
  if (lookups == nullptr) return;
  for (LookupDictionary* lookup : *lookups)
    if (!freed.contains(lookup)) {
      freed.insert(lookup);
      delete lookup;
    }
  delete lookups;
}

}  // namespace

ProjectObjects::ProjectObjects(QObject* parent) : QObject(parent) {}

ProjectObjects* ProjectObjects::makeEmpty(QObject* parent) {
  auto* objects = new ProjectObjects(parent);
  objects->dictionary_ = new Dictionary();
  MetadataDictionary* metadata = objects->dictionary_->getMetadataDictionary();
  metadata->getDatasource()->setFile(QString());
  metadata->getDatasource()->setType(QString());
  objects->lookups_ = metadata->getLookUp();
  return objects;
}

// Only pointers are taken and the application state keeps its own, so two sets taken this way
// would free the same objects unless one lets go first. layout_ stays empty, so the provider is
// not owned.
ProjectObjects* ProjectObjects::takePublished(QObject* parent) {
  auto* objects = new ProjectObjects(parent);
  objects->dictionary_ = AdminGlobals::getDictionary();
  objects->lookups_ = AdminGlobals::getLookups();
  objects->root_ = AdminGlobals::getRootEntity();
  objects->provider_ = AdminGlobals::getDataProvider();
  return objects;
}

ProjectObjects::~ProjectObjects() {
  // Dropped variables and lookups must no longer be in the project's lists, because `freed` does
  // not cover them.
  for (TVpVariable* variable : droppedVariables_) freeVariable(variable);
  qDeleteAll(droppedLookups_);
  QSet<LookupDictionary*> freed;
  if (dictionary_ != nullptr) {
    MetadataDictionary* metadata = dictionary_->getMetadataDictionary();
    if (metadata != nullptr) {
      if (Datasource* datasource = metadata->getDatasource()) {
        delete datasource->getMetadataDataSource();
        delete datasource;
      }
      // When both are the same list it is left for the call on lookups_ below; the root is handled
      // the same way.
      if (metadata->getLookUp() != lookups_) freeLookups(metadata->getLookUp(), freed);
      delete metadata;
    }
    if (dictionary_->getRoot() != root_) freeTree(dictionary_->getRoot());
    delete dictionary_;
  }
  freeLookups(lookups_, freed);
  freeTree(root_);
}

void ProjectObjects::publish() const {
  AdminGlobals::setDictionary(dictionary_);
  AdminGlobals::setLookups(lookups_);
  AdminGlobals::setRootEntity(root_);
  // Clears the selection so that it does not point into another project's tree.
  AdminGlobals::setSelectedEntity(nullptr);
  AdminGlobals::setDataProvider(provider_);
}

// `layout` must not be null. Any earlier layout is freed by the assignment, and provider_ is then
// replaced.
void ProjectObjects::adoptLayout(std::unique_ptr<DataSourceLayout> layout) {
  layout_ = std::move(layout);
  provider_ = layout_->provider();
}

// layout_ and the dropped lists are kept and still go with this object.
void ProjectObjects::release() {
  dictionary_ = nullptr;
  lookups_ = nullptr;
  root_ = nullptr;
  provider_ = nullptr;
}

void ProjectObjects::releaseShared(const ProjectObjects& other) {
  if (dictionary_ == other.dictionary_) dictionary_ = nullptr;
  if (root_ == other.root_) root_ = nullptr;
  if (lookups_ == other.lookups_) lookups_ = nullptr;
  // A dictionary of its own may still refer to the shared lookup list. With lookups_ now null, the
  // destructor would take that list for a separate one and free it.
  if (dictionary_ != nullptr && dictionary_->getMetadataDictionary() != nullptr &&
      dictionary_->getMetadataDictionary()->getLookUp() == other.lookups_)
    dictionary_->getMetadataDictionary()->setLookUp(nullptr);
}

// Works from the leaves up. Each entity may hang below one parent only, since a branch reached
// twice would be deleted twice.
void ProjectObjects::freeTree(TVpEntity* entity) {
  if (entity == nullptr) return;
  if (QList<TVpEntity*>* children = entity->getChildren()) {
    for (TVpEntity* child : *children) freeTree(child);
    delete children;
  }
  if (QList<TVpVariable*>* variables = entity->getVariables()) {
    for (TVpVariable* variable : *variables) freeVariable(variable);
    delete variables;
  }
  delete entity;
}

// Ranges and value labels are reached through the variable, so it is deleted last.
void ProjectObjects::freeVariable(TVpVariable* variable) {
  if (variable == nullptr) return;
  if (QList<ValueLabelElement*>* labels = variable->getValueLabelElementList()) {
    qDeleteAll(*labels);
    delete labels;
  }
  if (MetadataVariables* metadata = variable->getMetadataVariables()) {
    if (QList<Range*>* ranges = metadata->getRange()) {
      qDeleteAll(*ranges);
      delete ranges;
    }
    delete metadata;
  }
  delete variable;
}
