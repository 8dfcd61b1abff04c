#pragma once

namespace vorxgui {

// Registers the library's resources (its icons, schemas, word list and translations) and the faces
// the programs draw with, once; the programs' mains and the test main call it after the application
// object exists.
void initResources();

// The start-up every program and GUI test does right after its application object exists:
// numbers read and print with "." whatever the user's locale.
void useCNumbers();

}  // namespace vorxgui
