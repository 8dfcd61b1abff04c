#pragma once

// The diagnostics of the shared GUI code, one category per area. Debug and info lines are off
// unless QT_LOGGING_RULES switches them on (for example "vortab.gui.*.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGuiBuilders)
Q_DECLARE_LOGGING_CATEGORY(lcGuiSettings)
Q_DECLARE_LOGGING_CATEGORY(lcGuiStartup)
Q_DECLARE_LOGGING_CATEGORY(lcGuiUpdate)
Q_DECLARE_LOGGING_CATEGORY(lcGuiWorkers)
