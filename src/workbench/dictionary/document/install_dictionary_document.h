#pragma once

// Makes the dictionary document the shell's dictionary controller, and has the tree of the open
// dictionary rebuilt after each run that changed the engine dictionary. Call after the result
// window's own installation.
void installDictionaryDocument();
