/*
 * Sets up a separate top-level window that deletes itself when closed.
 */
#include "convert_dicx_to_dic.h"

ConvertDicxToDic::ConvertDicxToDic(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertDicxToDic");
}
