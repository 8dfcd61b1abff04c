// A legacy conversion window's Log tab after a run over the legacy census, drawn for review.
#include <QtTest/QtTest>

#include <QPushButton>
#include <QTabWidget>

#include "admin_conversions_legacy.h"
#include "convert_dicx_to_vxdb.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "screenshot.h"

// Converts a scratch copy of the census through the window's own buttons, then shows the finished
// window and saves a picture of it.
class AdminConversionsLogScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void logTab() {
    vortest::gui::ensureEngine();
    ScratchDir scratch;
    const QString dicx = adminconversions::copyLegacy(scratch);
    QWidget main;
    main.resize(1000, 800);
    ConvertDicxToVxdb window(&main);
    vortest::gui::prompter().answer(dicx);
    window.findChild<QPushButton*>("inputBtn")->click();
    // Expected before the Run click, because the box opens and is answered inside it.
    vortest::gui::expectMessageHolding("Convertion completed");
    window.findChild<QPushButton*>("runBtn")->click();
    auto* tabs = window.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tabs->currentIndex(), 2);
    // The finished run leaves tab 2 in front, so the text log at index 1 has to be brought forward
    // before the picture.
    tabs->setCurrentIndex(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(vortest::gui::saveScreenshot(&window, "admin_conversions_log"));
  }
};

VORX_GUI_TEST_MAIN(AdminConversionsLogScreenshotTest)
#include "admin_conversions_log_screenshot_test.moc"
