// Copies of an engine dictionary into the administration tree, and the area counts of the
// selection builder's quick view.
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "builders/area_counts.h"
#include "builders/selection_tree_unit.h"
#include "dictionary_util.h"
#include "model/tvp_entity.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The model keeps counts as int.
int recordCountOf(TVorEntity* entity) {
  const std::int64_t count = entity->recordCount(false);
  // Clamps before narrowing, since a plain cast would change a large count into an unrelated
  // number: 3000000000 becomes 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX));
}

// The entity's record file in the dictionary's folder. Stored names may come from Windows
// (backslashes) and often begin with "./".
QString entityPath(const QString& dictionaryPath, const std::string& fileName) {
  // Backslashes are turned first so that the "./" test also catches Windows names: ".\data\x"
  // becomes "./data/x" and then "data/x".
  QString file = text(fileName).replace('\\', '/');
  if (file.startsWith("./")) file.remove(0, 2);
  const QDir folder(QFileInfo(dictionaryPath).absolutePath());
  // filePath joins a relative name to the folder but returns an absolute one unchanged.
  return QDir::toNativeSeparators(folder.filePath(file));
}

QString typeText(eVarType type) {
  switch (type) {
    case VAR_TYPE_NONE:
      return QStringLiteral("NONE");
    case VAR_TYPE_INTEGER:
      return QStringLiteral("INTEGER");
    case VAR_TYPE_REAL:
      return QStringLiteral("REAL");
    case VAR_TYPE_STRING:
      return QStringLiteral("STRING");
    case VAR_TYPE_BOOLEAN:
      return QStringLiteral("BOOLEAN");
  }
  // Reached only for a value outside the listed types; copyVariable then leaves the new variable's
  // type as it was constructed.
  return QString();
}

TVpVariable* copyVariable(TVorVariable* source, const QString& entityName, int level) {
  auto* variable = new TVpVariable();
  variable->setAlias(text(source->alias()));
  variable->setName(text(source->name()));
  variable->setLabel(text(source->label()));
  variable->setGroup(text(source->group()));
  const QString type = typeText(source->type());
  if (!type.isEmpty()) variable->setVarType(type);
  variable->setTag(source->tag());
  variable->setDocumentation(text(source->documentation()));
  variable->setLevel(level);
  // The model holds plain numbers, so an absent code is stored as 0.0 and can no longer be told
  // from a code that is really 0.
  variable->setNotappl(source->notapp().value_or(0.0));
  variable->setMissing(source->missing().value_or(0.0));
  // Reads back the name set above, so setName has to come first. Entity "PERSON" and variable
  // "AGE" give "PERSON.AGE".
  variable->setFullName(entityName + "." + variable->getName());
  for (const TVorVariableValueLabelData* label : source->valueLabels()) {
    auto* element = new ValueLabelElement();
    element->setLabel(text(label->label));
    element->setValue(text(label->value));
    variable->addValueLabelElement(element);
  }
  variable->setSize(source->size());
  variable->setEntity(entityName);
  variable->setPath(text(source->fileName()));
  return variable;
}

}  // namespace

// Fills a target the caller created and returns the same pointer. The name is set before the
// variables are copied, because they take their entity name from the target. Starting at level 1,
// the root's variables get level 1 and its children level 2.
TVpEntity* DictionaryUtil::loadTreeViewNewStructure(TVorEntity* entity, TVpEntity* target,
                                                    const QString& dictionaryPath, int level) {
  target->setAlias(text(entity->alias()));
  target->setLabel(text(entity->label()));
  target->setLevel(level);
  target->setName(text(entity->name()));
  target->setSelectable(entity->selectable());
  target->setIsvirtual(entity->isVirtual());
  // The root has no parent, so the target's parent name is left untouched; the code, label and
  // weight references below are likewise set only when the engine entity has them.
  if (entity->parent() != nullptr) target->setParent(text(entity->parent()->name()));
  target->setPath(entityPath(dictionaryPath, entity->fileName()));
  target->setDocumentationEntity(text(entity->documentation()));
  if (entity->codeVar() != nullptr) target->setRefCode(text(entity->codeVar()->name()));
  if (entity->labelVar() != nullptr) target->setRefLabel(text(entity->labelVar()->name()));
  // The bare name: the dialogs and the JSON reader look the weight up inside the entity.
  if (entity->weightVar() != nullptr) target->setWeightVariable(text(entity->weightVar()->name()));
  target->setNrElements(recordCountOf(entity));
  for (TVorVariable* variable : entity->variables())
    target->getVariables()->append(copyVariable(variable, target->getName(), level));
  for (TVorEntity* child : entity->children()) {
    auto* copy = new TVpEntity();
    loadTreeViewNewStructure(child, copy, dictionaryPath, level + 1);
    target->getChildren()->append(copy);
  }
  return target;
}

QList<QPair<QString, int>> DictionaryUtil::getInfoTreeEntity(TVorEntity* entity, const QString& code) {
  QList<QPair<QString, int>> counts;
  for (const auto& [name, count] : entity->childRecordCounts(code.toStdString())) counts.append({text(name), count});
  return counts;
}

SelectionTreeUnit* DictionaryUtil::recorrido(TVorEntity* entity, SelectionTreeUnit* unit) {
  // A new list is made instead of clearing the old one, because copies of this object share the
  // old list and would lose their pairs.
  infoList_ = std::make_shared<QList<QPair<QString, int>>>();
  // At the root, the areas are fetched per child and the unit's fields are rewritten on each pass,
  // so afterwards they describe the last child. The pairs gather in one list across all passes.
  if (entity->parent() == nullptr) {
    for (TVorEntity* child : entity->children()) {
      const auto areas = entity->childRecords(std::string(), child->name());
      unit->setCode(QString());
      unit->setChild(entity);
      unit->setLevel(1);
      unit->setCodeEntity(text(child->name()));
      unit->setArea({std::string(), entity->name()});
      unit->setChildAreas(QList<Area>(areas.begin(), areas.end()));
      for (const Area& area : areas) areacounts::walkArea(child, area.first, QString(), *infoList_);
    }
  } else {
    // Below the root, the areas come from the unit itself, so its child areas and code must be set
    // before the call; without child areas nothing is counted.
    for (TVorEntity* child : entity->children())
      for (const Area& area : unit->getChildAreas())
        areacounts::walkArea(child, area.first, unit->getCode(), *infoList_);
  }
  // The same entity can be counted once per area, so the pairs are summed before they are stored.
  unit->setInfoProperties(getElementsList(infoList_.get()));
  return unit;
}

// For example (A, 2), (B, 1), (A, 3) becomes (A, 5), (B, 1).
QList<QPair<QString, int>> DictionaryUtil::getElementsList(QList<QPair<QString, int>>* pairs) {
  return areacounts::summedByName(*pairs);
}
