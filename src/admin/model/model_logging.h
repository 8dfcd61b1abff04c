#pragma once

// The diagnostics of the administration model and its importers. Debug and info lines are off
// unless QT_LOGGING_RULES switches them on ("vortab.admin.model.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAdminModel)
