#include "sts_maximum.h"

#include <QCloseEvent>

StsMaximum::StsMaximum(QWidget* parent) : StsAverage(parent) {
  name(tr("Easy Table - Maximum"), tr("Maximum of"), "MAX ", "Maximum ", tr("Maximum of "));
}

void StsMaximum::closeEvent(QCloseEvent* event) {
  emit closeStsMaximumTabWindow();
  event->accept();
}
