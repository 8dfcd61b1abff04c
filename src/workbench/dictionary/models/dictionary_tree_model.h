#pragma once

// The tree of entity records shown by the dictionary's entity view: one read-only column of names,
// each item draggable as an entity item. The records belong to the dictionary document.

#include <QAbstractItemModel>
#include <QList>

class TVpEntity;

class DictionaryTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  DictionaryTreeModel(QObject* parent, TVpEntity* root);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;

 private:
  // The index of the parent of `wanted`, searched depth-first from `current`, which sits at
  // `currentRow` among its siblings. The row given is the parent's own position, as index()
  // numbers it, so that views can compare the two.
  QModelIndex parentIndex(const TVpEntity* wanted, TVpEntity* current, int currentRow) const;
  static TVpEntity* recordOf(const QModelIndex& index);

  TVpEntity* root_;
  QList<TVpEntity*> topLevel_;
};
