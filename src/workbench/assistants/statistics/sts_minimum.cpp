/*
 * Reuses the average window for MIN tables by handing `name` its own texts, and emits a signal
 * when closed.
 */
#include "sts_minimum.h"

#include <QCloseEvent>

StsMinimum::StsMinimum(QWidget* parent) : StsAverage(parent) { StsMinimum::retranslate(); }

void StsMinimum::retranslate() {
  StsAverage::retranslate();
  name(tr("Easy Table - Minimum"), tr("Minimum of"), "MIN ", "Minimum ", tr("Minimum of "));
}

void StsMinimum::closeEvent(QCloseEvent* event) {
  emit closeStsMinimumTabWindow();
  event->accept();
}
