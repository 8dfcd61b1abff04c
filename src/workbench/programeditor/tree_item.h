#pragma once

#include <QVariant>
#include <QVector>

// One row of the indented-text tree: its column values and its children, which it owns.
class TreeItem {
 public:
  TreeItem(const QVector<QVariant>& data, TreeItem* parent = nullptr);
  TreeItem(const TreeItem&) = delete;
  TreeItem& operator=(const TreeItem&) = delete;
  ~TreeItem();

  void appendChild(TreeItem* child);
  // Null outside 0 .. childCount() - 1.
  TreeItem* child(int row) const;
  int childCount() const;
  int columnCount() const;
  // Invalid outside the columns.
  QVariant data(int column) const;
  // The index among the parent's children: 0 for the root, -1 when not found.
  int row() const;
  TreeItem* parentItem() const;

 private:
  QVector<TreeItem*> childItems;
  QVector<QVariant> itemData;
  TreeItem* parent;
};
