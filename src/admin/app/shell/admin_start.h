#pragma once

// The start of the administration tool after its application object exists, shared by main and
// the tests.

#include <memory>

// The caller owns the main window it starts: the whole type comes with it.
#include "main_window.h"

class QUpdater;

// The application's icon, names, organisation and version, before anything reads them.
void setAdminIdentity();
// The question hook of the dictionary reader: it asks through the prompter.
void installDecimalQuestionHook();
// Starts the engine, settles the interface language (asking on the first run), leaves the file
// log off and shows the main window maximised, titled with the revision code and registered as
// the process-wide one.
std::unique_ptr<MainWindow> startAdmin();
// Asks the maintenance tool for updates; the checker lives until the process ends.
QUpdater* startUpdateCheck();
