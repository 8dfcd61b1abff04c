/*
 * Sets up a window of its own, even with a parent, that closing deletes.
 */
#include "convert_dicx_to_vxdb.h"

ConvertDicxToVxdb::ConvertDicxToVxdb(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertDicxToVxdb");
}
