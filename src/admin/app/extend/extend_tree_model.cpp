/*
 * Maps between entities and model indexes by searching the tree from its root, as an entity's
 * place is looked up anew on each call. parent and indexOf both use recorrerStructuraArbol, which
 * gives the index of the entity above. The root itself is a visible row, at row 0 with no parent.
 */
#include "extend_tree_model.h"

#include "model/tvp_entity.h"

const QString ExtendTreeModel::kMimeType = QStringLiteral("application/vnd.text.list");

ExtendTreeModel::ExtendTreeModel(QObject* parent, TVpEntity* root) : EntityTreeModel(parent, root) {}

QModelIndex ExtendTreeModel::parent(const QModelIndex& child) const {
  TVpEntity* entity = entityOf(child);
  if (entity == nullptr || entity == root()) return {};
  return recorrerStructuraArbol(entity, root(), root());
}

QVariant ExtendTreeModel::data(const QModelIndex& index, int role) const {
  // Display and edit give the same text, so an editor opens with the current name.
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return getItemData(entityOf(index), index.column());
}

bool ExtendTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TVpEntity* entity = entityOf(index);
  if (entity == nullptr) return false;
  if (role == Qt::EditRole && index.column() == 0) entity->setName(value.toString().trimmed());
  emit dataChanged(index, index);
  return true;
}

QStringList ExtendTreeModel::mimeTypes() const { return {kMimeType}; }

QModelIndex ExtendTreeModel::indexOf(TVpEntity* entity) const {
  if (entity == nullptr) return {};
  if (entity == root()) return index(0, 0);
  const QModelIndex above = recorrerStructuraArbol(entity, root(), root());
  TVpEntity* parentEntity = entityOf(above);
  if (parentEntity == nullptr) return {};
  // A second child gets row 1 under its parent's index.
  return index(static_cast<int>(parentEntity->getChildren()->indexOf(entity)), 0, above);
}
