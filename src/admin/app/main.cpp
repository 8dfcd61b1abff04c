// VorX Admin: the administration tool. Shows the main window and runs until it is closed; a project
// named on the command line opens once the window is up.
#include <QApplication>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "forms/screen_fit.h"
#include "main_window.h"
#include "start_arguments.h"
#include "startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vorxgui::useCNumbers();
  vorxgui::scrollOverflowingTabRows();
  vorxgui::initResources();
  vorxadmin::initResources();
  setAdminIdentity();
  const vorxgui::StartArguments arguments =
      vorxgui::readStartArguments(app, QStringLiteral("A project to open."));
  installAdminSettings();
  installDecimalQuestionHook();
  std::unique_ptr<MainWindow> window = startAdmin();
  // Kept until the process ends: its answer arrives while the user works.
  startUpdateCheck();
  // As FILE > Open opens it.
  vorxgui::openStartFile(arguments, [&window](const QString& file) {
    window->openProjectFile(file);
    return window->isProjectOpened();
  });
  const int code = QApplication::exec();
  window.reset();
  return code;
}
