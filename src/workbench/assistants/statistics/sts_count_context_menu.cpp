/*
 * Offers three entries and turns each into a signal, leaving the list itself untouched. Whether
 * the move entries are enabled is worked out once, in the constructor, from the view's current
 * row, while Delete reads the selected rows when it is triggered.
 */
#include "sts_count_context_menu.h"

#include <QAbstractItemView>
#include <QAction>

#include "forms/util_forms.h"
#include "sts_menu_entries.h"

StsCountContextMenu::StsCountContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent)
    : QMenu(parent), view(view), list(list) {
  setAttribute(Qt::WA_DeleteOnClose);
  const int row = stsmenu::currentRow(view);
  // currentRow answers -1 without a current index, and the upper bound keeps out a view row that
  // the list lacks.
  const bool hasRow = row >= 0 && row < list->size();
  up = UtilForms::menuEntry(this, tr("Move variable Up in the list"), SLOT(onMoveUp()), QKeySequence(),
                            "48px-Sts-Up.png");
  down = UtilForms::menuEntry(this, tr("Move variable Down in the list"), SLOT(onMoveDown()), QKeySequence(),
                              "48px-Sts-Down.png");
  erase = UtilForms::menuEntry(this, tr("Delete Variable"), SLOT(onDelete()), QKeySequence(QKeySequence::Delete),
                               "48px-Delete.png");
  up->setEnabled(hasRow && list->size() != 1);
  down->setEnabled(hasRow && list->size() != 1);
  addActions({up, down});
  addSeparator();
  addAction(erase);
}

void StsCountContextMenu::onMoveUp() { emit moveItemUp(); }
void StsCountContextMenu::onMoveDown() { emit moveItemDown(); }
void StsCountContextMenu::onDelete() { emit deleteVariables(stsmenu::selectedRows(view)); }
