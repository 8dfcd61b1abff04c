/*
 * Defines the charts' logging category, which by default starts at warnings.
 */
#include "charts_logging.h"

Q_LOGGING_CATEGORY(lcWorkbenchCharts, "vortab.workbench.charts", QtWarningMsg)
