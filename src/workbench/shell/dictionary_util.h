#pragma once

// The bridge between the engine's dictionary tree and the workbench's records, with the searches
// and listings the windows ask of both trees. Stateless: the trees belong to their callers.

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

#include "tvp_entity.h"
#include "tvp_variable.h"

class DicxSource;
struct DicxElement;
class TVorDictionary;
class TVorEntity;
class VortabFileDialog;

class DictionaryUtil : public QObject {
  Q_OBJECT

 public:
  // (entity name, number of records), in the order the entities were met.
  using AreaInfo = QList<QPair<QString, int>>;
  // One record as the engine lists it: (code, label).
  using Area = QPair<QString, QString>;

  DictionaryUtil() = default;

  // Fills `entity` from `engine` and builds the records of its whole subtree. Called for the root
  // (level 1) of a .dicx dictionary, it also takes each entity's tag and sensitive flag, which the
  // engine does not keep, from the file.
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

  // The record counts of the entities below the record `code` of `entity`; empty, after a
  // message, when the engine refuses (an entity that is not selectable).
  // Writes the records' editable fields into the dictionary's .dicx document and saves it at
  // `path` (replaced only once the whole document is written). False, after a message, for a
  // dictionary not read from a .dicx file; false, the old file kept, when writing fails.
  bool saveDicxFile(const QString& path, std::shared_ptr<TVorDictionary> dictionary, TVpEntity* root);
  bool writeDicxXml(const QString& path, std::shared_ptr<TVorDictionary> dictionary, TVpEntity* root);
  void writeEntityTree(DicxSource& source, const DicxElement& element, TVpEntity* entity);
  void writeEntity(DicxSource& source, const DicxElement& element, TVpEntity* entity);
  void writeVariable(DicxSource& source, const DicxElement& element, TVpVariable* variable);
  // Save choosers started in the folder remembered for `kind`; the caller reads the path (empty
  // after a cancel) and deletes the dialog.
  VortabFileDialog* saveDicxDialog(const QString& kind);
  VortabFileDialog* saveVxdbDialog(const QString& kind);

  AreaInfo getInfoTreeEntity(TVorEntity* entity, const QString& code);
  // One pair per name, in the order of first appearance, with the numbers added up.
  static AreaInfo getElementsList(const AreaInfo& pairs);
  // Fills the selection tree's root unit with its child areas and the record counts of every
  // entity met by a walk over the areas; the counts are empty, after a message, when the engine
  // refuses the walk.
  template <typename Unit>
  Unit* recorrido(TVorEntity* entity, Unit* unit);

  // The path of a data file named in the dictionary: "\" read as "/", a leading "./" dropped,
  // joined with "/" to the dictionary file's absolute folder.
  static QString dataFilePath(const QString& dictionaryFile, const QString& storedName);
  // The file that holds a variable's values as the views show it: the variable's own file, or,
  // when it has none (a database keeps each entity's columns in the entity's file), its entity's.
  static QString variableDataFile(const TVpVariable& variable);
  // The view tree's text for an engine variable type number; empty for an unknown one.
  static QString typeName(int type);
  static QString getEntityName(const TVorEntity* entity);

 private:
  struct AreaWalk {
    bool rootFilled = false;
    QString lastChild;
    QList<Area> lastChildAreas;
  };

  // The walk of recorrido without the unit: false after the engine refused it.
  bool walkAreas(TVorEntity* entity, const QString& unitCode, const QList<Area>& unitChildAreas, AreaWalk& walk);
  static void readDicxEntityFacts(const QString& dictionaryFile, TVpEntity* root);

  AreaInfo areaInfo_;
};

template <typename Unit>
Unit* DictionaryUtil::recorrido(TVorEntity* entity, Unit* unit) {
  AreaWalk walk;
  const bool walked = walkAreas(entity, unit->getCode(), unit->getChildAreas(), walk);
  if (walk.rootFilled) {
    unit->setCode(QString());
    unit->setChild(entity);
    unit->setLevel(1);
    unit->setCodeEntity(walk.lastChild);
    unit->setArea(Area(QString(), getEntityName(entity)));
    unit->setChildAreas(walk.lastChildAreas);
  }
  unit->setInfoProperties(walked ? getElementsList(areaInfo_) : AreaInfo());
  return unit;
}
