#pragma once

// The navigation shared by the flat tables of the administration tool: one row
// per item of the model's own list, each index carrying its item. Items have no
// children.

#include <QAbstractItemModel>
#include <QList>

template <class Item>
class FlatListModel : public QAbstractItemModel {
 public:
  explicit FlatListModel(QObject* parent) : QAbstractItemModel(parent) {}

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override {
    if (parent.isValid() || row < 0 || row >= rows_.size() || column < 0 || column >= columnCount(parent)) return {};
    return createIndex(row, column, rows_.at(row));
  }
  QModelIndex parent(const QModelIndex&) const override { return {}; }
  // Items have no children, so a valid parent has no rows.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

 protected:
  static Item* itemOf(const QModelIndex& index) {
    return index.isValid() ? static_cast<Item*>(index.internalPointer()) : nullptr;
  }
  // Fills the rows inside one announced insertion.
  void fill(const QList<Item*>& items) {
    if (items.isEmpty()) return;
    beginInsertRows(QModelIndex(), static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + items.size() - 1));
    rows_.append(items);
    endInsertRows();
  }

  QList<Item*> rows_;
};
