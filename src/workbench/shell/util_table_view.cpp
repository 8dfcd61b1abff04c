/*
 * Decides whether a view's current row can move one place, refusing when several rows are
 * selected.
 */
#include "util_table_view.h"

#include <QItemSelectionModel>
#include <QSet>

int UtilTableView::movableRow(QAbstractItemView* view, int size, int direction) {
  if (size < 2 || !view->currentIndex().isValid()) return -1;
  if (QItemSelectionModel* selection = view->selectionModel()) {
    QSet<int> rows;
    for (const QModelIndex& index : selection->selectedIndexes()) rows.insert(index.row());
    if (rows.size() > 1) return -1;
  }
  const int row = view->currentIndex().row();
  // With three rows, row 2 cannot move down and row 0 cannot move up.
  if (direction == 1 ? row >= size - 1 : row <= 0) return -1;
  return row;
}
