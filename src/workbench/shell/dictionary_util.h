#pragma once

// The bridge between the engine's dictionary tree and the workbench's records, with the searches
// and listings the windows ask of both trees. Stateless: the trees belong to their callers.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "tvp_entity.h"
#include "tvp_variable.h"

class TVorEntity;

class DictionaryUtil : public QObject {
  Q_OBJECT

 public:
  DictionaryUtil() = default;

  // Fills `entity` from `engine` and builds the records of its whole subtree.
  TVpEntity* loadTreeViewNewStructure(TVorEntity* engine, TVpEntity* entity, const QString& dictionaryFile,
                                      int level);
  // Copies the editable properties of the records back into the engine tree, paired by position.
  TVorEntity* updateEngineEntities(TVorEntity* engine, TVpEntity* entity);
  // New copies of the entity's variables for the variables table; the caller owns list and copies.
  QList<TVpVariable*>* getVariablesByEntity(TVpEntity* entity, const QString& dictionaryFile);

  TVpEntity* getEntitiesDictionaryForName(TVpEntity* start, const QString& name);
  TVpEntity* findEntityByName(const QString& name, TVpEntity* start);
  QList<TVpEntity*>* getParentList(TVpEntity* root, TVpEntity* entity, QList<TVpEntity*>* list);
  QList<TVpEntity*>* getStructEntitiesDictionary(TVpEntity* start, QList<TVpEntity*>* list);
  QList<TVpEntity*>* getChildEntitiesChecked(TVpEntity* start, QList<TVpEntity*>* list);
  QStringList getNamesEntitiesDictionary(TVpEntity* start, QStringList names);
  QList<TVpVariable*>* getNamesVariablesDictionary(TVpEntity* start, QList<TVpVariable*>* list);
  int getFirstVariableSize(TVpEntity* entity);

  TVorEntity* getEngineEntityByName(const QString& name, TVorEntity* start);
  QStringList getNamesEngineEntities(TVorEntity* start, QStringList names);
  void getNamesEngineDescendants(TVorEntity* start, QStringList& names, bool lowerCase);
  QStringList getVariableNamesOfEntity(TVorEntity* root, const QString& entityName, bool lowerCase);

  // The path of a data file named in the dictionary: "\" read as "/", a leading "./" dropped,
  // joined with "/" to the dictionary file's absolute folder.
  static QString dataFilePath(const QString& dictionaryFile, const QString& storedName);
  // The view tree's text for an engine variable type number; empty for an unknown one.
  static QString typeName(int type);
};
