#pragma once

// The resources of every static library of the workbench, registered before any window exists.
void initWorkbenchResources();
