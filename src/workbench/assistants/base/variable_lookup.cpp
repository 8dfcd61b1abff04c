#include "variable_lookup.h"

#include <QStringList>

#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace variablelookup {

namespace {

QStringList parts(const QString& text) { return text.split('.', Qt::KeepEmptyParts); }

}  // namespace

TVorEntity* entityOf(TVorEntity* root, const QString& text) {
  const QStringList split = parts(text);
  if (root == nullptr || split.size() != 2) return nullptr;
  return root->findEntity(split.at(0).trimmed().toStdString(), true);
}

TVorVariable* variableOf(TVorEntity* root, const QString& text) {
  TVorEntity* entity = entityOf(root, text);
  if (entity == nullptr) return nullptr;
  return entity->findVariable(parts(text).at(1).toStdString(), false);
}

bool variableExists(TVorEntity* root, const QString& text) { return variableOf(root, text) != nullptr; }

bool variableInDictionary(TVorEntity* root, const QString& text) {
  if (entityOf(root, text) == nullptr) return false;
  return root->findVariable(parts(text).at(1).toStdString(), true) != nullptr;
}

// The named entity's own variable decides, not the first of that name elsewhere in the tree: two
// entities may hold variables of one name and different types.
bool isNumericVariable(TVorEntity* root, const QString& text) {
  const TVorVariable* variable = variableOf(root, text);
  if (variable == nullptr) return false;
  return variable->type() != VAR_TYPE_NONE && variable->type() != VAR_TYPE_STRING;
}

}  // namespace variablelookup
