/*
 * Defines the logging category, with warnings as its default threshold.
 */
#include "zovariradev_logging.h"

Q_LOGGING_CATEGORY(lcAdminUtilities, "vortab.admin.utilities", QtWarningMsg)
