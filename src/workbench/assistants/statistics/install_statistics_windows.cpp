/*
 * Gives the workbench shell a function that turns a statistics kind into a new window of the
 * matching class. The caller's parent is passed to the window, and nothing is built until the
 * shell calls the function.
 */
#include "install_statistics_windows.h"

#include "sts_average.h"
#include "sts_count.h"
#include "sts_cross_tab.h"
#include "sts_frequencies.h"
#include "sts_maximum.h"
#include "sts_median.h"
#include "sts_minimum.h"
#include "sts_statistics.h"
#include "sts_view.h"
#include "workbench_windows.h"

void installStatisticsWindows() {
  workbenchWindows().statistics = [](StatisticsKind kind, QWidget* parent) -> StatisticsWindowFrame* {
    switch (kind) {
      case StatisticsKind::Frequencies: return new StsFrequencies(parent);
      case StatisticsKind::CrossTab: return new StsCrossTab(parent);
      case StatisticsKind::Count: return new StsCount(parent);
      case StatisticsKind::AreaList: return new StsAreaList(parent);
      case StatisticsKind::View: return new StsView(parent);
      case StatisticsKind::Statistics: return new StsStatistics(parent);
      case StatisticsKind::Average: return new StsAverage(parent);
      case StatisticsKind::Median: return new StsMedian(parent);
      case StatisticsKind::Maximum: return new StsMaximum(parent);
      case StatisticsKind::Minimum: return new StsMinimum(parent);
    }
    // Reached when the value matches none of the cases, so a caller has to be ready for a null
    // window.
    return nullptr;
  };
}
