#pragma once

// The filter and orderings shared by the proxies of the variable-like tables. A
// row stays when one of the tested columns, upper-cased and trimmed, holds a
// match of the filter pattern. Sorting compares the display values of the sort
// column by one of three rules, each ending in a locale-aware comparison of
// texts.

#include <QSortFilterProxyModel>

#include "business/business_export.h"

class BUSINESS_VORADMIN_API VariableTableProxy : public QSortFilterProxyModel {
 public:
  enum class Ordering {
    // Date-times in time order, everything else as texts.
    Plain,
    // Integers in numeric order, else as Plain.
    IntegerAware,
    // Anything that reads as a number in numeric order, else as IntegerAware.
    NumericFirst,
  };

 protected:
  VariableTableProxy(QObject* parent, int testedColumns, Ordering ordering);

  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  bool textLessThan(const QModelIndex& left, const QModelIndex& right) const;

  int testedColumns_;
  Ordering ordering_;
};
