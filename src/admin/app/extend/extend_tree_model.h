#pragma once

// What the two entity trees of the extend wizard share: the navigation, the entity's name as the
// one column, renaming through an edit, and the drag format between them. The tree belongs to the
// caller.

#include <QString>
#include <QStringList>

#include "business/entity_tree_model.h"

class ExtendTreeModel : public EntityTreeModel {
  Q_OBJECT

 public:
  // The format of the drag from the second tree to the first.
  static const QString kMimeType;

  // The root is known by identity: an entity grafted from the other tree keeps its own level, so
  // a level 1 below the root is no sign of a top-level row.
  QModelIndex parent(const QModelIndex& child) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // An edit of column 0 renames the entity (trimmed); any role reports the index as changed.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QStringList mimeTypes() const override;

  using EntityTreeModel::root;

 protected:
  ExtendTreeModel(QObject* parent, TVpEntity* root);
  // The index of `entity` (invalid for an entity this tree does not hold).
  QModelIndex indexOf(TVpEntity* entity) const;
};
