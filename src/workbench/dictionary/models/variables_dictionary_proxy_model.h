#pragma once

// Filters the variables table on any of its five columns and sorts it by the locale's text order;
// aliases sort by their leading run of letters, digits, underscores and dots.

#include <QSortFilterProxyModel>

class VariablesDictionaryProxyModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
