/*
 * Defines the logging category, with warnings and above enabled by default.
 */
#include "dictionary_logging.h"

Q_LOGGING_CATEGORY(lcWorkbenchDictionary, "vortab.workbench.dictionary", QtWarningMsg)
