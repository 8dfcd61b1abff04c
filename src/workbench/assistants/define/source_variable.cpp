/*
 * Resolves a dotted name in two steps, entity first and then variable, and gives null at the first
 * step that fails, so a caller can pass raw field text and test one result.
 */
#include "source_variable.h"

#include <QStringList>

#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace sourcevariable {

TVorVariable* find(TVorEntity* root, const QString& text) {
  // Empty parts are kept so that "A..B" makes three parts and is refused; skipping them would let
  // it pass as "A.B".
  const QStringList parts = text.trimmed().split('.', Qt::KeepEmptyParts);
  if (root == nullptr || parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty()) return nullptr;
  const QString entityName = parts.at(0).trimmed();
  TVorEntity* entity = QString::fromStdString(root->name()).compare(entityName, Qt::CaseInsensitive) == 0
                           ? root
                           : root->findEntity(entityName.toStdString(), true);
  if (entity == nullptr) return nullptr;
  return entity->findVariable(parts.at(1).trimmed().toStdString(), false);
}

bool isNumeric(const TVorVariable* variable) {
  return variable != nullptr && variable->type() != VAR_TYPE_NONE && variable->type() != VAR_TYPE_STRING;
}

}  // namespace sourcevariable
