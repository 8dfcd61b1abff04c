/*
 * Maps control-key presses to tab changes.
 */
#include "tab_keys.h"

#include <QKeyEvent>
#include <QTabWidget>

bool switchTabByKey(QTabWidget* tabs, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // The modifiers must be Ctrl alone, so Ctrl+Shift+T is not taken.
  if (key->modifiers() != Qt::ControlModifier) return false;
  if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
    // Ctrl+3 gives index 2.
    const int index = key->key() - Qt::Key_1;
    if (index < tabs->count()) tabs->setCurrentIndex(index);
    return true;
  }
  if (key->key() == Qt::Key_T) {
    // The count is tested first because the remainder by zero is undefined.
    if (tabs->count() > 0) tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
    return true;
  }
  return false;
}
