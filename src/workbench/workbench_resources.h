#pragma once

// The resources of every static library of the workbench, registered before any window exists.
void initWorkbenchResources();

// Installs every window the ribbon and the menus open, before the main window starts: the
// program's main and the tests that open its windows as the program does.
void installWorkbenchWindows();
