/*
 * Gives the average window its MAX keyword and titles; name() follows the base retranslation so
 * that these names stand last.
 */
#include "sts_maximum.h"

#include <QCloseEvent>

StsMaximum::StsMaximum(QWidget* parent) : StsAverage(parent) { StsMaximum::retranslate(); }

void StsMaximum::retranslate() {
  StsAverage::retranslate();
  name(tr("Easy Table - Maximum"), tr("Maximum of"), "MAX ", "Maximum ", tr("Maximum of "));
}

void StsMaximum::closeEvent(QCloseEvent* event) {
  emit closeStsMaximumTabWindow();
  event->accept();
}
