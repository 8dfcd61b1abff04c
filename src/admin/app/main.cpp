// VorX Admin: the administration tool. Shows the main window and runs until it is closed.
#include <QApplication>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "main_window.h"
#include "startup.h"
#include "update/qupdater.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vorxgui::useCNumbers();
  vorxgui::initResources();
  vorxadmin::initResources();
  setAdminIdentity();
  installAdminSettings();
  installDecimalQuestionHook();
  std::unique_ptr<MainWindow> window = startAdmin();
  // Kept until the process ends: its answer arrives while the user works.
  auto* updater = new QUpdater();
  updater->checkForUpdates();
  // A start-up check: quits as soon as the window is shown.
  if (app.arguments().contains("--quit-after-start")) return 0;
  const int code = QApplication::exec();
  window.reset();
  return code;
}
