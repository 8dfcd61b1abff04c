/*
 * Defines the one logging category shared by the results code and its windows.
 */
#include "results_logging.h"

Q_LOGGING_CATEGORY(lcWorkbenchResults, "vortab.workbench.results", QtWarningMsg)
