#pragma once

// Fills the shell's factories of the project tabs and the project wizard.
void installProjectWindows();
