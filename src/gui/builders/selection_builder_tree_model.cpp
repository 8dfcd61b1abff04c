/*
 * Presents the area units to Qt views as a one-column tree with at most one top row. index()
 * stores the unit's pointer in each index it creates, and the other methods read the unit back
 * from there, so the units must outlive the indexes. A unit does not know its parent unit, so
 * parent() searches for it from the root downwards.
 */
#include "builders/selection_builder_tree_model.h"

#include "builders/selection_tree_unit.h"

SelectionBuilderTreeModel::SelectionBuilderTreeModel(QObject* parent, SelectionTreeUnit* root, bool showCompleteCode,
                                                     bool showEntityName)
    : QAbstractItemModel(parent), showCompleteCode_(showCompleteCode), showEntityName_(showEntityName) {
  // A null root leaves the list empty, so rowCount() gives 0 and index() refuses every row.
  if (root != nullptr) rootItems_.append(root);
}

SelectionTreeUnit* SelectionBuilderTreeModel::unitOf(const QModelIndex& index) {
  return static_cast<SelectionTreeUnit*>(index.internalPointer());
}

QModelIndex SelectionBuilderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  // hasIndex() checks row and column against rowCount() and columnCount(), which keeps both at()
  // calls below within their lists.
  if (!hasIndex(row, column, parent)) return QModelIndex();
  if (!parent.isValid()) return createIndex(row, column, rootItems_.at(row));
  SelectionTreeUnit* unit = unitOf(parent);
  return unit != nullptr ? createIndex(row, column, unit->getChildren()->at(row)) : QModelIndex();
}

QModelIndex SelectionBuilderTreeModel::parent(const QModelIndex& index) const {
  SelectionTreeUnit* unit = index.isValid() ? unitOf(index) : nullptr;
  // The empty test has to come before first(), which needs a filled list. The root is a top row,
  // so its parent is the invalid index.
  if (unit == nullptr || rootItems_.isEmpty() || unit == rootItems_.first()) return QModelIndex();
  SelectionTreeUnit* root = rootItems_.first();
  QModelIndex found;
  const QList<SelectionTreeUnit*>& children = *root->getChildren();
  // The root's children are searched with parent row 0, the root's own row at the top level.
  for (int row = 0; row < children.size() && !found.isValid(); ++row)
    found = recorrerStructuraArbol(unit, children.at(row), root, 0);
  // The index kept on the unit is its parent's, not its own.
  unit->setIndex(found);
  return unit->getIndex();
}

QModelIndex SelectionBuilderTreeModel::recorrerStructuraArbol(SelectionTreeUnit* target, SelectionTreeUnit* current,
                                                              SelectionTreeUnit* currentParent,
                                                              int currentParentRow) const {
  // For a target below the root's third child, the call for that child computes currentRow 2 and
  // hands it down; the match then returns row 2 with the third child as its pointer.
  if (current == target) return createIndex(currentParentRow, 0, currentParent);
  const QList<SelectionTreeUnit*>& children = *current->getChildren();
  // The row of `current` among its siblings, for the index of its children's parent.
  const int currentRow = static_cast<int>(currentParent->getChildren()->indexOf(current));
  for (SelectionTreeUnit* child : children) {
    const QModelIndex found = recorrerStructuraArbol(target, child, current, currentRow);
    if (found.isValid()) return found;
  }
  return QModelIndex();
}

int SelectionBuilderTreeModel::rowCount(const QModelIndex& parent) const {
  // Only column 0 has children; the invalid top parent has column -1 and passes this test.
  if (parent.column() > 0) return 0;
  if (!parent.isValid()) return static_cast<int>(rootItems_.size());
  SelectionTreeUnit* unit = unitOf(parent);
  return unit != nullptr ? static_cast<int>(unit->getChildren()->size()) : 0;
}

int SelectionBuilderTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant SelectionBuilderTreeModel::data(const QModelIndex& index, int role) const {
  SelectionTreeUnit* unit = index.isValid() ? unitOf(index) : nullptr;
  if (unit == nullptr) return QVariant();
  if (role == Qt::DisplayRole || role == Qt::EditRole) return getItemData(unit, index.column());
  if (role == Qt::CheckStateRole && index.column() == 0) {
    // The units' numbers mean 1 marked and 2 partly marked, the reverse of Qt's.
    switch (unit->getUnitState()) {
      case 1:
        return int(Qt::Checked);
      case 2:
        return int(Qt::PartiallyChecked);
      default:
        return int(Qt::Unchecked);
    }
  }
  return QVariant();
}

QVariant SelectionBuilderTreeModel::getItemData(SelectionTreeUnit* unit, int column) const {
  if (column != 0) return QVariant();
  QString text;
  // With both options on, a level 2 unit reads for example "Region | 0102 North".
  if (showEntityName_ && unit->getLevel() != 1) text += unit->getName() + " | ";
  text += showCompleteCode_ ? unit->getCode() : QString::fromStdString(unit->getArea().first);
  text += ' ';
  text += QString::fromStdString(unit->getArea().second);
  return text;
}

Qt::ItemFlags SelectionBuilderTreeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags result = QAbstractItemModel::flags(index);
  if (index.column() == 0) result |= Qt::ItemIsUserCheckable;
  return result;
}
