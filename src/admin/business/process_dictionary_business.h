#pragma once

// The administration tree (entities, their variables, each variable's metadata record, ranges and
// value labels) to and from the JSON objects of the engine's dictionary format. The project file
// keeps the open dictionary in this form under "root".
//
// Writing gives the engine what it reads: type names it knows, value codes typed by the variable's
// type, the weight variable bare, "value" and "label" in every value label. What the engine would
// still refuse is written as it stands and listed by ProjectCreationCheck.
//
// Reading takes every file this writer and its predecessors wrote: keys are applied in ascending
// order, unknown keys ignored, and one object stands for a one-element array. Values of another
// kind convert as Qt variants convert them. Everything a reader returns is new and the caller's.
// No state: any instance serves any number of calls.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "business/business_export.h"

class Range;
class TVpEntity;
class TVpVariable;
class ValueLabelElement;
class VarWipChoice;

class BUSINESS_VORADMIN_API ProcessDictionaryBusiness {
 public:
  // Inserts the entity's keys, its variables and all its descendants into `target`.
  void getStructuraTreeRootToJson(TVpEntity* entity, QJsonObject* target);

  // The entities under the first of "entities" and "root" in the map, each at level + 1 (their
  // children one deeper); null when the map has neither key.
  QList<TVpEntity*>* recorrerNodosJsonYCargaEstructuraEntidades(const QVariantMap& map, int level);
  QList<TVpVariable*>* recorrerVariablesNodosJson(const QVariant& value);
  // Applies that one key of the variable's object to the variable.
  void loadItemFromVariables(const QString& key, TVpVariable* variable, const QVariantMap& map);
  QList<Range*>* itemVariableSubitemRange(const QVariant& value);
  QList<ValueLabelElement*>* recorrerValoresPorVariablesNodosJson(const QVariant& value);
  // Value labels kept under a wrapper key "valueLabelElement" (the first array element that has
  // it, or the object's own).
  QList<ValueLabelElement*>* recorrerVectorValoresPorVariablesNodosJson(const QVariant& value);
  // The old-format settings held under `key` in the map.
  void loadItemVariableSubitemVarWipChoice(VarWipChoice* choice, const QVariantMap& map, const QString& key);

 private:
  QJsonObject variableJson(TVpVariable* variable);
  TVpEntity* readEntity(const QVariantMap& map, int level);
};
