#pragma once

// Makes the main window open a `ProcessTable` for the outputs of each run.
void installResultWindow();
