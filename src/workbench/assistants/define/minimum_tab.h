#pragma once

// The MINIMUM function tab of the DEFINE assistant: the SUM tab with its own label and keyword; the
// weight is hidden; the type follows the variable read back.

#include "sum_tab.h"

class MinimumTab : public SumTab {
  Q_OBJECT

 public:
  MinimumTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central);

  void loadCommand() override;

 protected:
  void retranslate() override;
};
