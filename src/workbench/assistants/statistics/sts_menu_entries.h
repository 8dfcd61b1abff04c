#pragma once

// What the statistics list menus share: their actions and the rows a view has selected.

#include <QKeySequence>
#include <QModelIndexList>
#include <QString>

class QAbstractItemView;
class QAction;
class QMenu;

namespace stsmenu {

// A new action of `menu` with the icon of that name under the icon resources, calling `slot`.
QAction* entry(QMenu* menu, const QString& text, const QString& icon, const char* slot,
               const QKeySequence& shortcut = QKeySequence());
// The column-0 index of each selected row, in row order.
QModelIndexList selectedRows(QAbstractItemView* view);
// The row of the view's current index, or -1.
int currentRow(QAbstractItemView* view);

}  // namespace stsmenu
