/*
 * Lists categories with value, dash and label as their text, such as "1-Male", and adds drag and
 * drop to the item flags.
 */
#include "builders/category_expression_model.h"

CategoryExpressionModel::CategoryExpressionModel(QObject* parent, const QList<const ExpressionCategory*>& items,
                                                 eEntityShowMode mode)
    : ExpressionListModel(parent, items, mode) {}

Qt::ItemFlags CategoryExpressionModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return QAbstractItemModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QVariant CategoryExpressionModel::displayText(const ExpressionCategory& category) const {
  switch (mode()) {
    case eShowNames:
    case eShowLabels:
    case eShowBoth:
      return category.value + QStringLiteral("-") + category.label;
  }
  // Reached only if mode() holds none of the listed values; the text is then an invalid QVariant.
  return {};
}
