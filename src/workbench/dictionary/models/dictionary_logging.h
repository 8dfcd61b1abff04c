#pragma once

// The diagnostics of the dictionary views, models and document. Debug and info lines are off unless
// QT_LOGGING_RULES switches them on ("vortab.workbench.dictionary.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbenchDictionary)
