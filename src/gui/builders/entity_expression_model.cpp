/*
 * Lists entities with a text made from name and label; valid items keep Qt's default flags, so
 * they can be selected but not dragged, and the root has none.
 */
#include "builders/entity_expression_model.h"

EntityExpressionModel::EntityExpressionModel(QObject* parent, const QList<const ExpressionEntity*>& items,
                                             eEntityShowMode mode)
    : ExpressionListModel(parent, items, mode) {}

Qt::ItemFlags EntityExpressionModel::flags(const QModelIndex& index) const {
  return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
}

QVariant EntityExpressionModel::displayText(const ExpressionEntity& entity) const {
  return nameOrLabel(entity.name, entity.label);
}
