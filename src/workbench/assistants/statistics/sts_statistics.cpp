/*
 * Reuses the frequency window for STATS tables by replacing the keyword, window name and titles
 * after the base constructor has run.
 */
#include "sts_statistics.h"

#include <QCloseEvent>

StsStatistics::StsStatistics(QWidget* parent) : StsFrequencies(parent) {
  StsStatistics::retranslate();
  keyword = "STATS ";
  windowName = "Statistics ";
}

void StsStatistics::retranslate() {
  StsFrequencies::retranslate();
  setWindowTitle(tr("Easy Table - Statistics"));
  titlePrefix = tr("Statistics of ");
}

void StsStatistics::closeEvent(QCloseEvent* event) {
  emit closeStsStatisticsTabWindow();
  event->accept();
}
