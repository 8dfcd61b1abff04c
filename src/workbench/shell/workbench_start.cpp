#include "workbench_start.h"

#include <QApplication>
#include <QIcon>

#include "language_manager.h"
#include "main_window.h"
#include "preferences.h"
#include "settings/damaged_settings.h"
#include "settings/settings_formats.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"
#include "workbench_revision.h"

void setWorkbenchIdentity() {
  QApplication::setWindowIcon(QIcon(":/icons/res/icons/190px-VorProcessIcon.png"));
  // Ties the windows to the installed desktop entry, whose icon is the same picture.
  QGuiApplication::setDesktopFileName("vorxprocess");
  QApplication::setApplicationName("VorXProcess");
  QApplication::setOrganizationName("Ostrel");
  QApplication::setOrganizationDomain("ostrel.example");
  QApplication::setApplicationVersion(kWorkbenchRevision);
}

void startWorkbench(WorkbenchSession& session) {
  vor::init(std::make_shared<TVorConfigImpl>());
  // The json store is opened first, so that a damaged file is set aside before anything reads it.
  jsonSettings();
  settleInterfaceLanguage();
  session.languageManager.reset(Preferences::instance()->newLanguageManager());
  session.window = std::make_unique<MainWindow>();
  session.window->setLanguageManager(session.languageManager.get());
  session.window->setWindowState(Qt::WindowMaximized);
  MainWindow::registerInstance(session.window.get());
  session.window->setWindowTitle(QString("VorXProcess ") + kWorkbenchRevision);
  session.window->show();
  tellOfDamagedSettings(session.window.get());
}
