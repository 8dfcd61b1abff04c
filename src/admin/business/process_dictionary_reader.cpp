// The reading half of ProcessDictionaryBusiness.
#include <QDebug>

#include <exception>

#include "business/business_logging.h"
#include "business/process_dictionary_business.h"
#include "model/tvp_entity.h"

namespace {

// The exact type is tested, not whether the value could be converted, so a plain text is never
// taken for a list.
bool isList(const QVariant& value) { return value.userType() == QMetaType::QVariantList; }
bool isMap(const QVariant& value) { return value.userType() == QMetaType::QVariantMap; }

// The objects an array holds (an element that is no object reads as an empty one), or the one
// object given in its place when it has at least one key.
QList<QVariantMap> objectsOf(const QVariant& value) {
  // For example, [{"min":1}, 5] gives two maps, the second one empty, and {"min":1} gives one. A
  // text, a number, {} or a missing value gives none. Callers therefore create one item with
  // default values for each array element that is no object.
  QList<QVariantMap> objects;
  if (isList(value)) {
    for (const QVariant& element : value.toList()) objects.append(element.toMap());
  } else if (isMap(value) && !value.toMap().isEmpty()) {
    objects.append(value.toMap());
  }
  return objects;
}

// A new variable's own metadata record, which a read record replaces.
void dropMetadata(TVpVariable* variable) {
  // The ranges go first, then their list, then the record, because they are reachable only through
  // it. The pointer is cleared at the end so that the variable never keeps a freed record. A
  // record that exists must have a range list, which is used without a check.
  MetadataVariables* metadata = variable->getMetadataVariables();
  if (metadata == nullptr) return;
  qDeleteAll(*metadata->getRange());
  delete metadata->getRange();
  delete metadata;
  variable->setMetadataVariables(nullptr);
}

}  // namespace

// Works in turns with readEntity, which calls back here for the children of each entity. Null
// means that no entity key was present, which readEntity must be able to tell from an empty list.
QList<TVpEntity*>* ProcessDictionaryBusiness::recorrerNodosJsonYCargaEstructuraEntidades(const QVariantMap& map,
                                                                                       int level) {
  // "entities" sorts before "root", so it wins when both are there.
  QVariant entities;
  if (map.contains("entities")) {
    entities = map.value("entities");
  } else if (map.contains("root")) {
    entities = map.value("root");
  } else {
    return nullptr;
  }
  auto* result = new QList<TVpEntity*>();
  try {
    // An exception ends the reading early, but the entities already appended are still returned.
    for (const QVariantMap& object : objectsOf(entities)) result->append(readEntity(object, level));
  } catch (const std::exception& e) {
    qCDebug(lcAdminBusiness) << e.what();
  }
  return result;
}

// The level passed in is that of the parent: 0 gives this entity level 1, which EntityTreeModel
// takes for the top row, and its children level 2. The keys "entities" and "root" are left out of
// the loop and handled once after it.
TVpEntity* ProcessDictionaryBusiness::readEntity(const QVariantMap& map, int level) {
  auto* entity = new TVpEntity();
  for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
    const QString& key = it.key();
    const QVariant& value = it.value();
    if (key == "name") entity->setName(value.toString());
    else if (key == "alias") entity->setAlias(value.toString());
    else if (key == "label") entity->setLabel(value.toString());
    else if (key == "codeVar") entity->setRefCode(value.toString());
    else if (key == "labelVar") entity->setRefLabel(value.toString());
    else if (key == "weightVar") entity->setWeightVariable(value.toString());
    else if (key == "documentation") entity->setDocumentationEntity(value.toString());
    else if (key == "virtual") entity->setIsvirtual(value.toBool());
    else if (key == "selectable") entity->setSelectable(value.toBool());
    else if (key == "variables") {
      QList<TVpVariable*>* variables = recorrerVariablesNodosJson(value);
      // The variables pass to the entity; only the list that carried them is deleted.
      for (TVpVariable* variable : *variables) entity->addVariables(variable);
      delete variables;
    }
  }
  // Children once, although an object may hold both "entities" and "root".
  if (QList<TVpEntity*>* children = recorrerNodosJsonYCargaEstructuraEntidades(map, level + 1)) {
    // The new entity's own child list is freed before the read one takes its place, even when that
    // is empty. Without an entity key the entity keeps the list it was created with.
    delete entity->getChildren();
    entity->setChildren(children);
  }
  entity->setLevel(level + 1);
  return entity;
}

QList<TVpVariable*>* ProcessDictionaryBusiness::recorrerVariablesNodosJson(const QVariant& value) {
  auto* result = new QList<TVpVariable*>();
  try {
    for (const QVariantMap& object : objectsOf(value)) {
      auto* variable = new TVpVariable();
      // This has to come before the keys are applied, because loadItemFromVariables sets a new
      // record without freeing an earlier one. A variable whose object has no "metadata" keeps the
      // record it was created with.
      if (object.contains("metadata")) dropMetadata(variable);
      // Appending before the keys are read means that an exception leaves a partly filled variable
      // in the result instead of losing it.
      result->append(variable);
      for (auto it = object.constBegin(); it != object.constEnd(); ++it) loadItemFromVariables(it.key(), variable, object);
    }
  } catch (const std::exception& e) {
    qCDebug(lcAdminBusiness) << e.what();
  }
  return result;
}

