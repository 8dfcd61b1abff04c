/*
 * Defines one logging category per area; logging rules match the quoted names, so renaming one
 * silently detaches existing rules from it.
 */
#include "admin_logging.h"

Q_LOGGING_CATEGORY(lcAdminConversions, "vortab.admin.conversions", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAdminCreation, "vortab.admin.creation", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAdminDataSources, "vortab.admin.datasources", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAdminDictionary, "vortab.admin.dictionary", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAdminShell, "vortab.admin.shell", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAdminTools, "vortab.admin.tools", QtWarningMsg)
