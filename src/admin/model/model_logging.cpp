/*
 * Defines the logging category that the header declares, with warnings as the lowest level enabled
 * by default.
 */
#include "model/model_logging.h"

Q_LOGGING_CATEGORY(lcAdminModel, "vortab.admin.model", QtWarningMsg)
