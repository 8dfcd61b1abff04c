#pragma once

// The diagnostics of the charts. Debug and info lines are off unless QT_LOGGING_RULES switches them
// on ("vortab.workbench.charts.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbenchCharts)
