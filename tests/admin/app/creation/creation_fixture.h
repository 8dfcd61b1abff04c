#pragma once

// The wizard's tests start from the creation tests' project (COUNTRY > PROV > HOUSEHOLD > PERSON
// over a small CSV source and its lookup, in the scratch folder) as a user meets it before the
// wizard: no creation configuration and no creation marks. Header only.

#include <QList>
#include <QString>
#include <QStringList>

#include "admin_creation_fixture.h"
#include "model/metadata_variables.h"
#include "runcreation.h"

namespace creationtest {

// Levels from 1 at the root, as a dictionary read from a project has them: the entity tree
// models find the top of the tree by its level.
inline void numberLevels(TVpEntity* entity, int level) {
  entity->setLevel(level);
  for (TVpEntity* child : *entity->getChildren()) numberLevels(child, level + 1);
}

using vortest::creation::entityNamed;
using vortest::creation::kPersons;

// The project with its data source of `type`, one data-source metadata entry per record name,
// and "project.json" written and named when `saved`.
inline void installProject(const ScratchDir& scratch, const QString& type = "CSV", const QStringList& records = {},
                           bool saved = false) {
  vortest::creation::installCreationProject(scratch, saved);
  numberLevels(AdminGlobals::getRootEntity(), 1);
  freeConfig(AdminGlobals::getConfigCreation());
  AdminGlobals::setConfigCreation(nullptr);
  Runcreation::resetMarks(AdminGlobals::getRootEntity());
  AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource()->setType(type);
  auto* entries = new QList<MetadataVariables*>();
  for (const QString& record : records) {
    auto* entry = new MetadataVariables();
    entry->setRecord(record);
    entries->append(entry);
  }
  AdminGlobals::setMetadataVariables(entries);
}

// A child entity without variables.
inline TVpEntity* addEntity(TVpEntity* parent, const QString& name) {
  TVpEntity* entity = vortest::creation::addEntity(parent, name);
  entity->setSelectable(false);
  return entity;
}

inline Datasource* projectSource() {
  return AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource();
}

// Frees the project, the metadata entries and the creation configuration, and clears them.
inline void releaseProject() {
  if (QList<MetadataVariables*>* entries = AdminGlobals::getMetadataVariables()) {
    for (MetadataVariables* entry : *entries) vortest::admin::releaseTree(entry);
    delete entries;
  }
  AdminGlobals::setMetadataVariables(nullptr);
  vortest::creation::releaseCreationState();
}

}  // namespace creationtest
