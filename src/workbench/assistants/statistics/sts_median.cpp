#include "sts_median.h"

#include <QCloseEvent>

StsMedian::StsMedian(QWidget* parent) : StsAverage(parent) {
  name(tr("Easy Table - Median"), tr("Median of"), "MEDIAN ", "Median ", tr("Median of "));
}

void StsMedian::closeEvent(QCloseEvent* event) {
  emit closeStsMedianTabWindow();
  event->accept();
}
