#pragma once

// The project of the database-creation tests, installed in the application state: COUNTRY > PROV
// (code PROV, label PNAME from the lookup PROVNAMES) > HOUSEHOLD (code HH, weight FACTOR) > PERSON,
// over a small CSV source, with every variable ticked for creation but PERSON.NAME, written to
// "project.json" by the tool's own writer; and the creation configuration that makes "mini" in
// the folder "out". Header only: the other tests of the folder do not carry it.

#include <QDir>
#include <QList>
#include <QString>

#include <string>

#include "business/admin_globals.h"
#include "business/project_file_writer.h"
#include "creation_entities.h"
#include "model/config.h"
#include "model/dictionary.h"
#include "model/lookup_dictionary.h"
#include "model/tvp_entity.h"
#include "release_tree.h"
#include "scratch_dir.h"

namespace vortest::creation {

inline const char* const kPersons =
    "PROV;HH;FACTOR;AGE;SEX;INCOME;NAME\n"
    "01;001;1.5;34;1;100.5;Ana\n"
    "01;001;1.5;30;2;;Luis\n"
    "01;002;2.0;50;1;20;Eva\n"
    "02;001;1.0;20;2;5;Raul\n"
    "02;001;1.0;22;1;7;Sol\n";

inline QString qpath(const ScratchDir& scratch, const std::string& name) {
  return QString::fromStdString(scratch.path(name));
}

inline TVpVariable* addVariable(TVpEntity* entity, const QString& name, const QString& type, int size = 0) {
  auto* variable = new TVpVariable();
  variable->setName(name);
  variable->setVarType(type);
  variable->setEntity(entity->getName());
  variable->setLevel(1);
  variable->setChecked(1);
  if (size > 0) variable->setSize(size);
  entity->addVariables(variable);
  return variable;
}

inline TVpEntity* addEntity(TVpEntity* parent, const QString& name) {
  auto* entity = new TVpEntity();
  entity->setName(name);
  entity->setLevel(parent->getLevel() + 1);
  parent->addChildren(entity);
  return entity;
}

// The entity of that name in the installed tree.
inline TVpEntity* entityNamed(const QString& name) {
  TVpEntity* root = AdminGlobals::getRootEntity();
  if (root->getName() == name) return root;
  QList<TVpEntity*> pending = *root->getChildren();
  while (!pending.isEmpty()) {
    TVpEntity* entity = pending.takeFirst();
    if (entity->getName() == name) return entity;
    pending.append(*entity->getChildren());
  }
  return nullptr;
}

// Installs the project and the configuration; `writeProject` false leaves "project.json" unwritten.
inline void installCreationProject(const ScratchDir& scratch, bool writeProject = true) {
  auto* dictionary = new Dictionary();
  TVpEntity* root = dictionary->getRoot();
  root->setName("COUNTRY");
  TVpEntity* province = addEntity(root, "PROV");
  province->setSelectable(true);
  province->setRefCode("PROV");
  province->setRefLabel("PNAME");
  province->setCompound(true);
  province->setSequence(true);
  addVariable(province, "PROV", "STRING", 2);
  TVpVariable* pname = addVariable(province, "PNAME", "STRING", 20);
  pname->getMetadataVariables()->setField("PROVNAMES");
  pname->getMetadataVariables()->setLookup(true);
  TVpEntity* household = addEntity(province, "HOUSEHOLD");
  household->setSelectable(true);
  household->setRefCode("HH");
  household->setWeightVariable("FACTOR");
  household->setCompound(true);
  household->setSequence(true);
  addVariable(household, "HH", "STRING", 3);
  addVariable(household, "FACTOR", "REAL");
  TVpEntity* person = addEntity(household, "PERSON");
  addVariable(person, "AGE", "INTEGER");
  addVariable(person, "SEX", "BOOL");
  addVariable(person, "INCOME", "REAL")->setNotappl(-1);
  addVariable(person, "NAME", "STRING", 20)->setChecked(0);

  MetadataDictionary* metadata = dictionary->getMetadataDictionary();
  metadata->getDatasource()->setType("CSV");
  metadata->getDatasource()->setFile(QString::fromStdString(scratch.write("persons.csv", kPersons)));
  metadata->getDatasource()->getMetadataDataSource()->setCsvHasHeader(true);
  metadata->getDatasource()->getMetadataDataSource()->setCsvSeparator(";");
  auto* names = new LookupDictionary();
  names->setName("PROVNAMES");
  names->setFile(QString::fromStdString(scratch.write("provinces.txt", "01;North\n02;South\n")));
  names->setSeparator(";");
  metadata->addLookUp(names);
  AdminGlobals::setDictionary(dictionary);
  AdminGlobals::setLookups(metadata->getLookUp());
  AdminGlobals::setRootEntity(root);
  if (writeProject) {
    ProjectFileWriter().writeProjectFile(qpath(scratch, "project.json"));
    AdminGlobals::setProjectFileName(qpath(scratch, "project.json"));
  }
  AdminGlobals::setFlagSaveDictionary(false);

  QDir().mkpath(qpath(scratch, "out"));
  auto* config = new Config();
  config->getDataBase()->setName("mini");
  config->getDataBase()->setFolder(qpath(scratch, "out"));
  config->getDataBase()->setSourceFile(qpath(scratch, "persons.csv"));
  config->getDataBase()->setProject("mini.prjX");
  AdminGlobals::setConfigCreation(config);
}

// Frees the project and the configuration the application state holds and clears them.
inline void releaseCreationState() {
  if (Dictionary* dictionary = AdminGlobals::getDictionary()) vortest::admin::releaseTree(dictionary);
  freeConfig(AdminGlobals::getConfigCreation());
  AdminGlobals::setConfigCreation(nullptr);
  AdminGlobals::setDictionary(nullptr);
  AdminGlobals::setRootEntity(nullptr);
  AdminGlobals::setLookups(nullptr);
  AdminGlobals::setProjectFileName(QString());
  AdminGlobals::setFlagSaveDictionary(false);
}

}  // namespace vortest::creation
