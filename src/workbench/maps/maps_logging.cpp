/*
 * Defines the shared log category, with warnings as the default threshold.
 */
#include "maps_logging.h"

Q_LOGGING_CATEGORY(lcWorkbenchMaps, "vortab.workbench.maps", QtWarningMsg)
