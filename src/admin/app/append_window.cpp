/*
 * Sets up an empty widget that Qt deletes on close, so a pointer kept to it dangles afterwards.
 */
#include "append_window.h"

AppendWindow::AppendWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("AppendWindow");
}
