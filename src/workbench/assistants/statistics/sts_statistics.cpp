#include "sts_statistics.h"

#include <QCloseEvent>

StsStatistics::StsStatistics(QWidget* parent) : StsFrequencies(parent) {
  setWindowTitle(tr("Easy Table - Statistics"));
  keyword = "STATS ";
  windowName = "Statistics ";
  titlePrefix = tr("Statistics of ");
}

void StsStatistics::closeEvent(QCloseEvent* event) {
  emit closeStsStatisticsTabWindow();
  event->accept();
}
