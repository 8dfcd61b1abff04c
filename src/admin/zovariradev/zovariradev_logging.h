#pragma once

// The diagnostics of the administration tool's utilities. Debug and info lines are off unless
// QT_LOGGING_RULES switches them on ("vortab.admin.utilities.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAdminUtilities)
