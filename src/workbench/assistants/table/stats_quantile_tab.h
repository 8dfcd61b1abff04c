#pragma once

// The method page of STATS and QUANTILE: the common page without its BY lists. STATS gives one
// command over all its variables; QUANTILE, which takes one variable, one command per variable.

#include "common_function_tab.h"

class StatsQuantileTab : public CommonFunctionTab {
  Q_OBJECT

 public:
  StatsQuantileTab(TVorEntity* root, const QString& commandText, TableCentralWidget* central);

  QStringList buildTableText(const QString& keyword) override;
};
