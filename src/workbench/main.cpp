// VorX Process: the workbench's process. Shows the main window and runs until it is closed;
// closing it stops the engine and ends the event loop.
#include <QApplication>

#include "forms/screen_fit.h"
#include "language_manager.h"
#include "main_window.h"
#include "startup.h"
#include "update/qupdater.h"
#include "workbench_settings.h"
#include "workbench_resources.h"
#include "workbench_start.h"

int main(int argc, char** argv) {
  QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QApplication app(argc, argv);
  vorxgui::useCNumbers();
  vorxgui::scrollOverflowingTabRows();
  initWorkbenchResources();
  setWorkbenchIdentity();
  installWorkbenchSettings();
  installWorkbenchWindows();

  WorkbenchSession session;
  startWorkbench(session);
  // Kept until the process ends: its answer arrives while the user works.
  auto* updater = new QUpdater();
  updater->checkForUpdates();
  return QApplication::exec();
}
