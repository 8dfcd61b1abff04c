#pragma once

#include "builders/expression_list_model.h"
#include "builders/expression_snapshot.h"

// Every display mode shows a category as its value, "-" and its label.
class CategoryExpressionModel : public ExpressionListModel<ExpressionCategory> {
  Q_OBJECT

 public:
  CategoryExpressionModel(QObject* parent, const QList<const ExpressionCategory*>& items, eEntityShowMode mode);

  // Items may be dragged and dropped on; the root takes drops, which add nothing.
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 protected:
  QVariant displayText(const ExpressionCategory& category) const override;
};
