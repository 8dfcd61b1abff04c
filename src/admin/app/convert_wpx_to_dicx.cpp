/*
 * Sets up a separate window, so no pointer to it may be used after closing.
 */
#include "convert_wpx_to_dicx.h"

ConvertWpxToDicx::ConvertWpxToDicx(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertWpxToDicx");
}
