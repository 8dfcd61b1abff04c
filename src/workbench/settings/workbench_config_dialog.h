#pragma once

// The workbench's preferences window: General, Process, Tables, Editor, Graphs and Advanced.

#include "prefs/config_dialog.h"

// Owned by the caller; the pages belong to the dialog.
ConfigDialog* newWorkbenchConfigDialog();
