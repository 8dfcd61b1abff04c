// The writing half of ProcessDictionaryBusiness.
#include <QDebug>
#include <QJsonArray>

#include <exception>

#include "business/dictionary_json_kinds.h"
#include "business/business_logging.h"
#include "business/process_dictionary_business.h"
#include "model/tvp_entity.h"

namespace {

// An empty text leaves its key out, so the output does not tell an unset text from an empty one.
void insertText(QJsonObject* target, const char* key, const QString& text) {
  if (!text.isEmpty()) target->insert(key, text);
}

// The range list is dereferenced without a test, so it must exist even when it holds nothing; an
// empty one leaves "range" out of the result.
QJsonObject metadataJson(const TVpVariable& variable, const MetadataVariables& metadata) {
  QJsonObject json;
  QJsonArray ranges;
  for (const Range* range : *metadata.getRange()) {
    ranges.append(QJsonObject{{"max", range->getRangeMax()}, {"min", range->getRangeMin()}});
  }
  if (!ranges.isEmpty()) json.insert("range", ranges);
  // A field equal to the variable's name is the default; a lookup names its table always.
  const QString field = metadata.getField();
  // The comparison is case-sensitive: for a variable AGE the field "AGE" is left out and "age" is
  // written. With a lookup, "AGE" is written too.
  if (!field.isEmpty() && (metadata.getLookup() || field != variable.getName())) json.insert("field", field);
  if (variable.getFieldRelativePosition() > 0) json.insert("start", variable.getFieldRelativePosition());
  if (variable.getFieldSize() > 0) json.insert("length", variable.getFieldSize());
  if (metadata.getLookup()) json.insert("lookup", true);
  // The record type that holds the field in a source of several record types (CSPro).
  if (!metadata.getRecord().isEmpty()) json.insert("record", metadata.getRecord());
  return json;
}

}  // namespace

// Fills the caller's object in place and calls itself for the children. An exception is logged and
// goes no further, so the keys inserted before it stay in the target.
void ProcessDictionaryBusiness::getStructuraTreeRootToJson(TVpEntity* entity, QJsonObject* target) {
  if (entity == nullptr || target == nullptr) return;
  try {
    insertText(target, "name", entity->getName());
    insertText(target, "alias", entity->getAlias());
    insertText(target, "label", entity->getLabel());
    // Walk::references passes the same two values to bareWeight, so the weight name checked there
    // is the one written here; change both together.
    insertText(target, "weightVar", DictionaryJsonKinds::bareWeight(entity->getWeightVariable(), entity->getName()));
    insertText(target, "documentation", entity->getDocumentationEntity());
    target->insert("selectable", entity->getSelectable());
    target->insert("virtual", entity->getIsvirtual());
    insertText(target, "codeVar", entity->getRefCode());
    insertText(target, "labelVar", entity->getRefLabel());

    QJsonArray variables;
    if (entity->getVariables()) {
      for (TVpVariable* variable : *entity->getVariables()) variables.append(variableJson(variable));
    }
    if (!variables.isEmpty()) target->insert("variables", variables);

    if (entity->getChildren() && !entity->getChildren()->isEmpty()) {
      QJsonArray children;
      for (TVpEntity* child : *entity->getChildren()) {
        QJsonObject childJson;
        // Each child is filled by a call with its own try block, so an exception inside one child
        // still lets its siblings and this entity be written.
        getStructuraTreeRootToJson(child, &childJson);
        children.append(childJson);
      }
      target->insert("entities", children);
    }
  } catch (const std::exception& e) {
    qCDebug(lcAdminBusiness) << e.what();
  }
}

// The pointer must not be null. The JSON type is worked out before the size and the value labels
// because both depend on it.
QJsonObject ProcessDictionaryBusiness::variableJson(TVpVariable* variable) {
  QJsonObject json;
  json.insert("fileName", QString(""));
  json.insert("local", false);
  insertText(&json, "name", variable->getName());
  insertText(&json, "alias", variable->getAlias());
  insertText(&json, "label", variable->getLabel());
  insertText(&json, "group", variable->getGroup());
  const QString type = DictionaryJsonKinds::jsonType(variable->getVarType());
  json.insert("type", type);
  // Only a string carries a size, and 0 is raised to 1: a stored 0 gives 1, a stored 12 gives 12.
  if (type == "string") json.insert("size", variable->getSize() == 0 ? 1 : variable->getSize());
  insertText(&json, "documentation", variable->getDocumentation());
  // For the tag and the two codes below, 0 counts as not set and gives no key.
  if (variable->getTag() != 0) json.insert("tag", variable->getTag());
  if (variable->getNotappl() != 0) json.insert("notapp", variable->getNotappl());
  if (variable->getMissing() != 0) json.insert("missing", variable->getMissing());
  if (variable->getMetadataVariables()) json.insert("metadata", metadataJson(*variable, *variable->getMetadataVariables()));

  QJsonArray labels;
  if (variable->getValueLabelElementList()) {
    for (const ValueLabelElement* element : *variable->getValueLabelElementList()) {
      // Each code is converted by the JSON type written above, not by the variable's own type
      // text. The creation check makes the same conversion to find the codes that do not fit.
      labels.append(QJsonObject{{"label", element->getLabel()},
                                {"value", DictionaryJsonKinds::jsonCode(element->getValue(), type)}});
    }
  }
  if (!labels.isEmpty()) json.insert("valueLabels", labels);
  return json;
}
