#pragma once

// Fills the shared settings code's extension points with the workbench's own: the store names and
// snapshot, the preference values the shared groups copy, and the file dialog's folder memory.

void installWorkbenchSettings();
