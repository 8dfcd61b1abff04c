/*
 * Defines the category once for every source that includes its header.
 */
#include "program_logging.h"

Q_LOGGING_CATEGORY(lcWorkbenchProgram, "vortab.workbench.program", QtWarningMsg)
