/*
 * Supplies the row text and item flags of a list of expression variables; construction passes
 * straight to the list base.
 */
#include "builders/variable_expression_model.h"

VariableExpressionModel::VariableExpressionModel(QObject* parent, const QList<const ExpressionVariable*>& items,
                                                 eEntityShowMode mode)
    : ExpressionListModel(parent, items, mode) {}

Qt::ItemFlags VariableExpressionModel::flags(const QModelIndex& index) const {
  // Takes the flags from QAbstractItemModel itself, passing over the list base.
  return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
}

QVariant VariableExpressionModel::displayText(const ExpressionVariable& variable) const {
  return nameOrLabel(variable.name, variable.label);
}
