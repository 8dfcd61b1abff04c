#pragma once

// "Easy Table - Minimum": the average window writing MIN tables.

#include "sts_average.h"

class StsMinimum : public StsAverage {
  Q_OBJECT

 public:
  explicit StsMinimum(QWidget* parent = nullptr);

 signals:
  void closeStsMinimumTabWindow();

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
};
