/*
 * Gives the average window its MEDIAN keyword and titles; name() follows the base retranslation so
 * that these names stand last.
 */
#include "sts_median.h"

#include <QCloseEvent>

StsMedian::StsMedian(QWidget* parent) : StsAverage(parent) { StsMedian::retranslate(); }

void StsMedian::retranslate() {
  StsAverage::retranslate();
  name(tr("Easy Table - Median"), tr("Median of"), "MEDIAN ", "Median ", tr("Median of "));
}

void StsMedian::closeEvent(QCloseEvent* event) {
  emit closeStsMedianTabWindow();
  event->accept();
}
