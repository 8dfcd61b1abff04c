#pragma once

// The MEDIAN function tab of the DEFINE assistant: the SUM tab with its own label and keyword; the
// weight is shown; the type follows the variable read back.

#include "sum_tab.h"

class MedianTab : public SumTab {
  Q_OBJECT

 public:
  MedianTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central);

  void loadCommand() override;

 protected:
  void retranslate() override;
};
