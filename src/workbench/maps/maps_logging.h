#pragma once

// The diagnostics of the maps. Debug and info lines are off unless QT_LOGGING_RULES switches them
// on ("vortab.workbench.maps.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbenchMaps)
