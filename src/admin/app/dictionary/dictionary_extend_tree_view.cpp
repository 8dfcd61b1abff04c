/*
 * Adds one key to a tree view: F3 emits the current index instead of reaching QTreeView.
 */
#include "dictionary_extend_tree_view.h"

#include <QKeyEvent>

DictionaryExtendTreeView::DictionaryExtendTreeView(QWidget* parent) : QTreeView(parent) {}

void DictionaryExtendTreeView::keyPressEvent(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) {
    // An ignored key event travels on to the parent widget.
    event->ignore();
    return;
  }
  if (event->key() == Qt::Key_F3) {
    emit signalKeyPress(current);
    event->accept();
    return;
  }
  QTreeView::keyPressEvent(event);
}
