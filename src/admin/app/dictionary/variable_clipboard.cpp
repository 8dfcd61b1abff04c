#include "variable_clipboard.h"

#include "model/tvp_entity.h"
#include "project_objects.h"

namespace {

void freeVariables(const QList<TVpVariable*>& variables) {
  for (TVpVariable* variable : variables) ProjectObjects::freeVariable(variable);
}

QList<TVpVariable*> orCurrent(const QList<TVpVariable*>& selected, TVpVariable* current) {
  if (!selected.isEmpty()) return selected;
  if (current != nullptr) return {current};
  return {};
}

}  // namespace

VariableClipboard::~VariableClipboard() {
  freeVariables(held_);
  freeVariables(dropped_);
}

TVpVariable* VariableClipboard::copyOf(const TVpVariable* source) {
  auto* copy = new TVpVariable();
  copy->setName(source->getName());
  copy->setLabel(source->getLabel());
  copy->setMissing(source->getMissing());
  copy->setNotappl(source->getNotappl());
  copy->setDecimals(source->getDecimals());
  copy->setVarType(source->getVarType());
  copy->setSize(source->getSize());
  copy->setFieldSize(source->getFieldSize());
  copy->setFieldRelativePosition(source->getFieldRelativePosition());
  copy->setAlias(source->getAlias());
  copy->setGroup(source->getGroup());
  copy->setTag(source->getTag());
  copy->setDocumentation(source->getDocumentation());
  for (const ValueLabelElement* element : *source->getValueLabelElementList()) {
    auto* label = new ValueLabelElement();
    label->setValue(element->getValue());
    label->setLabel(element->getLabel());
    copy->addValueLabelElement(label);
  }
  if (const MetadataVariables* metadata = source->getMetadataVariables()) {
    for (const Range* range : *metadata->getRange()) {
      auto* kept = new Range();
      kept->setRangeMin(range->getRangeMin());
      kept->setRangeMax(range->getRangeMax());
      copy->getMetadataVariables()->getRange()->append(kept);
    }
  }
  return copy;
}

void VariableClipboard::clearReferences(TVpEntity* entity, const TVpVariable* variable) {
  if (entity == nullptr || variable == nullptr) return;
  const QString name = variable->getName();
  auto names = [&](const QString& reference) {
    return !reference.isEmpty() && (reference == name || reference == entity->getName() + "." + name);
  };
  if (names(entity->getRefCode())) entity->setRefCode(QString());
  if (names(entity->getRefLabel())) entity->setRefLabel(QString());
  if (names(entity->getWeightVariable())) entity->setWeightVariable(QString());
}

void VariableClipboard::copy(const QList<TVpVariable*>& selected, TVpVariable* current) {
  for (const TVpVariable* variable : orCurrent(selected, current)) held_.append(copyOf(variable));
}

bool VariableClipboard::cut(TVpEntity* entity, const QList<TVpVariable*>& selected, TVpVariable* current) {
  if (entity == nullptr) return false;
  bool changed = false;
  for (TVpVariable* variable : orCurrent(selected, current))
    if (entity->getVariables()->removeOne(variable)) {
      held_.append(variable);
      changed = true;
    }
  return changed;
}

bool VariableClipboard::paste(TVpEntity* entity) {
  if (entity == nullptr || held_.isEmpty()) return false;
  for (TVpVariable* variable : held_) entity->addVariables(variable);
  held_.clear();
  return true;
}

bool VariableClipboard::remove(TVpEntity* entity, const QList<TVpVariable*>& selected, TVpVariable* current) {
  if (entity == nullptr) return false;
  bool changed = false;
  for (TVpVariable* variable : orCurrent(selected, current)) {
    clearReferences(entity, variable);
    if (entity->getVariables()->removeOne(variable)) {
      dropped_.append(variable);
      changed = true;
    }
  }
  return changed;
}

bool VariableClipboard::setGroup(const QList<TVpVariable*>& selected, const QStringList& groups, int index,
                                 const QString& blank) {
  if (index < 0 || index >= groups.size() || selected.isEmpty()) return false;
  const QString group = groups.at(index) == blank ? QString() : groups.at(index);
  for (TVpVariable* variable : selected) variable->setGroup(group);
  return true;
}
