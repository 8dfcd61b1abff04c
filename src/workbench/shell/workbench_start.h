#pragma once

// The start of the workbench after its application object exists, shared by main and the tests.

#include <memory>

class LanguageManager;
class MainWindow;

struct WorkbenchSession {
  std::unique_ptr<LanguageManager> languageManager;
  // Destroyed first: it may still use the language manager.
  std::unique_ptr<MainWindow> window;
};

// The application's icon, names, organisation and version, before anything reads them.
void setWorkbenchIdentity();

// Starts the engine, settles the interface language and shows the main window maximised, titled
// with the revision code and registered as the process-wide one.
void startWorkbench(WorkbenchSession& session);
