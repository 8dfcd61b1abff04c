/*
 * Sets up an empty widget that closing also destroys, so callers must not use their pointer after
 * that.
 */
#include "consolidate_window.h"

ConsolidateWindow::ConsolidateWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConsolidateWindow");
}
