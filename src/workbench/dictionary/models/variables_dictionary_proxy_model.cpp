/*
 * Filters and sorts the variables table shown through the proxy. A row stays when the displayed
 * text of one of its first five columns, upper-cased and trimmed, matches the filter. Sorting
 * compares keys from sortKey, which shortens the text of column 1 only.
 */
#include "variables_dictionary_proxy_model.h"

#include <QRegularExpression>

namespace {

QString sortKey(const QModelIndex& index) {
  const QString text = index.data(Qt::DisplayRole).toString();
  if (index.column() != 1) return text;
  static const QRegularExpression leading(QStringLiteral("[\\w\\.]*"));
  // Anchored at the start, the pattern takes "AGE.1 (years)" as "AGE.1". It can also match
  // nothing, so a text that begins with a blank or a bracket gets an empty key.
  return leading.match(text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption).captured();
}

}  // namespace

bool VariablesDictionaryProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QRegularExpression filter = filterRegularExpression();
  for (int column = 0; column < 5; ++column) {
    const QModelIndex index = sourceModel()->index(sourceRow, column, sourceParent);
    if (index.data(Qt::DisplayRole).toString().toUpper().trimmed().contains(filter)) return true;
  }
  return false;
}

bool VariablesDictionaryProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  return QString::localeAwareCompare(sortKey(left), sortKey(right)) < 0;
}
