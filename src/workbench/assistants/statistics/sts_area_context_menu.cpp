/*
 * Builds a one-use context menu for a table over a list of variables and turns each chosen entry
 * into a signal. The constructor looks at the view's current row once, to take its record and to
 * decide which entries are enabled. The slots change nothing themselves: the receiver of the
 * signals does the moving, deleting and editing.
 */
#include "sts_area_context_menu.h"

#include <QAbstractItemView>
#include <QAction>

#include "forms/util_forms.h"
#include "sts_menu_entries.h"

StsAreaContextMenu::StsAreaContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent)
    : QMenu(parent), view(view), list(list) {
  setAttribute(Qt::WA_DeleteOnClose);
  const int row = stsmenu::currentRow(view);
  const bool hasRow = row >= 0 && row < list->size();
  // Taken at opening, so quick view reports the record that was current then; without a row it
  // stays null and the entry is disabled below.
  if (hasRow) variable = list->at(row);
  quick = UtilForms::menuEntry(this, tr("Quick View"), SLOT(onQuickView()), QKeySequence(),
                               "48px-Project-documentation.png");
  up = UtilForms::menuEntry(this, tr("Move variable Up in the list"), SLOT(onMoveUp()), QKeySequence(),
                            "48px-Sts-Up.png");
  down = UtilForms::menuEntry(this, tr("Move variable Down in the list"), SLOT(onMoveDown()), QKeySequence(),
                              "48px-Sts-Down.png");
  erase = UtilForms::menuEntry(this, tr("Delete Variable"), SLOT(onDelete()), QKeySequence(QKeySequence::Delete),
                               "48px-Delete.png");
  edit = UtilForms::menuEntry(this, tr("Edit Variable"), SLOT(onEdit()), QKeySequence(), "48px-Edit-Variable.png");
  if (hasRow) {
    // A lone entry has nowhere to move.
    up->setEnabled(list->size() != 1);
    down->setEnabled(list->size() != 1);
  } else {
    for (QAction* action : {quick, up, down}) action->setEnabled(false);
  }
  const int column = view->currentIndex().column();
  // An invalid current index has column -1, so editing is off there too; onEdit() tests the same
  // range again.
  edit->setEnabled(column >= 2 && column <= 4);
  addAction(quick);
  addSeparator();
  addActions({up, down});
  addSeparator();
  addActions({erase, edit});
}

void StsAreaContextMenu::onQuickView() { emit quickViewVariable(variable); }
void StsAreaContextMenu::onMoveUp() { emit moveItemUp(); }
void StsAreaContextMenu::onMoveDown() { emit moveItemDown(); }
void StsAreaContextMenu::onDelete() { emit deleteVariables(stsmenu::selectedRows(view)); }

void StsAreaContextMenu::onEdit() {
  const QModelIndex index = view->currentIndex();
  if (index.column() >= 2 && index.column() <= 4) emit editTableVariable(index);
}
