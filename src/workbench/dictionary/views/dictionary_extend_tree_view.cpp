/*
 * Emits the signal that matches the key, with the current item's index, and then passes the same
 * event on to QTreeView, so that the shortcut keys get their standard handling as well.
 */
#include "dictionary_extend_tree_view.h"

#include <QApplication>
#include <QKeyEvent>

DictionaryExtendTreeView::DictionaryExtendTreeView(QWidget* parent) : QTreeView(parent) {}

void DictionaryExtendTreeView::keyPressEvent(QKeyEvent* event) {
  const QModelIndex index = currentIndex();
  if (!index.isValid()) return;
  if (event->key() == Qt::Key_F3) emit f3_PressEntityTreeView(index);
  if (event->key() == Qt::Key_F8) emit f8_PressEntityTreeView(index);
  if (event->key() == Qt::Key_P && (QApplication::keyboardModifiers() & Qt::ControlModifier))
    emit ctrlP_PressEntityTreeView(index);
  // Arrows and keyboard search keep working.
  QTreeView::keyPressEvent(event);
}
