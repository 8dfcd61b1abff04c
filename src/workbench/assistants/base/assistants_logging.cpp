/*
 * Defines the assistants' logging category, with warnings as the default threshold.
 */
#include "assistants_logging.h"

Q_LOGGING_CATEGORY(lcWorkbenchAssistants, "vortab.workbench.assistants", QtWarningMsg)
