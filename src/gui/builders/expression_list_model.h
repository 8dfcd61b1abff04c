#pragma once

// The flat, one-column list behind each of the expression builder's three lists. Row i carries a
// pointer to the i-th item, which belongs to the builder's snapshot; removing rows never touches
// the items. The display mode picks the text of each row.

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>

// 0 shows names, 1 labels, 2 both; any other value shows nothing.
enum eEntityShowMode : int { eShowNames = 0, eShowLabels = 1, eShowBoth = 2 };

template <typename Item>
class ExpressionListModel : public QAbstractItemModel {
 public:
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override {
    if (parent.isValid() || row < 0 || row >= items_.size() || column != 0) return {};
    return createIndex(row, column, const_cast<Item*>(items_.at(row)));
  }
  QModelIndex parent(const QModelIndex&) const override { return {}; }
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
  }
  int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const Item* item = itemAt(index);
    if (role == Qt::DisplayRole && item != nullptr) return displayText(*item);
    if (role == Qt::DecorationRole && index.column() == 0)
      return QIcon(QStringLiteral(":/icons/res/icons/48px-Project-preferences.png"));
    return {};
  }

  // Stores nothing: the items are the snapshot's.
  bool setData(const QModelIndex& index, const QVariant&, int = Qt::EditRole) override {
    if (!index.isValid() || itemAt(index) == nullptr) return false;
    emit dataChanged(index, index);
    return true;
  }

  // Rows outside the list are refused unannounced, so views never hear of rows that do not exist.
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > items_.size()) return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    items_.erase(items_.begin() + row, items_.begin() + row + count);
    endRemoveRows();
    return true;
  }

  eEntityShowMode mode() const { return mode_; }
  // The item a row of this model carries; null for an invalid index.
  static const Item* itemAt(const QModelIndex& index) {
    return index.isValid() ? static_cast<const Item*>(index.internalPointer()) : nullptr;
  }

 protected:
  ExpressionListModel(QObject* parent, const QList<const Item*>& items, eEntityShowMode mode)
      : QAbstractItemModel(parent), items_(items), mode_(mode) {}

  virtual QVariant displayText(const Item& item) const = 0;

  // Names and labels of entities and variables: the name, the label, or both around " - ".
  QVariant nameOrLabel(const QString& name, const QString& label) const {
    switch (mode_) {
      case eShowNames:
        return name;
      case eShowLabels:
        return label;
      case eShowBoth:
        return name + QStringLiteral(" - ") + label;
    }
    return {};
  }

 private:
  QList<const Item*> items_;
  eEntityShowMode mode_;
};
