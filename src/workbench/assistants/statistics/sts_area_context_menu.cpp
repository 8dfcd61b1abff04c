#include "sts_area_context_menu.h"

#include <QAbstractItemView>
#include <QAction>

#include "sts_menu_entries.h"

StsAreaContextMenu::StsAreaContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent)
    : QMenu(parent), view(view), list(list) {
  setAttribute(Qt::WA_DeleteOnClose);
  const int row = stsmenu::currentRow(view);
  const bool hasRow = row >= 0 && row < list->size();
  if (hasRow) variable = list->at(row);
  quick = stsmenu::entry(this, tr("Quick View"), "48px-Project-documentation.png", SLOT(onQuickView()));
  up = stsmenu::entry(this, tr("Move variable Up in the list"), "48px-Sts-Up.png", SLOT(onMoveUp()));
  down = stsmenu::entry(this, tr("Move variable Down in the list"), "48px-Sts-Down.png", SLOT(onMoveDown()));
  erase = stsmenu::entry(this, tr("Delete Variable"), "48px-Delete.png", SLOT(onDelete()),
                         QKeySequence(QKeySequence::Delete));
  edit = stsmenu::entry(this, tr("Edit Variable"), "48px-Edit-Variable.png", SLOT(onEdit()));
  if (hasRow) {
    up->setEnabled(list->size() != 1);
    down->setEnabled(list->size() != 1);
  } else {
    for (QAction* action : {quick, up, down}) action->setEnabled(false);
  }
  const int column = view->currentIndex().column();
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
