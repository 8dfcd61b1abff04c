/*
 * Maps a tree of entities to Qt model indexes and back. Going down is direct, since each index
 * holds its entity's pointer and the children lie in a list. Going up searches from the root,
 * because the model does not rely on an entity knowing its parent, so parent costs far more than
 * index on a large tree.
 */
#include "business/entity_tree_model.h"

#include <QCoreApplication>

#include "model/tvp_entity.h"

EntityTreeModel::EntityTreeModel(QObject* parent, TVpEntity* root) : QAbstractItemModel(parent), root_(root) {
  // The root is appended even when null; the model then has one row whose index carries no entity,
  // which the methods here check for.
  topLevel_.append(root);
}

TVpEntity* EntityTreeModel::entityOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<TVpEntity*>(index.internalPointer()) : nullptr;
}

QModelIndex EntityTreeModel::index(int row, int column, const QModelIndex& parent) const {
  // Columns outside the one column are refused, so that views and checkers see
  // a consistent model.
  if (row < 0 || column < 0 || column >= columnCount(parent)) return {};
  if (!parent.isValid()) {
    if (row >= topLevel_.size()) return {};
    return createIndex(row, column, topLevel_.at(row));
  }
  TVpEntity* entity = entityOf(parent);
  if (entity == nullptr || entity->getChildren() == nullptr || row >= entity->getChildren()->size()) return {};
  return createIndex(row, column, entity->getChildren()->at(row));
}

QModelIndex EntityTreeModel::parent(const QModelIndex& child) const {
  TVpEntity* entity = entityOf(child);
  // Level 1 stands for the top row and skips the search, so levels must be set correctly: a deeper
  // entity with level 1 would appear to have no parent.
  if (entity == nullptr || entity->getLevel() == 1) return {};
  return recorrerStructuraArbol(entity, root_, root_);
}

QModelIndex EntityTreeModel::recorrerStructuraArbol(TVpEntity* target, TVpEntity* node, TVpEntity* parentOfNode) const {
  if (node == nullptr) return {};
  if (node == target) {
    if (node == root_) return {};
    // The row of the parent among its own siblings; the root is row 0.
    int row = 0;
    if (parentOfNode != root_) {
      // A second search finds the grandparent, whose child list gives the row. For root R, A below
      // it, B below A and C below B, the parent of C is B, and its row is B's position among A's
      // children.
      const QModelIndex grand = recorrerStructuraArbol(parentOfNode, root_, root_);
      TVpEntity* grandEntity = entityOf(grand);
      if (grandEntity != nullptr && grandEntity->getChildren() != nullptr)
        row = static_cast<int>(grandEntity->getChildren()->indexOf(parentOfNode));
    }
    return createIndex(row, 0, parentOfNode);
  }
  if (node->getChildren() == nullptr) return {};
  for (TVpEntity* child : *node->getChildren()) {
    const QModelIndex found = recorrerStructuraArbol(target, child, node);
    if (found.isValid()) return found;
  }
  return {};
}

int EntityTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(topLevel_.size());
  // By Qt's convention only column 0 has children.
  if (parent.column() > 0) return 0;
  TVpEntity* entity = entityOf(parent);
  if (entity == nullptr || entity->getChildren() == nullptr) return 0;
  return static_cast<int>(entity->getChildren()->size());
}

int EntityTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant EntityTreeModel::headerData(int, Qt::Orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  return QCoreApplication::translate("QAbstractItemModel", "Entity");
}

QVariant EntityTreeModel::getItemData(TVpEntity* entity, int column) const {
  if (entity == nullptr || column != 0) return {};
  return entity->getName();
}
