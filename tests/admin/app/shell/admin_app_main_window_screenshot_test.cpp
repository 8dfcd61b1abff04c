// The administration tool's main window with its ribbon, drawn for review.
#include <QtTest/QtTest>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "ribbon/tab_toolbar.h"
#include "screenshot.h"

// Starts the tool as a user would, with the real resources and settings, and saves three pictures
// of one window: as started, on another ribbon tab, and after Preferences is opened.
class AdminAppMainWindowScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void mainWindow() {
    vorxadmin::initResources();
    setAdminIdentity();
    installAdminSettings();
    // Queued before startAdmin, so that a question asked during the start finds its answer.
    vortest::gui::prompter().answer(QString("English"));
    std::unique_ptr<MainWindow> window = startAdmin();
    // The window leaves any maximized state first, so that the fixed size applies.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1280, 720);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(vortest::gui::saveScreenshot(window.get(), "admin_main_window_file"));
    window->ribbon()->setCurrentTab(2);
    QVERIFY(vortest::gui::saveScreenshot(window.get(), "admin_main_window_dataset"));
    window->onClickInPreferences();
    // Lets what Preferences opened be drawn before the picture.
    QCoreApplication::processEvents();
    QVERIFY(vortest::gui::saveScreenshot(window.get(), "admin_main_window_preferences"));
  }
};

VORX_GUI_TEST_MAIN(AdminAppMainWindowScreenshotTest)
#include "admin_app_main_window_screenshot_test.moc"
