/*
 * Pulls a dialog back inside the main window whenever it is moved; while no main window is
 * registered, it moves freely.
 */
#include "base_tab_dialog.h"

#include <QMoveEvent>

#include "keep_inside.h"
#include "main_window.h"

BaseTabDialog::BaseTabDialog(QWidget* parent) : QDialog(parent) {}

void BaseTabDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  const MainWindow* window = MainWindow::registeredInstance();
  if (window == nullptr) return;
  const QPoint target = keepInside(QRect(event->pos(), size()), QRect(window->pos(), window->size()), 10);
  // move() raises another move event; the comparison ends that recursion once the position needs
  // no correction.
  if (target != event->pos()) move(target);
}
