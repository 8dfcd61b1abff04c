#pragma once

// Filters the categories table on code or label and sorts numbers as numbers, other texts by the
// locale's text order.

#include <QSortFilterProxyModel>

class VarValueLabelDiccionaryProxyModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
