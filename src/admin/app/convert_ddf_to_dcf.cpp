/*
 * Sets up an empty top-level window that closing also deletes.
 */
#include "convert_ddf_to_dcf.h"

ConvertDdfToDcf::ConvertDdfToDcf(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertDdfToDcf");
}
