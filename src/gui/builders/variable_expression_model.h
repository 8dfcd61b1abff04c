/*
 * Adapts the generic expression list model to variables: the base takes the items and the show
 * mode, this class the row text and flags.
 */
#pragma once

#include "builders/expression_list_model.h"
#include "builders/expression_snapshot.h"

class VariableExpressionModel : public ExpressionListModel<ExpressionVariable> {
  Q_OBJECT

 public:
  VariableExpressionModel(QObject* parent, const QList<const ExpressionVariable*>& items, eEntityShowMode mode);

  Qt::ItemFlags flags(const QModelIndex& index) const override;

 protected:
  QVariant displayText(const ExpressionVariable& variable) const override;
};
