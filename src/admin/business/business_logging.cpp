/*
 * Defines the logging category, with warnings as its lowest enabled level.
 */
#include "business/business_logging.h"

Q_LOGGING_CATEGORY(lcAdminBusiness, "vortab.admin.business", QtWarningMsg)
