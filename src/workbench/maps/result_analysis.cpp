/*
 * Finds the numeric variables of a result's entities by looking the entity names up in the open
 * project's dictionary. Construction takes the names, then links the dictionary, then builds the
 * variable lists, and the later queries read only those lists and the bound result. Queries about
 * result keys stay empty until setResult has supplied a result.
 */
#include "result_analysis.h"

#include <exception>

#include "dictionary_util.h"
#include "output_result.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "tvp_variable.h"
#include "value_label_element.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"

namespace {

bool isNumeric(const TVpVariable* variable) {
  return variable->getType() == QLatin1String("INTEGER") || variable->getType() == QLatin1String("REAL");
}

// "PERSON.AGE" gives "AGE"; a key without a dot gives an empty text.
QString variablePart(const QString& key) { return key.split('.').value(1); }

}  // namespace

ResultAnalysis::ResultAnalysis(const std::vector<std::string>& variableNames) {
  // Repeats are kept, so two variables of one entity list that entity twice.
  for (const QString& name : toStringList(variableNames)) entityNames_ << name.split('.').value(0);
  // Has to come before buildVariableLists, which searches from the treeRoot_ set here.
  linkDictionary();
  buildVariableLists();
}

ResultAnalysis::ResultAnalysis(const QString& entityName) {
  entityNames_ << entityName;
  linkDictionary();
  buildVariableLists();
}

QStringList ResultAnalysis::toStringList(const std::vector<std::string>& names) {
  QStringList list;
  for (const std::string& name : names) list << QString::fromStdString(name);
  return list;
}

void ResultAnalysis::linkDictionary() {
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  if (!dictionary) return;
  treeRoot_ = TfrmProject::rootEntity();
  const std::shared_ptr<TVorEntity> root = dictionary->root();
  // Guards the front() call below; treeRoot_ is already set, so variables can still be found when
  // there are no areas.
  if (!root || root->children().empty()) return;
  try {
    for (const auto& [code, label] : root->childRecords(std::string(), root->children().front()->name()))
      areas_.append(qMakePair(QString::fromStdString(code), QString::fromStdString(label)));
  } catch (const std::exception&) {
    // An entity that is not selectable lists no areas.
    areas_.clear();
  }
}

// Adds one entry per entity name to both lists, even for a name not found, so their positions
// match entityNames_. The entries hold pointers to the entity tree's variables, not copies of
// them.
void ResultAnalysis::buildVariableLists() {
  DictionaryUtil util;
  for (const QString& name : entityNames_) {
    AnalysisVariables all{name, {}};
    AnalysisVariables numeric{name, {}};
    // The search answers some entity even for a name it lacks; only the entity of that name counts.
    TVpEntity* entity = treeRoot_ != nullptr ? util.getEntitiesDictionaryForName(treeRoot_, name) : nullptr;
    if (entity != nullptr && entity->getName() == name) {
      all.variables = *entity->getVariables();
      for (TVpVariable* variable : all.variables)
        if (isNumeric(variable)) numeric.variables << variable;
    }
    allVariables_ << all;
    numericVariables_ << numeric;
  }
}

QStringList ResultAnalysis::numericVariableItems() const {
  QStringList items;
  for (const AnalysisVariables& entry : allVariables_)
    for (const TVpVariable* variable : entry.variables)
      if (isNumeric(variable)) items << variable->getName() + " - " + variable->getLabel();
  return items;
}

QPair<QString, QString> ResultAnalysis::numericVariableAt(int index) const {
  // Only the first entity is indexed, and its list may be empty even when this one is not.
  if (numericVariables_.isEmpty()) return {};
  const AnalysisVariables& first = numericVariables_.front();
  if (index < 0 || index >= first.variables.size()) return {};
  return qMakePair(first.entity, first.variables[index]->getName());
}

// Returns two parallel lists, ordered by variable and then by row key. Matching ignores the entity
// part of the key, so a key can appear again when another entry has a numeric variable of the same
// name.
QPair<QStringList, QStringList> ResultAnalysis::resultNumericVariables() const {
  QStringList keys;
  QStringList labels;
  if (!result_) return {};
  const QStringList rowKeys = toStringList(result_->getRowKeys());
  for (const AnalysisVariables& entry : allVariables_) {
    for (const TVpVariable* variable : entry.variables) {
      if (!isNumeric(variable)) continue;
      for (const QString& key : rowKeys) {
        if (key.contains('.') && variablePart(key) == variable->getName()) {
          keys << key;
          labels << variable->getLabel();
        }
      }
    }
  }
  return qMakePair(keys, labels);
}

// Tries the text as a label first and then as a key. When several variables share a label, the
// first one's key is used.
QStringList ResultAnalysis::valueLabels(const QString& text) const {
  const auto [keys, labels] = resultNumericVariables();
  QString key;
  if (labels.contains(text))
    key = keys[labels.indexOf(text)];
  else if (keys.contains(text))
    key = text;
  else
    return {};
  QStringList result;
  if (!key.contains('.')) return result;
  // The key names one variable: the first of that name gives its categories, once, even when its
  // entity appears for several keys.
  const QString name = variablePart(key);
  for (const AnalysisVariables& entry : numericVariables_) {
    for (const TVpVariable* variable : entry.variables) {
      if (variable->getName() != name) continue;
      for (const ValueLabelElement* element : *variable->getValueLabelElementList()) result << element->getLabel();
      // Returns even if this variable has no labels, so a later namesake never fills in.
      return result;
    }
  }
  return result;
}
