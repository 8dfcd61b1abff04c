#pragma once

// The primary dictionary's tree in the extend wizard: it takes the entities dropped from the
// secondary tree. Each model made becomes the first extend root's model in the application state.

#include "extend_tree_model.h"

class Dictionary1TreeModelExtend : public ExtendTreeModel {
  Q_OBJECT

 public:
  Dictionary1TreeModelExtend(QObject* parent, TVpEntity* root);

  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Moves each dragged entity, with its subtree, from the second extend root's tree to the end of
  // the target's children, unless the first extend root's tree already has an entity of that name;
  // then tells the wizard's pages to show both trees again. A drop on the empty area takes nothing.
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

 private:
  // Parses one payload string into an entity that only carries the name, level and label.
  static void readPayload(const QString& text, TVpEntity& entity);
  void moveEntity(const QModelIndex& target, const QString& name);
};
