/*
 * Backs the accessors with one process-wide record: a setter overwrites a field and a getter
 * returns it as it stands. Nothing is signalled or checked, so a window sees a change only when it
 * asks again. Replacing a raw pointer does not free the old object, and whoever deletes an object
 * must first clear or replace its entry here.
 */
#include "business/admin_globals.h"

#include <utility>

#include "model/config_tools_extend.h"

namespace {

// The initialisers are what the getters answer before a setter has run, so callers must expect
// null from the pointers.
struct State {
  Dictionary* dictionary = nullptr;
  TVpEntity* rootEntity = nullptr;
  TVpEntity* selectedEntity = nullptr;
  // The list itself is shared: an entry added through one caller's pointer is seen by the others
  // without another set call.
  QList<LookupDictionary*>* lookups = nullptr;
  TVpDataProvider* dataProvider = nullptr;
  QList<MetadataVariables*>* metadataVariables = nullptr;
  // No other setter here raises this mark; code that replaces or alters the dictionary has to set
  // it itself.
  bool changed = false;
  QString projectFileName;
  int sortColumn = 4;
  TVpEntity* toolRoot = nullptr;
  Config* creation = nullptr;
  Config* download = nullptr;
  ExtendStep2* extendStep2 = nullptr;
  ExtendStep3* extendStep3 = nullptr;
  TVpEntity* extendRoot1 = nullptr;
  TVpEntity* extendRoot2 = nullptr;
  std::shared_ptr<TVorDictionary> engineDictionary;
  QDir projectDir;
  QString dataProviderType;
  int downloadSourceKind = 2;
  TVpEntity* extendSource = nullptr;
  TVpEntity* extendTarget = nullptr;
};

// The record is made on the first call, so it is ready even for code that runs during static
// initialisation, when an object at namespace scope might not be built yet.
State& state() {
  static State record;
  return record;
}

// Made during static initialisation and kept until the process ends.
ConfigToolsExtend extendConfiguration;

}  // namespace

namespace AdminGlobals {

Dictionary* getDictionary() { return state().dictionary; }
void setDictionary(Dictionary* dictionary) { state().dictionary = dictionary; }
TVpEntity* getRootEntity() { return state().rootEntity; }
void setRootEntity(TVpEntity* entity) { state().rootEntity = entity; }
TVpEntity* getSelectedEntity() { return state().selectedEntity; }
void setSelectedEntity(TVpEntity* entity) { state().selectedEntity = entity; }
QList<LookupDictionary*>* getLookups() { return state().lookups; }
void setLookups(QList<LookupDictionary*>* lookups) { state().lookups = lookups; }
TVpDataProvider* getDataProvider() { return state().dataProvider; }
void setDataProvider(TVpDataProvider* provider) { state().dataProvider = provider; }
QList<MetadataVariables*>* getMetadataVariables() { return state().metadataVariables; }
void setMetadataVariables(QList<MetadataVariables*>* list) { state().metadataVariables = list; }
bool getFlagSaveDictionary() { return state().changed; }
void setFlagSaveDictionary(bool changed) { state().changed = changed; }
QString getProjectFileName() { return state().projectFileName; }
void setProjectFileName(const QString& path) { state().projectFileName = path; }
int getVariablesSortColumn() { return state().sortColumn; }
void setVariablesSortColumn(int column) { state().sortColumn = column; }

TVpEntity* getToolRootEntity() { return state().toolRoot; }
void setToolRootEntity(TVpEntity* entity) { state().toolRoot = entity; }
Config* getConfigCreation() { return state().creation; }
void setConfigCreation(Config* config) { state().creation = config; }
Config* getConfigDownload() { return state().download; }
void setConfigDownload(Config* config) { state().download = config; }
// Unlike the other raw pointers this one is never null. Static initialisers in other source files
// must not use the object, though, as it may not be constructed by then.
ConfigToolsExtend* getConfigToolsExtend() { return &extendConfiguration; }
ExtendStep2* getExtendStep2() { return state().extendStep2; }
void setExtendStep2(ExtendStep2* page) { state().extendStep2 = page; }
ExtendStep3* getExtendStep3() { return state().extendStep3; }
void setExtendStep3(ExtendStep3* page) { state().extendStep3 = page; }
TVpEntity* getExtendRoot1() { return state().extendRoot1; }
void setExtendRoot1(TVpEntity* entity) { state().extendRoot1 = entity; }
TVpEntity* getExtendRoot2() { return state().extendRoot2; }
void setExtendRoot2(TVpEntity* entity) { state().extendRoot2 = entity; }
std::shared_ptr<TVorDictionary> getEngineDictionary() { return state().engineDictionary; }
void setEngineDictionary(std::shared_ptr<TVorDictionary> dictionary) {
  // Moving avoids a second count on the new dictionary. The old one is destroyed at this point if
  // no one else holds a share.
  state().engineDictionary = std::move(dictionary);
}

void setProjectDir(const QDir& folder) { state().projectDir = folder; }
void setDataProviderType(const QString& type) { state().dataProviderType = type; }
void setDownloadSourceKind(int kind) { state().downloadSourceKind = kind; }
void setExtendSourceEntity(TVpEntity* entity) { state().extendSource = entity; }
void setExtendTargetEntity(TVpEntity* entity) { state().extendTarget = entity; }

}  // namespace AdminGlobals
