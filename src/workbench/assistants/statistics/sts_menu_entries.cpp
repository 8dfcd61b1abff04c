/*
 * Reads a view's selection model for the list menus; a view without one gives no rows and row -1.
 */
#include "sts_menu_entries.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

namespace stsmenu {

QModelIndexList selectedRows(QAbstractItemView* view) {
  QModelIndexList rows = view->selectionModel() ? view->selectionModel()->selectedRows(0) : QModelIndexList();
  // Qt promises no order for selected rows, so 3, 1 becomes 1, 3 here.
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  return rows;
}

int currentRow(QAbstractItemView* view) {
  const QModelIndex index = view->selectionModel() ? view->selectionModel()->currentIndex() : QModelIndex();
  return index.isValid() ? index.row() : -1;
}

}  // namespace stsmenu
