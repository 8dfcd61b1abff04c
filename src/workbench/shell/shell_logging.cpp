/*
 * Defines the shell's logging category, enabled from warnings upward by default.
 */
#include "shell_logging.h"

Q_LOGGING_CATEGORY(lcWorkbenchShell, "vortab.workbench.shell", QtWarningMsg)
