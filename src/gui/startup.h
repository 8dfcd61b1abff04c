#pragma once

namespace vorxgui {

// Registers the library's resources (its icons, schemas, word list and translations); the programs' mains and the test
// main call it.
void initResources();

// The start-up every program and GUI test does right after its application object exists:
// numbers read and print with "." whatever the user's locale.
void useCNumbers();

}  // namespace vorxgui
