/*
 * Sets up an empty top-level window, deleted once it is closed.
 */
#include "convert_dic_to_dicx.h"

ConvertDicToDicx::ConvertDicToDicx(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertDicToDicx");
}
