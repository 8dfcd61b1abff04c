/*
 * Filters and sorts the categories table shown through the proxy. A row passes when the displayed
 * text of either of its first two columns matches the filter. Sorting compares two cells as
 * numbers when both parse, and as locale text otherwise.
 */
#include "var_value_label_diccionary_proxy_model.h"

#include <QRegularExpression>

bool VarValueLabelDiccionaryProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QRegularExpression filter = filterRegularExpression();
  for (int column = 0; column < 2; ++column) {
    const QModelIndex index = sourceModel()->index(sourceRow, column, sourceParent);
    // Cell text is upper-cased before matching, so a case-sensitive pattern must itself be in
    // upper case.
    if (index.data(Qt::DisplayRole).toString().toUpper().trimmed().contains(filter)) return true;
  }
  return false;
}

bool VarValueLabelDiccionaryProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QString leftText = left.data(Qt::DisplayRole).toString();
  const QString rightText = right.data(Qt::DisplayRole).toString();
  bool leftNumber = false;
  bool rightNumber = false;
  const double leftValue = leftText.toDouble(&leftNumber);
  const double rightValue = rightText.toDouble(&rightNumber);
  // As numbers 9 sorts before 10; as text "10" would come first.
  if (leftNumber && rightNumber) return leftValue < rightValue;
  return QString::localeAwareCompare(leftText, rightText) < 0;
}
