/*
 * Sets up an empty top-level window that is deleted when closed.
 */
#include "convert_dada_to_json.h"

ConvertDadaToJson::ConvertDadaToJson(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ConvertDadaToJson");
}
