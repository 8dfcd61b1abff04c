#pragma once

// The diagnostics of the results and their windows. Debug and info lines are off unless
// QT_LOGGING_RULES switches them on ("vortab.workbench.results.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbenchResults)
