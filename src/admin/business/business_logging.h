#pragma once

// The diagnostics of the administration tool's item models and dictionary readers. Debug and info
// lines are off unless QT_LOGGING_RULES switches them on ("vortab.admin.business.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAdminBusiness)
