#pragma once

// The diagnostics of the settings and projects. Debug and info lines are off unless
// QT_LOGGING_RULES switches them on ("vortab.workbench.settings.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbenchSettings)
