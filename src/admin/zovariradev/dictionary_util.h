#pragma once

// Questions and bulk edits over the administration dictionary tree, copies of an engine
// dictionary into such a tree with the area counts of the selection builder's quick view, and the
// comparison of a dictionary with a creation configuration.
//
// Every walk goes depth first in pre-order: an entity, then each child's subtree in child order;
// variables in list order. Names compare exactly unless a member says otherwise.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <utility>

#include "zovariradev_export.h"

class Config;
class ConfigEntities;
class SelectionTreeUnit;
class TVorEntity;
class TVpEntity;
class TVpVariable;

class ZOVARIRADEV_API DictionaryUtil {
 public:
  // Collectors: each returns the given list with what it found appended.
  // Every entity's name, empty names and repeats included.
  QStringList getNamesEntitiesDictionary(TVpEntity* root, QStringList list);
  // Every entity alias that is not blank, as written.
  QStringList getAliasEntitiesDictionary(TVpEntity* root, QStringList list);
  QList<QString>* getEntitiesDictionary(TVpEntity* root, QList<QString>* list);
  QList<TVpEntity*>* getStructEntitiesDictionary(TVpEntity* root, QList<TVpEntity*>* list);
  // The selectable entities, the root included.
  QList<TVpEntity*>* getChildEntitiesChecked(TVpEntity* root, QList<TVpEntity*>* list);
  // The variable collectors append each value that is not empty, trimmed, unless a non-blank element
  // of the list already equals it (case kept): so each value once, in order of first appearance. A
  // value made of blanks adds an empty element each time.
  QStringList getNamesVariablesByEntities(TVpEntity* entity, QStringList list);
  QStringList getNamesVariablesEntitySelectDictionary(TVpEntity* entity, QStringList list);
  QStringList getAliasVariableByEntity(TVpEntity* entity, QStringList list);
  QStringList getGroupVariablesByEntity(TVpEntity* entity, QStringList list);
  QStringList getAliasVariableDictionary(TVpEntity* root, QStringList list);
  QStringList getGroupEntitiesDictionary(TVpEntity* root, QStringList list);

  // Look-ups.
  // The first entity of that name; for an absent name the last entity of the walk, so callers
  // compare the answer's name.
  TVpEntity* getEntitiesDictionaryForName(TVpEntity* root, const QString& name);
  TVpEntity* getSelectedTVpEntity(const QString& name, TVpEntity* root);
  // The first entity of that name, or a new empty entity the caller owns.
  TVpEntity* getEntityDictionaryByName(TVpEntity* root, TVpEntity* unused, const QString& name);
  // The entity whose children hold `child`, or null.
  TVpEntity* getParent(TVpEntity* root, TVpEntity* child, TVpEntity* unused);
  // Among the entity's own variables; null for an empty or absent name.
  TVpVariable* getStructVaribleByName(TVpEntity* entity, const QString& name);
  // True when a variable of the subtree, trimmed and upper-cased, equals the trimmed name (which
  // callers pass upper-cased).
  bool isExistsVariableInEntity(TVpEntity* root, const QString& name);

  // Edits. The variables taken out are not destroyed.
  // Empties every entity's variable list, or keeps only the lookup variables.
  void clearVariableAllEntities(TVpEntity* root, bool keepLookups);
  // Takes the first lookup variable of that name (trimmed) out of its entity, after clearing the
  // entity's code, label and weight references to it. False when there is none.
  bool deleteLookUpEntitiesDictionary(TVpEntity* root, const QString& name, bool unused);

  // Engine trees.
  // Fills `target` from the engine entity and appends a copy of each child subtree, levels
  // counting on from `level`; the caller owns the new tree. Entity paths lie in the folder of
  // `dictionaryPath`.
  TVpEntity* loadTreeViewNewStructure(TVorEntity* entity, TVpEntity* target, const QString& dictionaryPath, int level);
  // The record counts of the entity's descendants inside the area with that code.
  QList<QPair<QString, int>> getInfoTreeEntity(TVorEntity* entity, const QString& code);
  // Stores on the unit the record counts below the entity (a whole entity node of the area tree),
  // summed by entity name; returns the unit.
  SelectionTreeUnit* recorrido(TVorEntity* entity, SelectionTreeUnit* unit);

  // Configuration checks; on an exception a box tells it and the answer is null.
  // A new list of the configuration's entities that the dictionary does not have.
  QList<ConfigEntities*>* validateConfigDictionary(TVpEntity* root, Config* config);
  // Appends to `list` the dictionary's entities that the configuration does not name.
  QList<TVpEntity*>* validateDictionaryConfig(TVpEntity* entity, Config* config, QList<TVpEntity*>* list);

 protected:
  // The (entity name, count) pairs summed by name, in order of first appearance.
  QList<QPair<QString, int>> getElementsList(QList<QPair<QString, int>>* pairs);

 private:
  using Area = std::pair<std::string, std::string>;
  // The (entity name, record count) pairs of the last area walk; shared by copies of the object.
  std::shared_ptr<QList<QPair<QString, int>>> infoList_;
};
