#pragma once

// The sizes the dictionary's docks had when the dictionary was closed, kept for the next opening.

class QMainWindow;

// For each of "Dictionary", "Variables", "Entity Properties" and "Variable Properties" found among
// the window's docks: the (height, width) pair into the preferences and "height*width" under key
// "size" of its group in the xml store. A dock that is not there records nothing.
void rememberDictionaryDockSizes(const QMainWindow& window);
