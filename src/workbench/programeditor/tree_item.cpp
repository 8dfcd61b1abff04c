/*
 * Links rows by plain pointers: down through an owned list, up through the parent given at
 * construction.
 */
#include "tree_item.h"

TreeItem::TreeItem(const QVector<QVariant>& data, TreeItem* parent) : itemData(data), parent(parent) {}

TreeItem::~TreeItem() { qDeleteAll(childItems); }

// Takes ownership but does not set the child's parent, so the child must have been built with this
// item as its parent.
void TreeItem::appendChild(TreeItem* child) { childItems.append(child); }

TreeItem* TreeItem::child(int row) const {
  return row >= 0 && row < childItems.size() ? childItems.at(row) : nullptr;
}

int TreeItem::childCount() const { return childItems.size(); }

int TreeItem::columnCount() const { return itemData.size(); }

QVariant TreeItem::data(int column) const {
  return column >= 0 && column < itemData.size() ? itemData.at(column) : QVariant();
}

int TreeItem::row() const {
  if (parent == nullptr) return 0;
  return parent->childItems.indexOf(const_cast<TreeItem*>(this));
}

TreeItem* TreeItem::parentItem() const { return parent; }
