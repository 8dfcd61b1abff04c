// The ribbon drawn in a main window on a virtual display, saved for review.
#include <QMainWindow>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "ribbon_support.h"
#include "screenshot.h"

using namespace vortest::gui;

// Fills a toolbar from the sample ribbon, docks it at the top of a main window and saves a
// screenshot once the window is exposed.
class RibbonScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void theRibbonDraws() {
    SampleRibbon sample;
    QMainWindow window;
    window.setWindowTitle("VorX Process");
    // The window owns the bar. The sample is declared first, so its actions and menus outlive
    // both.
    auto* bar = new tt::TabToolbar(&window, 75, 3);
    sample.fill(*bar);
    window.addToolBar(Qt::TopToolBarArea, bar);
    window.resize(900, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString path;
    QVERIFY2(saveScreenshot(&window, "gui_ribbon", &path), qPrintable(path));
  }
};

VORX_GUI_TEST_MAIN(RibbonScreenshotTest)
#include "ribbon_screenshot_test.moc"