// An unknown key changes nothing. For "metadata" the caller must have released the variable's
// earlier record, as recorrerVariablesNodosJson does.
void ProcessDictionaryBusiness::loadItemFromVariables(const QString& key, TVpVariable* variable,
                                                      const QVariantMap& map) {
  // A key missing from the map gives an invalid variant, which converts to an empty text, 0 or
  // false. Text that is no number also becomes 0 in the numeric fields: "8" gives size 8, "abc"
  // gives 0.
  const QVariant value = map.value(key);
  if (key == "name") variable->setName(value.toString());
  else if (key == "label") variable->setLabel(value.toString());
  else if (key == "group") variable->setGroup(value.toString());
  else if (key == "alias") variable->setAlias(value.toString());
  else if (key == "documentation") variable->setDocumentation(value.toString());
  else if (key == "type") variable->setVarType(value.toString());
  else if (key == "fileName") variable->setFieldName(value.toString());
  else if (key == "local") variable->setLocal(value.toBool());
  else if (key == "size") variable->setSize(value.toInt());
  else if (key == "tag") variable->setTag(value.toInt());
  else if (key == "notapp") variable->setNotappl(value.toDouble());
  else if (key == "missing") variable->setMissing(value.toDouble());
  else if (key == "metadata") {
    auto* metadata = new MetadataVariables();
    // Set before the keys are applied, so a record without "lookup" counts as no lookup.
    metadata->setLookup(false);
    const QVariantMap object = value.toMap();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
      const QString& item = it.key();
      if (item == "record") metadata->setRecord(it.value().toString());
      else if (item == "field") metadata->setField(it.value().toString());
      else if (item == "start") {
        // Position and length are kept twice, in the record and in the variable. With "start" 5
        // and "length" 2 both hold 5 and 2; a change to one copy has to be made to the other as
        // well.
        metadata->setStart(it.value().toInt());
        variable->setFieldRelativePosition(it.value().toInt());
      } else if (item == "length") {
        metadata->setLength(it.value().toInt());
        variable->setFieldSize(it.value().toInt());
      } else if (item == "lookup") metadata->setLookup(it.value().toBool());
      else if (item == "range") {
        QList<Range*>* ranges = itemVariableSubitemRange(it.value());
        // The record takes over the ranges, and dropMetadata shows how they are freed along with
        // it.
        for (Range* range : *ranges) metadata->addItemRange(range);
        delete ranges;
      }
    }
    // The record is attached even if the value was empty or no object, so the variable is not left
    // without one after dropMetadata.
    variable->setMetadataVariables(metadata);
  } else if (key == "valueLabels") {
    QList<ValueLabelElement*>* labels = recorrerValoresPorVariablesNodosJson(value);
    for (ValueLabelElement* label : *labels) variable->addValueLabelElement(label);
    delete labels;
  }
}

// A missing bound keeps the value a new Range starts with, and no check is made that the minimum
// is below the maximum. The list returned is never null, so callers can loop over it directly.
QList<Range*>* ProcessDictionaryBusiness::itemVariableSubitemRange(const QVariant& value) {
  auto* result = new QList<Range*>();
  try {
    for (const QVariantMap& object : objectsOf(value)) {
      auto* range = new Range();
      if (object.contains("min")) range->setRangeMin(object.value("min").toDouble());
      if (object.contains("max")) range->setRangeMax(object.value("max").toDouble());
      result->append(range);
    }
  } catch (const std::exception& e) {
    qCDebug(lcAdminBusiness) << e.what();
  }
  return result;
}

QList<ValueLabelElement*>* ProcessDictionaryBusiness::recorrerValoresPorVariablesNodosJson(const QVariant& value) {
  auto* result = new QList<ValueLabelElement*>();
  try {
    for (const QVariantMap& object : objectsOf(value)) {
      auto* element = new ValueLabelElement();
      if (object.contains("label")) element->setLabel(object.value("label").toString());
      // Codes become text whatever their JSON kind: the number 1 is read as "1" and the text "A"
      // stays "A". This undoes the typing that jsonCode applies.
      if (object.contains("value")) element->setValue(object.value("value").toString());
      result->append(element);
    }
  } catch (const std::exception& e) {
    qCDebug(lcAdminBusiness) << e.what();
  }
  return result;
}

QList<ValueLabelElement*>* ProcessDictionaryBusiness::recorrerVectorValoresPorVariablesNodosJson(const QVariant& value) {
  const QString wrapper = "valueLabelElement";
  if (isList(value)) {
    for (const QVariant& element : value.toList()) {
      const QVariantMap object = element.toMap();
      // The search stops at the first element with the wrapper, and wrappers in later elements are
      // ignored.
      if (object.contains(wrapper)) return recorrerValoresPorVariablesNodosJson(object.value(wrapper));
    }
  } else if (isMap(value)) {
    // An object without the wrapper passes on an invalid value, which gives an empty list, not
    // null.
    return recorrerValoresPorVariablesNodosJson(value.toMap().value(wrapper));
  }
  return new QList<ValueLabelElement*>();
}

void ProcessDictionaryBusiness::loadItemVariableSubitemVarWipChoice(VarWipChoice* choice, const QVariantMap& map,
                                                                    const QString& key) {
  const QVariantMap object = map.value(key).toMap();
  // A missing key, an empty object or a value of another kind leaves the choice as it was.
  // Otherwise only the settings present are overwritten, so earlier values of the others remain.
  if (object.isEmpty()) return;
  if (object.contains("recType")) choice->setRecType(object.value("recType").toString());
  if (object.contains("field")) choice->setField(object.value("field").toString());
  if (object.contains("start")) choice->setStart(object.value("start").toInt());
  if (object.contains("dataProvider")) choice->setDataProvider(object.value("dataProvider").toString());
}
