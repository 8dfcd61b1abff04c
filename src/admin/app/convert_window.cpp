/*
 * Sets up a widget that closing deletes; given a parent, it is embedded there.
 */
#include "convert_window.h"

ConvertWindow::ConvertWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertWindow");
}
