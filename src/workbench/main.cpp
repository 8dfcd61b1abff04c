// VorX Process: the workbench's process. Shows the main window and runs until it is closed;
// closing it stops the engine and ends the event loop. A file named on the command line opens
// once the window is up.
#include <QApplication>

#include "forms/screen_fit.h"
#include "language_manager.h"
#include "main_window.h"
#include "start_arguments.h"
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
  const vorxgui::StartArguments arguments =
      vorxgui::readStartArguments(app, QStringLiteral("A database, project or dictionary to open."));
  installWorkbenchSettings();
  installWorkbenchWindows();

  WorkbenchSession session;
  startWorkbench(session);
  // As the Dictionary page's Open opens it.
  vorxgui::openStartFile(arguments, [&session](const QString& file) { return session.window->openFile(file); });
  // Kept until the process ends: its answer arrives while the user works.
  auto* updater = new QUpdater();
  updater->checkForUpdates();
  return QApplication::exec();
}
