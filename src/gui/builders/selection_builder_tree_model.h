#pragma once

// The area tree of the selection builder as a one-column Qt model with a check box per area. It
// only reads the units, which the builder owns and changes; the builder makes a new model after
// every change of the tree's shape or of the two display options.

#include <QAbstractItemModel>
#include <QList>

class SelectionTreeUnit;

class SelectionBuilderTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  // `showCompleteCode`: rows show complete codes rather than own codes; `showEntityName`: rows
  // below the top start with their entity's name.
  SelectionBuilderTreeModel(QObject* parent, SelectionTreeUnit* root, bool showCompleteCode = true,
                            bool showEntityName = false);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The row text: [entity name " | "] code " " label.
  QVariant getItemData(SelectionTreeUnit* unit, int column) const;
  // The index of `target`'s parent, searched depth first from `current`, whose parent is
  // `currentParent` at row `currentRow` among its siblings; invalid when `target` is not below.
  QModelIndex recorrerStructuraArbol(SelectionTreeUnit* target, SelectionTreeUnit* current,
                                     SelectionTreeUnit* currentParent, int currentParentRow) const;

  QList<SelectionTreeUnit*> getData() const { return rootItems_; }

 private:
  static SelectionTreeUnit* unitOf(const QModelIndex& index);

  QList<SelectionTreeUnit*> rootItems_;
  bool showCompleteCode_;
  bool showEntityName_;
};
