/*
 * Sets up a self-deleting window that stays separate from its parent.
 */
#include "convert_wip_to_dada.h"

ConvertWipToDada::ConvertWipToDada(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertWipToDada");
}
