/*
 * Sets up an empty top-level window that Qt deletes on close.
 */
#include "convert_dicx_to_dada.h"

ConvertDicxToDada::ConvertDicxToDada(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertDicxToDada");
}
