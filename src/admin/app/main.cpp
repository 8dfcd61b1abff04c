// VorX Admin: the administration tool. Shows the main window and runs until it is closed.
#include <QApplication>
#include <QTimer>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "forms/screen_fit.h"
#include "startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vorxgui::useCNumbers();
  vorxgui::scrollOverflowingTabRows();
  vorxgui::initResources();
  vorxadmin::initResources();
  setAdminIdentity();
  installAdminSettings();
  installDecimalQuestionHook();
  std::unique_ptr<MainWindow> window = startAdmin();
  // Kept until the process ends: its answer arrives while the user works.
  startUpdateCheck();
  // A start-up check: quits once the event loop has shown the window.
  if (app.arguments().contains("--quit-after-start")) QTimer::singleShot(0, &app, &QCoreApplication::quit);
  const int code = QApplication::exec();
  window.reset();
  return code;
}
