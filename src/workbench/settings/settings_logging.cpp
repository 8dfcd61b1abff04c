/*
 * Defines the settings log category, with warnings as its default threshold.
 */
#include "settings_logging.h"

Q_LOGGING_CATEGORY(lcWorkbenchSettings, "vortab.workbench.settings", QtWarningMsg)
