/*
 * Defines the editor's logging category, which passes warnings and above by default.
 */
#include "editor_logging.h"

Q_LOGGING_CATEGORY(lcWorkbenchEditor, "vortab.workbench.editor", QtWarningMsg)
