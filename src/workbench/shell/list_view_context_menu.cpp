/*
 * Builds the right-click menu of a variable list and carries out its edits. The constructor notes
 * the variable of the current row and enables the entries to suit; the slots for moving, cutting,
 * pasting and deleting ask the view again when they run. A move changes the list itself and then
 * announces it, while cut and paste go through the view's model and the clipboard. Quick view and
 * delete leave the work to whoever receives their signals. View rows serve as indexes into the
 * list, so both must keep the same order.
 */
#include "list_view_context_menu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMimeData>
#include <QtDebug>

#include <algorithm>

#include "forms/util_forms.h"
#include "shell_logging.h"
#include "tvp_variable.h"

namespace {

bool clipboardHasData() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data != nullptr && !data->formats().isEmpty();
}

}  // namespace

ListViewContextMenu::ListViewContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent)
    : QMenu(parent), view(view), list(list) {
  // One menu per right-click: it goes away when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  const QModelIndex index =
      view->selectionModel() != nullptr ? view->selectionModel()->currentIndex() : QModelIndex();
  // The view may have more rows than the list has variables; such a row counts as none, which
  // keeps at() within range.
  const bool hasRow = index.isValid() && index.row() < list->size();
  if (hasRow) current = list->at(index.row());

  QAction* item = UtilForms::menuEntry(
      this, current != nullptr ? current->getEntityName() + '.' + current->getName() : QString(), SLOT(onItemClick()));
  QAction* quick = UtilForms::menuEntry(this, tr("Quick View"), SLOT(onQuickView()), QKeySequence(),
                                        "48px-Project-documentation.png");
  QAction* up = UtilForms::menuEntry(this, tr("Move variable Up in the list"), SLOT(onMoveUp()), QKeySequence(),
                                     "48px-Sts-Up.png");
  QAction* down = UtilForms::menuEntry(this, tr("Move variable Down in the list"), SLOT(onMoveDown()), QKeySequence(),
                                       "48px-Sts-Down.png");
  QAction* cut =
      UtilForms::menuEntry(this, tr("Cut"), SLOT(onCut()), QKeySequence(QStringLiteral("Ctrl+X")), "cut.bmp");
  QAction* paste =
      UtilForms::menuEntry(this, tr("Paste"), SLOT(onPaste()), QKeySequence(QStringLiteral("Ctrl+V")), "paste.bmp");
  QAction* erase = UtilForms::menuEntry(this, tr("Delete Variable"), SLOT(onDelete()),
                                        QKeySequence(QKeySequence::Delete), "48px-Delete.png");

  if (!list->isEmpty() && hasRow) {
    // A single variable has nowhere to go. In a longer list both entries are enabled even at the
    // ends, where move() finds no target and returns.
    up->setEnabled(list->size() != 1);
    down->setEnabled(list->size() != 1);
  } else {
    for (QAction* action : {quick, up, down, cut, erase}) action->setEnabled(false);
    paste->setEnabled(clipboardHasData());
  }

  addAction(item);
  addSeparator();
  addAction(quick);
  addSeparator();
  addActions({up, down});
  addSeparator();
  addActions({cut, paste});
  addSeparator();
  addAction(erase);
}

void ListViewContextMenu::onItemClick() { qCDebug(lcWorkbenchShell) << "onItemClick"; }

// Sends the variable noted when the menu was built, not the one current at the time of the click.
void ListViewContextMenu::onQuickView() { emit quickViewVariable(current); }

void ListViewContextMenu::move(int step) {
  QItemSelectionModel* selection = view->selectionModel();
  // selectedIndexes() counts cells, not rows, so one row selected across two columns already stops
  // the move.
  if (list->size() < 2 || selection == nullptr || selection->selectedIndexes().size() > 1) return;
  const QModelIndex index = view->currentIndex();
  if (!index.isValid()) return;
  const int row = index.row();
  const int target = row + step;
  // With three variables, row 0 and step -1 give target -1 and nothing happens; row 1 and step 1
  // give target 2, the last valid one.
  if (row >= list->size() || target < 0 || target >= list->size()) return;
  list->move(row, target);
  // The signal comes before the new current index: a directly connected receiver may refill the
  // view, and the moved variable has to be made current after that.
  emit refreshListViewElements(list);
  view->setCurrentIndex(view->model()->index(target, 0));
}

void ListViewContextMenu::onMoveUp() {
  qCDebug(lcWorkbenchShell) << "onMoveUp";
  move(-1);
}

void ListViewContextMenu::onMoveDown() {
  qCDebug(lcWorkbenchShell) << "onMoveDown";
  move(1);
}

void ListViewContextMenu::onCut() {
  qCDebug(lcWorkbenchShell) << "onCut";
  QItemSelectionModel* selection = view->selectionModel();
  QAbstractItemModel* model = view->model();
  if (selection == nullptr || model == nullptr) return;
  QModelIndexList indexes = selection->selectedIndexes();
  if (indexes.isEmpty()) return;
  // The selection model promises no order, but cutFromList is told it gets the indexes sorted: by
  // row, then by column.
  std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) {
    return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
  });
  // The copy and cutFromList must both come before the removal, which makes these indexes stale.
  // The clipboard takes ownership of the mime data.
  QApplication::clipboard()->setMimeData(model->mimeData(indexes));
  cutFromList(indexes, list);
  // Bottom up, so that removing one range does not shift the rows of the next.
  QList<QItemSelectionRange> ranges = selection->selection();
  std::sort(ranges.begin(), ranges.end(),
            [](const QItemSelectionRange& a, const QItemSelectionRange& b) { return a.top() > b.top(); });
  // A range includes both its ends, hence the + 1: rows 2 to 4 give three rows from row 2. Whole
  // rows go, whichever columns were selected.
  for (const QItemSelectionRange& range : ranges) model->removeRows(range.top(), range.bottom() - range.top() + 1);
}

void ListViewContextMenu::cutFromList(const QModelIndexList&, QList<TVpVariable*>*) {}

void ListViewContextMenu::onPaste() {
  qCDebug(lcWorkbenchShell) << "onPaste";
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data == nullptr || data->formats().isEmpty()) return;
  QAbstractItemModel* model = view->model();
  if (model == nullptr) return;
  // Without a selection this is one past the last row, so the data is offered as an addition at
  // the end.
  int row = model->rowCount();
  int column = model->columnCount();
  QItemSelectionModel* selection = view->selectionModel();
  if (selection != nullptr && !selection->selection().isEmpty()) {
    const QItemSelectionRange first = selection->selection().first();
    row = first.top();
    column = first.left();
  }
  if (model->canDropMimeData(data, Qt::CopyAction, row, column, QModelIndex()))
    model->dropMimeData(data, Qt::CopyAction, row, 0, QModelIndex());
  else
    QApplication::clipboard()->clear();
}

void ListViewContextMenu::onDelete() {
  const QModelIndex index = view->currentIndex();
  // value() answers null for a row beyond the list, where at() would not allow it; only the logged
  // name depends on this.
  const TVpVariable* variable = index.isValid() ? list->value(index.row()) : nullptr;
  qCDebug(lcWorkbenchShell) << "onDelete" << (variable != nullptr ? variable->getName() : QString());
  if (index.isValid()) emit deleteViewVariable(index);
}
