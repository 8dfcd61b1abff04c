#pragma once

// A read-only, draggable tree built from text lines indented with spaces; tab-separated parts of
// a line are its columns. The header row is one column holding the header text.

#include <QAbstractItemModel>
#include <QHash>
#include <QStringList>

#include <memory>

class TreeItem;

class TreeModel : public QAbstractItemModel {
 public:
  TreeModel(const QStringList& lines, const QString& header, QObject* parent = nullptr);
  ~TreeModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // A new text for a column's header (a language change); the tree stays.
  bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
  QStringList mimeTypes() const override;
  // One string per valid index, in list order: the indented JSON text of {"entity": "*Tree*",
  // "fullName": the row's first column}, the payload every drop target of item views reads.
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  void setupModelData(const QStringList& lines, TreeItem* parent);
  TreeItem* itemFor(const QModelIndex& index) const;

  std::unique_ptr<TreeItem> rootItem;
  QHash<int, QVariant> headers_;
};
