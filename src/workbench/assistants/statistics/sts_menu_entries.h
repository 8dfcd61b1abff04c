#pragma once

// What the statistics list menus share: the rows a view has selected.

#include <QModelIndexList>

class QAbstractItemView;

namespace stsmenu {

// The column-0 index of each selected row, in row order.
QModelIndexList selectedRows(QAbstractItemView* view);
// The row of the view's current index, or -1.
int currentRow(QAbstractItemView* view);

}  // namespace stsmenu
