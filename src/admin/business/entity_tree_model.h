#pragma once

// The navigation shared by the models that show the entity tree as one column:
// one top-level row, the root, and below each entity its children in their
// order. Every index carries its entity. The tree belongs to the caller and
// must outlive the model; the model caches nothing.

#include <QAbstractItemModel>
#include <QList>

#include "business/business_export.h"

class TVpEntity;

class BUSINESS_VORADMIN_API EntityTreeModel : public QAbstractItemModel {
 public:
  EntityTreeModel(QObject* parent, TVpEntity* root);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // "Entity" for the display role, whatever the section and orientation.
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The index of target's parent, searched depth first from node (whose parent
  // is parentOfNode); invalid when the target is not below node.
  QModelIndex recorrerStructuraArbol(TVpEntity* target, TVpEntity* node, TVpEntity* parentOfNode) const;
  // The entity's name for column 0.
  QVariant getItemData(TVpEntity* entity, int column) const;

 protected:
  static TVpEntity* entityOf(const QModelIndex& index);
  TVpEntity* root() const { return root_; }

 private:
  QList<TVpEntity*> topLevel_;
  TVpEntity* root_;
};
