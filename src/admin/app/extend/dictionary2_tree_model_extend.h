#pragma once

// The secondary dictionary's tree in the extend wizard: the source of drags. Each model made
// becomes the second extend root's model in the application state.

#include <QPointer>

#include "extend_tree_model.h"

class Dictionary2TreeModelExtend : public ExtendTreeModel {
  Q_OBJECT

 public:
  Dictionary2TreeModelExtend(QObject* parent, TVpEntity* root);

  // The model made last, while it exists.
  static Dictionary2TreeModelExtend* newest();

  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // One string per valid index, in order: the indented JSON of the entity's "label", "level" and
  // "name".
  QMimeData* mimeData(const QModelIndexList& indexes) const override;

  // Takes the child at `row` out of `parent`'s children, telling the views.
  void removeChild(TVpEntity* parent, int row);

 private:
  static QPointer<Dictionary2TreeModelExtend>& latest();
};
