// The main window drawn for review: empty, and with a project open on the File page.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "main_window.h"
#include "ribbon/tab_toolbar.h"
#include "screenshot.h"
#include "shell_fixture.h"

using namespace vortest::gui;

// Opens a real main window over stub sub-windows and saves three pictures of it, one before and
// two after the fixture project is opened, with a failed save ending the test.
class MainWindowScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    startShell();
    installStubWindows();
  }

  void mainWindow() {
    MainWindow window;
    window.setWindowTitle("VorXProcess 00000000");
    window.resize(1280, 720);
    window.show();
    // An unexposed window may not have its final layout or size yet, so the first picture waits
    // for exposure.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(saveScreenshot(&window, "main_window_empty"));

    openFixtureProject(window);
    window.ribbon()->setCurrentTab(3);
    window.mdiArea()->addSubWindow(new QWidget())->setWindowTitle("Program");
    window.mdiArea()->subWindowList().first()->show();
    // Delivers pending layout and paint events, so the second picture includes the newly shown
    // sub-window.
    QCoreApplication::processEvents();
    QVERIFY(window.ribbon()->isVisible());
    QVERIFY(saveScreenshot(&window, "main_window_project"));
    window.ribbon()->setCurrentTab(4);
    QVERIFY(saveScreenshot(&window, "main_window_statistics"));
    closeEverything(window);
  }
};

VORX_GUI_TEST_MAIN(MainWindowScreenshotTest)
#include "main_window_screenshot_test.moc"
