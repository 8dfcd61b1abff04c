#pragma once

// The administration tool's preferences window: the shared frame with the General, Process and
// Advanced pages. Only the General page's language, recent-file maximum and initial settings act.

#include "prefs/config_dialog.h"

// A new window with fresh pages; it tells the main window when it closes.
ConfigDialog* newAdminConfigDialog();
