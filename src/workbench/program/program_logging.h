#pragma once

// The diagnostics of the program windows and their runs. Debug and info lines are off unless
// QT_LOGGING_RULES switches them on ("vortab.workbench.program.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbenchProgram)
