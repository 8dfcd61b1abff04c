#pragma once

// The diagnostics of the assistants. Debug and info lines are off unless QT_LOGGING_RULES switches
// them on ("vortab.workbench.assistants.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbenchAssistants)
