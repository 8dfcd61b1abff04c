#pragma once

// "Easy Table - Maximum": the average window writing MAX tables.

#include "sts_average.h"

class StsMaximum : public StsAverage {
  Q_OBJECT

 public:
  explicit StsMaximum(QWidget* parent = nullptr);

 signals:
  void closeStsMaximumTabWindow();

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
};
