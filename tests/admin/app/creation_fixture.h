#pragma once

// The project the create-database wizard's tests walk, built in code: COUNTRY > PROV (selectable;
// code PROV, label PNAME from the lookup PROVNAMES) > HOUSEHOLD (selectable; code HH, weight
// FACTOR) > PERSON (AGE, SEX with labels, INCOME, NAME), over a CSV source with a header line.
// The same tree makes a real database from `kPersons`. Header only: the folder's other tests do
// not need it.

#include <QList>
#include <QString>
#include <QStringList>

#include "business/admin_globals.h"
#include "model/config.h"
#include "model/dictionary.h"
#include "model/metadata_variables.h"
#include "model/tvp_entity.h"
#include "release_tree.h"

namespace creationtest {

inline const char* const kPersons =
    "PROV;HH;FACTOR;AGE;SEX;INCOME;NAME\n"
    "01;001;1.5;34;1;100.5;Ana\n"
    "01;001;1.5;30;2;;Luis\n"
    "01;002;2.0;50;1;20;Eva\n"
    "02;001;1.0;20;2;5;Raul\n"
    "02;001;1.0;22;1;7;Sol\n";

inline const char* const kProvinces = "01;North\n02;South\n";

inline TVpVariable* addVariable(TVpEntity* entity, const QString& name, const QString& type, int size = 0) {
  auto* variable = new TVpVariable();
  variable->setName(name);
  variable->setVarType(type);
  variable->setEntity(entity->getName());
  variable->setSize(size);
  variable->setLevel(1);
  entity->addVariables(variable);
  return variable;
}

inline TVpEntity* addEntity(TVpEntity* parent, const QString& name, bool selectable) {
  auto* entity = new TVpEntity();
  entity->setName(name);
  entity->setLevel(parent->getLevel() + 1);
  entity->setSelectable(selectable);
  parent->addChildren(entity);
  return entity;
}

inline void addLabel(TVpVariable* variable, const QString& value, const QString& label) {
  auto* element = new ValueLabelElement();
  element->setValue(value);
  element->setLabel(label);
  variable->addValueLabelElement(element);
}

// The project installed in the application state: its dictionary with a source of `type` on
// `file` (CSV read with ";" and a header line), the lookup on `lookupFile`, the tree as root and
// one metadata entry per record name.
inline void installProject(const QString& type, const QString& file, const QString& lookupFile = QString(),
                           const QStringList& records = {}) {
  auto* dictionary = new Dictionary();
  TVpEntity* root = dictionary->getRoot();
  root->setName("COUNTRY");
  root->setLevel(1);
  TVpEntity* province = addEntity(root, "PROV", true);
  province->setRefCode("PROV");
  province->setRefLabel("PNAME");
  addVariable(province, "PROV", "STRING", 2);
  TVpVariable* pname = addVariable(province, "PNAME", "STRING", 20);
  pname->getMetadataVariables()->setField("PROVNAMES");
  pname->getMetadataVariables()->setLookup(true);
  TVpEntity* household = addEntity(province, "HOUSEHOLD", true);
  household->setRefCode("HH");
  household->setWeightVariable("HOUSEHOLD.FACTOR");
  addVariable(household, "HH", "STRING", 3);
  addVariable(household, "FACTOR", "REAL");
  TVpEntity* person = addEntity(household, "PERSON", false);
  addVariable(person, "AGE", "INTEGER")->setLabel("Age in years");
  TVpVariable* sex = addVariable(person, "SEX", "BOOL");
  sex->setLabel("Sex");
  addLabel(sex, "1", "Male");
  addLabel(sex, "2", "Female");
  addVariable(person, "INCOME", "REAL")->setNotappl(-1);
  addVariable(person, "NAME", "STRING", 20);

  MetadataDictionary* metadata = dictionary->getMetadataDictionary();
  metadata->getDatasource()->setType(type);
  metadata->getDatasource()->setFile(file);
  metadata->getDatasource()->getMetadataDataSource()->setCsvHasHeader(true);
  metadata->getDatasource()->getMetadataDataSource()->setCsvSeparator(";");
  auto* names = new LookupDictionary();
  names->setName("PROVNAMES");
  names->setFile(lookupFile);
  names->setSeparator(";");
  metadata->addLookUp(names);
  AdminGlobals::setDictionary(dictionary);
  AdminGlobals::setLookups(metadata->getLookUp());
  AdminGlobals::setRootEntity(root);

  auto* entries = new QList<MetadataVariables*>();
  for (const QString& record : records) {
    auto* entry = new MetadataVariables();
    entry->setRecord(record);
    entries->append(entry);
  }
  AdminGlobals::setMetadataVariables(entries);
}

inline TVpEntity* entityNamed(const QString& name) {
  return AdminGlobals::getRootEntity() == nullptr ? nullptr : AdminGlobals::getRootEntity()->findEntity(name);
}

// Frees the creation configuration the application state holds, and clears it.
inline void releaseConfig() {
  vortest::admin::releaseTree(AdminGlobals::getConfigCreation());
  AdminGlobals::setConfigCreation(nullptr);
}

// Frees the project, the metadata entries and the creation configuration, and clears them.
inline void releaseProject() {
  vortest::admin::releaseTree(AdminGlobals::getDictionary());
  if (QList<MetadataVariables*>* entries = AdminGlobals::getMetadataVariables()) {
    for (MetadataVariables* entry : *entries) vortest::admin::releaseTree(entry);
    delete entries;
  }
  AdminGlobals::setDictionary(nullptr);
  AdminGlobals::setRootEntity(nullptr);
  AdminGlobals::setLookups(nullptr);
  AdminGlobals::setMetadataVariables(nullptr);
  AdminGlobals::setProjectFileName(QString());
  releaseConfig();
}

}  // namespace creationtest
