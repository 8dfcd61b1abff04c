#pragma once

// "Easy Table - Statistics": the frequency window writing a STATS table.

#include "sts_frequencies.h"

class StsStatistics : public StsFrequencies {
  Q_OBJECT

 public:
  explicit StsStatistics(QWidget* parent = nullptr);

 signals:
  void closeStsStatisticsTabWindow();

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
};
