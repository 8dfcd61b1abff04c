/*
 * Sets up a widget that deletes itself once closed, so create it with new.
 */
#include "merge_window.h"

MergeWindow::MergeWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("MergeWindow");
}
