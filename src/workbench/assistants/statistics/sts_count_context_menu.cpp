#include "sts_count_context_menu.h"

#include <QAbstractItemView>
#include <QAction>

#include "sts_menu_entries.h"

StsCountContextMenu::StsCountContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent)
    : QMenu(parent), view(view), list(list) {
  setAttribute(Qt::WA_DeleteOnClose);
  const int row = stsmenu::currentRow(view);
  const bool hasRow = row >= 0 && row < list->size();
  up = stsmenu::entry(this, tr("Move variable Up in the list"), "48px-Sts-Up.png", SLOT(onMoveUp()));
  down = stsmenu::entry(this, tr("Move variable Down in the list"), "48px-Sts-Down.png", SLOT(onMoveDown()));
  erase = stsmenu::entry(this, tr("Delete Variable"), "48px-Delete.png", SLOT(onDelete()),
                         QKeySequence(QKeySequence::Delete));
  up->setEnabled(hasRow && list->size() != 1);
  down->setEnabled(hasRow && list->size() != 1);
  addActions({up, down});
  addSeparator();
  addAction(erase);
}

void StsCountContextMenu::onMoveUp() { emit moveItemUp(); }
void StsCountContextMenu::onMoveDown() { emit moveItemDown(); }
void StsCountContextMenu::onDelete() { emit deleteVariables(stsmenu::selectedRows(view)); }
