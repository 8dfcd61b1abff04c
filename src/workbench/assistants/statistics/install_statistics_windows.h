#pragma once

// Fills the shell's factory of the basic-statistics windows.
void installStatisticsWindows();
