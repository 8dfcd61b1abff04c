/*
 * Parses the lines once, at construction, into a tree of items under a hidden root that holds the
 * header text. Each model index carries a pointer to its item, and itemFor turns an index back
 * into that item, with the invalid index meaning the root. The pointers stay good because the tree
 * is not changed after construction.
 */
#include "tree_model.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include "tree_item.h"

namespace {
const QString kPayloadType = QStringLiteral("application/vnd.text.list");
}

TreeModel::TreeModel(const QStringList& lines, const QString& header, QObject* parent)
    : QAbstractItemModel(parent), rootItem(std::make_unique<TreeItem>(QVector<QVariant>{header})) {
  setupModelData(lines, rootItem.get());
}

TreeModel::~TreeModel() = default;

TreeItem* TreeModel::itemFor(const QModelIndex& index) const {
  return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : rootItem.get();
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (!hasIndex(row, column, parent)) return {};
  TreeItem* child = itemFor(parent)->child(row);
  // The item pointer stored here is what itemFor later reads back.
  return child != nullptr ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  TreeItem* parentItem = itemFor(index)->parentItem();
  // Top-level rows report no parent, since the root has no index of its own.
  if (parentItem == rootItem.get()) return {};
  return createIndex(parentItem->row(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex& parent) const {
  // Only column 0 has children, the usual convention for Qt tree models.
  if (parent.column() > 0) return 0;
  return itemFor(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex& parent) const { return itemFor(parent)->columnCount(); }

QVariant TreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return itemFor(index)->data(index.column());
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return headers_.contains(section) ? headers_.value(section) : rootItem->data(section);
  return {};
}

bool TreeModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
  if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole)) return false;
  headers_.insert(section, value);
  emit headerDataChanged(orientation, section, section);
  return true;
}

QStringList TreeModel::mimeTypes() const { return {kPayloadType}; }

QMimeData* TreeModel::mimeData(const QModelIndexList& indexes) const {
  auto* mime = new QMimeData;
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  // The readers decode with this version; a later default must not change the bytes.
  stream.setVersion(QDataStream::Qt_5_15);
  for (const QModelIndex& index : indexes) {
    if (!index.isValid()) continue;
    QJsonObject row;
    row.insert(QStringLiteral("fullName"), itemFor(index)->data(0).toString());
    row.insert(QStringLiteral("entity"), QStringLiteral("*Tree*"));
    stream << QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Indented));
  }
  mime->setData(kPayloadType, bytes);
  return mime;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the space outside the rows, which has nothing to drag.
  if (!index.isValid()) return QAbstractItemModel::flags(index);
  return QAbstractItemModel::flags(index) | Qt::ItemIsDragEnabled;
}

// Two parallel stacks hold the open parents and their indentations. For "A", "  B", "  C", "D", A
// goes under the root; B at 2 > 0 pushes A and lands under it; C at 2 keeps that parent; D at 0
// pops A and returns to the root.
void TreeModel::setupModelData(const QStringList& lines, TreeItem* parent) {
  QVector<TreeItem*> parents{parent};
  QVector<int> indentations{0};
  for (const QString& line : lines) {
    int position = 0;
    while (position < line.size() && line.at(position) == QLatin1Char(' ')) ++position;
    const QString text = line.mid(position).trimmed();
    // Blank lines add no row and leave the current level as it is.
    if (text.isEmpty()) continue;
    QVector<QVariant> columns;
    for (const QString& part : text.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) columns << part;

    if (position > indentations.last()) {
      // A line indented under a parent without children stays at the parent's level.
      TreeItem* last = parents.last();
      if (last->childCount() > 0) {
        parents << last->child(last->childCount() - 1);
        indentations << position;
      }
    } else {
      // The bottom indentation is 0 and position is never negative, so the root is not popped.
      while (position < indentations.last() && !parents.isEmpty()) {
        parents.pop_back();
        indentations.pop_back();
      }
    }
    parents.last()->appendChild(new TreeItem(columns, parents.last()));
  }
}
