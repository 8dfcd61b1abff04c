#pragma once

// The sizes the dictionary's docks had when the dictionary or the window was closed, kept for the
// next opening.

class QMainWindow;

// For each of "Dictionary", "Variables", "Entity Properties" and "Variable Properties" found among
// the window's docks: the (height, width) pair into the preferences, from which the json snapshot
// writes the dock's position, and "height*width" under key "size" of its group in both settings
// files. A dock that is not there records nothing.
void rememberDockSizes(const QMainWindow& window);
