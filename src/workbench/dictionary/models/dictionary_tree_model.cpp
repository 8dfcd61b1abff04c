/*
 * Exposes a tree of entity records to Qt's views as a read-only, draggable, single-column
 * hierarchy. Each index carries a pointer to its record, which recordOf reads back, so the records
 * must outlive the indexes. Children come straight from the record, whereas a parent is found by
 * searching down from the root.
 */
#include "dictionary_tree_model.h"

#include "drag_payload.h"
#include "tvp_entity.h"

// A null root leaves the top level empty, so the model has no rows; otherwise the root is the
// single top row.
DictionaryTreeModel::DictionaryTreeModel(QObject* parent, TVpEntity* root) : QAbstractItemModel(parent), root_(root) {
  if (root_) topLevel_ << root_;
}

TVpEntity* DictionaryTreeModel::recordOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<TVpEntity*>(index.internalPointer()) : nullptr;
}

int DictionaryTreeModel::columnCount(const QModelIndex&) const { return 1; }

int DictionaryTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return topLevel_.size();
  // Only the first column has children.
  if (parent.column() != 0) return 0;
  const TVpEntity* record = recordOf(parent);
  return record ? record->getChildren()->size() : 0;
}

QModelIndex DictionaryTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column != 0) return {};
  if (!parent.isValid()) return row < topLevel_.size() ? createIndex(row, column, topLevel_.at(row)) : QModelIndex();
  const TVpEntity* record = recordOf(parent);
  if (!record || parent.column() != 0 || row >= record->getChildren()->size()) return {};
  return createIndex(row, column, record->getChildren()->at(row));
}

QModelIndex DictionaryTreeModel::parent(const QModelIndex& index) const {
  const TVpEntity* record = recordOf(index);
  // A level 1 record is a top row without a parent, so no search is made for it.
  if (!record || record->getLevel() == 1 || !root_) return {};
  return parentIndex(record, root_, 0);
}

// Searches depth first, comparing pointers, so equal names do not confuse it. currentRow is the
// row of current among its siblings, needed to build the same index that index() gives. If the
// root has children A and B, and B holds C, the search for C finds nothing under A, enters B with
// row 1 and returns B's index at row 1.
QModelIndex DictionaryTreeModel::parentIndex(const TVpEntity* wanted, TVpEntity* current, int currentRow) const {
  const QList<TVpEntity*>& children = *current->getChildren();
  for (int row = 0; row < children.size(); ++row) {
    if (children.at(row) == wanted) return createIndex(currentRow, 0, current);
    const QModelIndex found = parentIndex(wanted, children.at(row), row);
    if (found.isValid()) return found;
  }
  return {};
}

QVariant DictionaryTreeModel::data(const QModelIndex& index, int role) const {
  const TVpEntity* record = recordOf(index);
  if (!record || index.column() != 0 || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return record->getName();
}

QVariant DictionaryTreeModel::headerData(int, Qt::Orientation, int role) const {
  return role == Qt::DisplayRole ? QVariant(tr("Entity")) : QVariant();
}

Qt::ItemFlags DictionaryTreeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Rows can be selected and dragged, but no drop flag is added here.
  return QAbstractItemModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

QStringList DictionaryTreeModel::mimeTypes() const { return {DragPayload::mimeType()}; }

QMimeData* DictionaryTreeModel::mimeData(const QModelIndexList& indexes) const {
  QList<QJsonObject> items;
  // An invalid index has no record and is skipped, while the others still go into the payload.
  for (const QModelIndex& index : indexes)
    if (const TVpEntity* record = recordOf(index)) items << DragPayloadWriter::entityItem(*record);
  return DragPayloadWriter::mimeData(items);
}
