/*
 * Sets up an empty top-level window; closing it deletes the object.
 */
#include "convert_dada_to_wip.h"

ConvertDadaToWip::ConvertDadaToWip(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertDadaToWip");
}
