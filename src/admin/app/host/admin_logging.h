#pragma once

// The diagnostics of the administration tool's windows, one category per area. Debug and info
// lines are off unless QT_LOGGING_RULES switches them on (for example
// "vortab.admin.creation.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAdminConversions)
Q_DECLARE_LOGGING_CATEGORY(lcAdminCreation)
Q_DECLARE_LOGGING_CATEGORY(lcAdminDataSources)
Q_DECLARE_LOGGING_CATEGORY(lcAdminDictionary)
Q_DECLARE_LOGGING_CATEGORY(lcAdminShell)
Q_DECLARE_LOGGING_CATEGORY(lcAdminTools)
