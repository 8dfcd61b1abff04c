/*
 * The table filters its own events, turning four key presses into signals and letting the rest
 * fall through to QTableView.
 */
#include "variables_extend_table_view.h"

#include <QKeyEvent>

VariablesExtendTableView::VariablesExtendTableView(QWidget* parent) : QTableView(parent) {
  installEventFilter(this);
}

bool VariablesExtendTableView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_F2:
        // The index is invalid when no cell is current.
        emit signalKeyF2PressVariablesTableView(currentIndex());
        // True stops the event here; otherwise F2 could also open the cell's editor.
        return true;
      case Qt::Key_F3:
        emit signalKeyF3PressVariablesTableView(currentIndex());
        return true;
      case Qt::Key_F8:
        emit signalKeyF8PressVariablesTableView(currentIndex());
        return true;
      case Qt::Key_Delete:
        emit signalKeyDeletePressVariablesTableView();
        return true;
      default:
        break;
    }
  }
  return QTableView::eventFilter(watched, event);
}
