#pragma once

// Fills the workbench's factory of map windows with the shape viewer.
void installMapViewer();
