#pragma once

// The MAXIMUM function tab of the DEFINE assistant: the SUM tab with its own label and keyword; the
// weight is hidden; the type follows the variable read back.

#include "sum_tab.h"

class MaximumTab : public SumTab {
  Q_OBJECT

 public:
  MaximumTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central);

  void loadCommand() override;

 protected:
  void retranslate() override;
};
