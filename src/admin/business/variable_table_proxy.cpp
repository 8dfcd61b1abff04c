/*
 * Filters and sorts rows by the display values of the source model. filterAcceptsRow looks for the
 * pattern in the leading columns, while lessThan picks a numeric, time or text comparison from the
 * ordering and the value types, with textLessThan as the last resort.
 */
#include "business/variable_table_proxy.h"

#include <QDateTime>
#include <QRegExp>

namespace {

// In column 1 a text sorts by the part around its first "@".
QString sortText(const QModelIndex& index, const QVariant& value) {
  QString text = value.toString();
  if (index.column() != 1) return text;
  static const QRegExp kAddress(QStringLiteral("[\\w\\.]*@[\\w\\.]*"));
  // Matching stores its captures in the QRegExp, so a copy is used and the shared pattern stays
  // constant. "see x@y now" sorts as "x@y".
  QRegExp address(kAddress);
  if (address.indexIn(text) != -1) text = address.cap(0);
  return text;
}

}  // namespace

VariableTableProxy::VariableTableProxy(QObject* parent, int testedColumns, Ordering ordering)
    : QSortFilterProxyModel(parent), testedColumns_(testedColumns), ordering_(ordering) {}

bool VariableTableProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QAbstractItemModel* source = sourceModel();
  if (source == nullptr) return true;
  const QRegExp pattern = filterRegExp();
  for (int column = 0; column < testedColumns_; ++column) {
    // The pattern meets upper-cased text, so a case-sensitive one must be in upper case to match
    // letters. An empty pattern keeps each row.
    const QString text =
        source->data(source->index(sourceRow, column, sourceParent), Qt::DisplayRole).toString().toUpper().trimmed();
    if (text.indexOf(pattern) >= 0) return true;
  }
  return false;
}

bool VariableTableProxy::textLessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QString ls = sortText(left, sourceModel()->data(left, Qt::DisplayRole));
  const QString rs = sortText(right, sourceModel()->data(right, Qt::DisplayRole));
  return QString::localeAwareCompare(ls, rs) < 0;
}

bool VariableTableProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QVariant l = sourceModel()->data(left, Qt::DisplayRole);
  const QVariant r = sourceModel()->data(right, Qt::DisplayRole);
  if (ordering_ == Ordering::NumericFirst) {
    // Numbers in numeric order and before texts, so that a column mixing both still sorts
    // consistently whichever side each value is on.
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    const double leftNumber = l.toDouble(&leftIsNumber);
    const double rightNumber = r.toDouble(&rightIsNumber);
    if (leftIsNumber && rightIsNumber) return leftNumber < rightNumber;
    // Exactly one side is a number here, and it goes first: 10 before "abc".
    if (leftIsNumber != rightIsNumber) return leftIsNumber;
  }
  // Only IntegerAware gets here with an integer, since NumericFirst has already settled numbers.
  if (ordering_ != Ordering::Plain && l.type() == QVariant::Int) return l.toInt() < r.toInt();
  if (l.type() == QVariant::DateTime) return l.toDateTime() < r.toDateTime();
  return textLessThan(left, right);
}
