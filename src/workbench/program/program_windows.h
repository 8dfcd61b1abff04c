#pragma once

// Fills the shell's factories of the program window and the execute-set window.
void registerProgramWindows();
