/*
 * Declares a list model for entities that supplies each one's display text and item flags, leaving
 * the rest to the shared template base.
 */
#pragma once

#include "builders/expression_list_model.h"
#include "builders/expression_snapshot.h"

class EntityExpressionModel : public ExpressionListModel<ExpressionEntity> {
  Q_OBJECT

 public:
  EntityExpressionModel(QObject* parent, const QList<const ExpressionEntity*>& items, eEntityShowMode mode);

  Qt::ItemFlags flags(const QModelIndex& index) const override;

 protected:
  QVariant displayText(const ExpressionEntity& entity) const override;
};
