/*
 * Sets up a top-level window that Qt frees once it is closed.
 */
#include "convert_dicx_to_wxp.h"

ConvertDicxToWxp::ConvertDicxToWxp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertDicxToWxp");
}
