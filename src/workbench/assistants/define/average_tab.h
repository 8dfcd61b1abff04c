#pragma once

// The AVERAGE function tab of the DEFINE assistant: the SUM tab with its own label and keyword; the
// weight is shown; the new variable is REAL whatever it averages.

#include "sum_tab.h"

class AverageTab : public SumTab {
  Q_OBJECT

 public:
  AverageTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central);

  void loadCommand() override;

 protected:
  void retranslate() override;
};
