#include "sts_menu_entries.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>

#include <algorithm>

#include "forms/util_forms.h"

namespace stsmenu {

QAction* entry(QMenu* menu, const QString& text, const QString& icon, const char* slot, const QKeySequence& shortcut) {
  QAction* action = UtilForms::defineQAction(text, icon.isEmpty() ? QString() : ":/icons/res/icons/" + icon);
  action->setParent(menu);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  QObject::connect(action, SIGNAL(triggered()), menu, slot);
  return action;
}

QModelIndexList selectedRows(QAbstractItemView* view) {
  QModelIndexList rows = view->selectionModel() ? view->selectionModel()->selectedRows(0) : QModelIndexList();
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  return rows;
}

int currentRow(QAbstractItemView* view) {
  const QModelIndex index = view->selectionModel() ? view->selectionModel()->currentIndex() : QModelIndex();
  return index.isValid() ? index.row() : -1;
}

}  // namespace stsmenu
