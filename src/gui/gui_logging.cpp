/*
 * Gives each logging category its single definition and the dotted name that filter rules match.
 */
#include "gui_logging.h"

Q_LOGGING_CATEGORY(lcGuiBuilders, "vortab.gui.builders", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGuiSettings, "vortab.gui.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGuiStartup, "vortab.gui.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGuiUpdate, "vortab.gui.update", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGuiWorkers, "vortab.gui.workers", QtWarningMsg)
