#pragma once

// The diagnostics of the main window, its ribbon and menus. Debug and info lines are off unless
// QT_LOGGING_RULES switches them on ("vortab.workbench.shell.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbenchShell)
