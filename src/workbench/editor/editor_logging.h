#pragma once

// The diagnostics of the code editor. Debug and info lines are off unless QT_LOGGING_RULES switches
// them on ("vortab.workbench.editor.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbenchEditor)
