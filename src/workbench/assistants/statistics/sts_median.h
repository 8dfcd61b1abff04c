#pragma once

// "Easy Table - Median": the average window writing MEDIAN tables.

#include "sts_average.h"

class StsMedian : public StsAverage {
  Q_OBJECT

 public:
  explicit StsMedian(QWidget* parent = nullptr);

 signals:
  void closeStsMedianTabWindow();

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
};
